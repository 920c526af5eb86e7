/*
 * Fills a message dialog from a shared `Options` object and runs the callback that belongs to the
 * way the dialog ends. A pressed button sets `m_answered` before closing begins, which is how
 * `OnClosed` tells an answer from a dismissal. While the dialog is up, `OnUpdate` calls the
 * options' own update callback at their interval.
 */
#include "ui/dialogs/ConfirmDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "services/analytics/AnalyticsHelper.h"

DESCRIBE(ConfirmDialog, BaseDialog, messageContainer, messageText, acceptButton, acceptButtonBackground,
         acceptButtonIcon, acceptButtonText, cancelButton, cancelButtonBackground, cancelButtonIcon, cancelButtonText,
         OnAcceptButtonClick, OnCancelButtonClick);

namespace {

// Without a sprite the template's art stays. A button that already swaps sprites when pressed gets
// the partner by name: "Green" brings "Green_Pressed".
void SetBackground(Button* button, Image* background, const Sprite& sprite) {
    if (!background || !sprite)
        return;
    background->sprite = sprite;
    if (button && button->pressedSprite)
        button->pressedSprite = Service<Assets>().FindSprite(sprite->name + "_Pressed");
}

/// A button's icon stands before its caption, as a price's coin stands before its amount everywhere in the shop.
void SetIcon(Image* icon, const Sprite& sprite) {
    BaseBehaviour::SetSprite(icon, sprite, true);
    BaseBehaviour::SetActive(icon, sprite != nullptr, true);
    if (icon)
        icon->node().SetAsFirstSibling();
}

void SetCaption(Label* label, const std::string& text, const char* defaultKey) {
    if (label)
        label->SetText(text.empty() ? LocalizationManager::instance().GetText(defaultKey) : text);
}

} // namespace

void ConfirmDialog::Populate(std::shared_ptr<Options> options) {
    // Shared with the caller, not copied: the callbacks and the update interval are read from it
    // when they are needed, so later changes to them take effect.
    m_options = options;
    if (!options)
        return Log::Warning("Options are null.");

    SetAnalyticNavElementName(options->navElementName);
    forceClose = options->forceClose;
    if (options->titleText)
        SetTitleText(*options->titleText);
    SetText(messageText, options->messageText, true);

    SetActive(acceptButton, options->acceptButtonVisible);
    SetBackground(acceptButton, acceptButtonBackground, options->acceptButtonBackgroundSprite);
    SetIcon(acceptButtonIcon, options->acceptButtonIconSprite);
    SetCaption(acceptButtonText, options->acceptButtonText, "Accept");

    SetActive(cancelButton, options->cancelButtonVisible);
    SetBackground(cancelButton, cancelButtonBackground, options->cancelButtonBackgroundSprite);
    SetIcon(cancelButtonIcon, options->cancelButtonIconSprite);
    SetCaption(cancelButtonText, options->cancelButtonText, "Cancel");
    if (!options->cancelButtonVisible && options->cancelButtonCallback)
        Log::Warning("Cancel button is invisible, but has a callback registered!");

    SetCloseButtonActive(options->closeButtonVisible);
    // Only a warning: with `closeActionWhenDismissed` the callback still runs on a dismissal.
    if (!options->closeButtonVisible && options->closeButtonCallback)
        Log::Warning("Close button is invisible, but has a callback registered!");
}

void ConfirmDialog::OnAcceptButtonClick() {
    Answer("OnAcceptButtonClick", "confirm_button", &Options::acceptButtonCallback);
}

void ConfirmDialog::OnCancelButtonClick() {
    Answer("OnCancelButtonClick", "cancel_button", &Options::cancelButtonCallback);
}

void ConfirmDialog::OnCloseButtonClick() {
    if (closing())
        return;
    // Set before the base class acts, in case closing gets as far as `OnClosed` within that call;
    // a dismissal would then run the close callback a second time.
    m_answered = true;
    BaseDialog::OnCloseButtonClick();
    Run(&Options::closeButtonCallback);
}

// The one path of the accept and cancel buttons. A press while the dialog is closing is dropped,
// so a double tap does not run the callback twice.
void ConfirmDialog::Answer(const std::string& handlerName, const std::string& subNavElementName,
                           Action Options::* callback) {
    if (closing())
        return;
    m_answered = true;
    AddBreadcrumb(handlerName);
    TrackNavEvent(Vazorodo::AnalyticsHelper::NAV_ACTION_CLICKED, subNavElementName);
    Close();
    Run(callback);
}

void ConfirmDialog::OnClosed() {
    // Copied out before the base class destroys the dialog, so that the call below needs nothing
    // from it.
    const Action dismissed =
        !m_answered && m_options && m_options->closeActionWhenDismissed ? m_options->closeButtonCallback : nullptr;
    BaseDialog::OnClosed();
    if (dismissed)
        dismissed();
}

void ConfirmDialog::Run(Action Options::* callback) const {
    // A copy, since the callback may rewrite the options.
    if (const Action action = m_options ? (*m_options).*callback : nullptr)
        action();
}

void ConfirmDialog::OnUpdate() {
    // Holds the options for the length of the call, even if the callback populates the dialog anew
    // or closes it.
    const std::shared_ptr<Options> options = m_options;
    if (!options || options->updateInterval <= 0 || !options->updateCallback || !GameManager::IsReady())
        return;
    if (m_updates.Every(options->updateInterval))
        options->updateCallback(*this);
}
