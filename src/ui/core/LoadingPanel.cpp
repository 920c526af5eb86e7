/*
 * Shows a message and two separate progress bars during loading, one for steps against a maximum
 * and one for a download as a fraction. Show resets the text and bars before it turns the panel
 * on, so nothing of an earlier load appears. Both kinds of progress write to the same line of
 * text, and the latest one stands.
 */
#include "ui/core/LoadingPanel.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "framework/platform/BuildManifest.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(LoadingPanel, BaseBehaviour, buildVersionText, loadingText, loadingProgressBar, downloadProgressBar);

void LoadingPanel::Show() {
    SetText(buildVersionText, "v" + BuildManifest::GetInfoText(), true);
    UpdateLoadingProgress({}, 0, 0);
    SetDownloadProgressActive(false);
    SetActive(true);
}

void LoadingPanel::Hide() {
    SetActive(false);
}

void LoadingPanel::UpdateLoadingProgress(const std::string& localizationKey, int currentProgress, int maxProgress) {
    SetLoadingText(localizationKey);
    SetActive(loadingProgressBar, maxProgress > 0, true);
    // For 3 of 10, the bar gets the maximum 10 and then the value 3.
    if (loadingProgressBar && maxProgress > 0) {
        loadingProgressBar->SetMaxValue(maxProgress);
        loadingProgressBar->SetCurrentValue(currentProgress);
    }
}

void LoadingPanel::SetDownloadProgressActive(bool value) {
    m_isDownloading = value;
    // Switching the download off leaves its message in place until the next loading progress
    // replaces it.
    if (value)
        SetLoadingText("DownloadingContent");
    if (downloadProgressBar) {
        // With a maximum of 1 the fraction can be passed on unscaled: 0.25 is a quarter of the
        // bar.
        downloadProgressBar->SetMaxValue(1);
        SetActive(downloadProgressBar, value);
    }
}

void LoadingPanel::UpdateDownloadProgress(float downloadProgress) {
    if (downloadProgressBar)
        downloadProgressBar->SetCurrentValue(downloadProgress);
}

void LoadingPanel::SetLoadingText(const std::string& localizationKey) {
    if (loadingText)
        loadingText->SetText(localizationKey.empty()
                                 ? ""
                                 : LocalizationManager::instance().GetText("LoadingMessage_" + localizationKey));
}
