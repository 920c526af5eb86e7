/*
 * Shows dialogs and progress for content downloads by passing localized text to DialogHelper and
 * figures to ViewManager. The two routines hold a Ref to what they wait for and end once it has
 * gone, while the plain functions don't wait for the player.
 */
#include "content/bundles/ContentDialogs.h"

#include "content/text/LocalizationManager.h"
#include "framework/game/GameManager.h"
#include "framework/platform/PlatformBindings.h"
#include "services/session/SessionManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace ContentDialogs {
namespace {

constexpr int64_t MINIMUM_BYTES_REQUIRED = 100'000'000;

/// Lasts through hard restarts.
struct LowStorage : SceneSystem {
    bool detected = false;
};

std::string Text(std::string_view key, const Replacements& replacements = {}) {
    return LocalizationManager::instance().GetText(key, replacements);
}

} // namespace

Routine OfferRestartForMissingContent() {
    const auto accepted = std::make_shared<bool>(false);
    const auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = Text("DLC_Error_Title");
    options->messageText = Text("DLC_Content_Missing");
    options->navElementName = "DownloadPromptDialog";
    options->cancelButtonVisible = options->closeButtonVisible = true;
    // The flag is shared, so it stays valid for the callback however long the dialog keeps it. It
    // is set before the restart, so a dialog that goes because of the restart isn't taken for a
    // refusal.
    options->acceptButtonCallback = [accepted] {
        *accepted = true;
        SessionManager::instance().RestartSession(true, true);
    };

    // Waiting for the dialog to go, and not for a button, covers every way of closing it.
    const Ref<GameManager> game = &GameManager::instance();
    const Ref<ConfirmDialog> dialog = DialogHelper::DisplayConfirmDialog(options);
    // After acceptance the wait moves from the dialog to the old GameManager, whose end marks the
    // restart.
    co_await Until([&] { return *accepted ? !game : !dialog; });
}

Routine PromptSize(std::string megabytes) {
    const Ref<ConfirmDialog> dialog = DialogHelper::DisplayAlertDialog(
        Text("AlertMessage_DLC_prompt_title"), Text("AlertMessage_DLC_prompt_msg", {{"size", megabytes}}), nullptr,
        false, true);
    co_await Until([&] { return !dialog; });
}

void ShowError(const std::string& message) {
    DialogHelper::DisplayAlertDialog(Text("DLC_Error_Title"), message, nullptr);
}

void WarnOnceOfLowStorage() {
    // A reference into the scene system, so that setting it below is seen by later calls.
    bool& detected = Scene::Current().System<LowStorage>().detected;
    // The storage is asked about on each call until the flag is set, and then no more.
    if (detected || Vazorodo::PlatformBindings::HasStorageAvailableForBytes(MINIMUM_BYTES_REQUIRED))
        return;
    detected = true;
    DialogHelper::DisplayNarratorAlertDialog(Text("Low_Storage_Detected"));
}

void SetProgressActive(bool active) {
    ViewManager::instance().SetDownloadProgressActive(active);
}

void UpdateProgress(float progress) {
    ViewManager::instance().UpdateDownloadProgress(progress);
}

} // namespace ContentDialogs
