/*
 * Polls the escape key and turns a press into one step back through the views: a menu, a screen or
 * the dialogs close, and when none is left the question whether to quit appears. That question is
 * remembered, so that a second press closes it, and accepting it asks the scene to quit. A
 * separate toggle adds or removes the frame-rate counter on this component's own node.
 */
#include "framework/input/KeyboardShortcuts.h"

#include "content/text/LocalizationManager.h"
#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Camera.h"
#include "framework/game/GameManager.h"
#include "framework/performance/FPSCounter.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "platform/ads/LocalAdOverlay.h"
#include "platform/store/LocalStoreSheet.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(KeyboardShortcuts, Component, ToggleFPSCounter);

void KeyboardShortcuts::OnUpdate() {
    if (!Input::Current().WasPressed(Key::Escape))
        return;
    // Whatever a view throws while it closes ends here as a warning and doesn't leave the update.
    try {
        OnEscapeKeyUp();
    } catch (const std::exception& exception) {
        Log::Warning("Exception with KeyboardShortcuts. Usually not a big deal: {}", exception.what());
    }
}

void KeyboardShortcuts::OnEscapeKeyUp() {
    if (!GameManager::IsReady())
        return;
    ViewManager& views = ViewManager::instance();
    // The screen or the sheet of an outside service is up, and takes the key itself.
    if ((views.mainCamera && !views.mainCamera->enabled()) || LocalStoreSheet::IsShown() || LocalAdOverlay::IsShown())
        return;
    BaseDialog* dialog = views.activeDialog();
    // An open menu is the nearest step back.
    if (!dialog && views.CloseNavigationMenu())
        return;
    // The order matters. Without a dialog, the key leaves the active screen or, failing that,
    // raises the quit question. With one, the quit question is closed by itself; a dialog that
    // ignores the key is left alone and isn't asked to answer it; one that answers it has dealt
    // with the press; otherwise all dialogs close.
    if (!dialog && views.activeScreen())
        views.GoBack();
    else if (!dialog)
        ShowExitGameDialog();
    else if (dialog == m_quitGameConfirmDialog)
        dialog->Close();
    else if (!dialog->IgnoresBackKey() && !dialog->AnswerBackKey())
        views.CloseAllDialogs();
}

void KeyboardShortcuts::ShowExitGameDialog() {
    LocalizationManager& texts = LocalizationManager::instance();
    auto options = std::make_shared<ConfirmDialog::Options>();
    options->titleText = texts.GetPrefixedText("ConfirmTitle_", "ExitGame");
    options->messageText = texts.GetPrefixedText("ConfirmMessage_", "ExitGame");
    options->cancelButtonVisible = true;
    options->acceptButtonCallback = Guard(&KeyboardShortcuts::OnAcceptExitGame);
    m_quitGameConfirmDialog = DialogHelper::DisplayConfirmDialog(options);
}

void KeyboardShortcuts::OnAcceptExitGame() {
    Scene::Current().RequestQuit();
}

void KeyboardShortcuts::ToggleFPSCounter() {
    auto* counter = node().GetComponent<FPSCounter>();
    // Stored before the counter changes: no counter now means that true is saved and one is added
    // below.
    PlayerPrefsHelper::SetBool(FPSCounter::PREFERENCE_KEY, !counter);
    if (counter)
        counter->Destroy();
    else
        node().AddComponent<FPSCounter>();
}
