/*
 * Adds a narrator to the confirm dialog. Populate lets the base dialog fill itself, then shows the
 * figure and, if asked, arranges its voice; the DialogHelper functions open the dialog with
 * different sets of buttons.
 */
#include "ui/narrator/NarratorConfirmDialog.h"

#include "engine/scene/ViewBinding.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"

DESCRIBE(NarratorConfirmDialog, ConfirmDialog, narratorPanel);

void NarratorConfirmDialog::Populate(std::shared_ptr<Options> options) {
    ConfirmDialog::Populate(options);
    // Stored before the null check, so populating with null also drops the options of an earlier
    // call.
    m_narratorConfirmOptions = options;
    if (!options)
        return;
    if (narratorPanel && options->narratorOptions)
        narratorPanel->ShowNarrator(options->narratorOptions);
    // The lambda holds the shared options, which keeps them alive for as long as the voice may
    // still ask for the narrator.
    if (options->playSFX)
        PlayNarratorVoiceWhenOnTop(*this, [options] { return options->narratorOptions.get(); });
}

// Plays the figure again when the dialog is unstacked, provided the panel has one.
void NarratorConfirmDialog::OnUnstacked() {
    if (narratorPanel && narratorPanel->narrator())
        narratorPanel->PlayNarrator();
}

namespace DialogHelper {

using Options = std::shared_ptr<NarratorConfirmDialog::Options>;

NarratorConfirmDialog* DisplayNarratorConfirmDialog(Options options, bool hideCurrentDialog) {
    return DisplayWithButtons<NarratorConfirmDialog>(options, {.cancel = true, .close = true}, hideCurrentDialog,
                                                     "narrator confirm");
}

NarratorConfirmDialog* DisplayNarratorAcceptDialog(Options options, bool hideCurrentDialog) {
    return DisplayWithButtons<NarratorConfirmDialog>(options, {.close = true}, hideCurrentDialog, "narrator accept");
}

NarratorConfirmDialog* DisplayNarratorAlertDialog(Options options, bool hideCurrentDialog) {
    return DisplayWithButtons<NarratorConfirmDialog>(options, {}, hideCurrentDialog, "narrator alert");
}

NarratorConfirmDialog* DisplayNarratorAlertDialog(std::string message,
                                                  std::shared_ptr<NarratorPanel::Options> narratorOptions,
                                                  Action onAccept, bool hideCurrentDialog) {
    auto options = std::make_shared<NarratorConfirmDialog::Options>();
    options->messageText = std::move(message);
    // Without a narrator the shared neutral record steps in, so the panel is not left as it was.
    // playSFX keeps its default of false, so this form requests no voice.
    options->narratorOptions = narratorOptions ? std::move(narratorOptions) : CommonNarrator::DEFAULT_NEUTRAL;
    options->acceptButtonCallback = std::move(onAccept);
    return DisplayNarratorAlertDialog(options, hideCurrentDialog);
}

} // namespace DialogHelper
