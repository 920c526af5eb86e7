#include "ui/core/LoadingPanel.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"

DESCRIBE(LoadingPanel, BaseBehaviour, buildVersionText, loadingText);

void LoadingPanel::Show() {
    SetText(buildVersionText, "v", true);
    UpdateLoadingProgress({}, 0, 0);
    SetDownloadProgressActive(false);
    SetActive(true);
}

void LoadingPanel::Hide() {
    SetActive(false);
}

void LoadingPanel::UpdateLoadingProgress(const std::string& localizationKey, int, int) {
    SetLoadingText(localizationKey);
}

void LoadingPanel::SetDownloadProgressActive(bool value) {
    m_isDownloading = value;
    if (value)
        SetLoadingText("DownloadingContent");
}

void LoadingPanel::UpdateDownloadProgress(float) {} // TODO(ui)

void LoadingPanel::SetLoadingText(const std::string& localizationKey) {
    if (loadingText)
        loadingText->SetText(localizationKey.empty()
                                 ? ""
                                 : LocalizationManager::instance().GetText("LoadingMessage_" + localizationKey));
}
