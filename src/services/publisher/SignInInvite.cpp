/*
 * Prepares the invitation together with the reply that follows a refusal, both spoken by the same
 * narrator, and shows only the invitation. Accepting leads to the publisher's registration box;
 * cancelling and closing share one callback, so dismissing the dialog counts as declining.
 */
#include "services/publisher/SignInInvite.h"

#include "content/text/LocalizationManager.h"
#include "services/publisher/PellavanceManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/NarratorConfirmDialog.h"
#include "ui/narrator/NarratorDialog.h"

NarratorConfirmDialog* DialogHelper::DisplayPellSignInviteNarratorDialog(bool hideCurrentDialog) {
    LocalizationManager& texts = LocalizationManager::instance();
    const auto narrator = std::make_shared<NarratorPanel::Options>("Prospector");

    const auto answer = std::make_shared<NarratorDialog::Options>();
    answer->message = texts.GetText(PELL_SIGN_INVITE_DENIAL_RESPONSE_KEY);
    answer->narratorOptions = narrator;

    const auto invite = std::make_shared<NarratorConfirmDialog::Options>();
    invite->messageText = texts.GetText(PELL_SIGN_INVITE_NARRATOR_KEY);
    invite->narratorOptions = narrator;
    invite->cancelButtonVisible = invite->closeButtonVisible = true;
    invite->acceptButtonCallback = [] { PellavanceManager::instance().ShowRegistrationBox(); };
    // The callback keeps its own reference to the reply, so those options outlive this function
    // until the player answers.
    invite->cancelButtonCallback = invite->closeButtonCallback = [answer] { DisplayNarratorDialog(answer, true); };
    return Display<NarratorConfirmDialog>(hideCurrentDialog, invite);
}
