/*
 * Checks or builds the options of the common dialogs and hands them to the templates in the
 * header, which stack the dialog and then populate it.
 */
#include "ui/dialogs/DialogHelper.h"

#include "content/text/LocalizationManager.h"
#include "ui/dialogs/LoadingDialog.h"

namespace DialogHelper {

bool IsMissing(const void* argument, std::string_view what, std::string_view argumentName) {
    if (!argument)
        Log::Warning("Unable to display {} dialog; {} is null.", what, argumentName);
    return !argument;
}

ConfirmDialog* DisplayConfirmDialog(std::shared_ptr<ConfirmDialog::Options> options, bool hideCurrentDialog) {
    // Tested first, so that missing options stack nothing. The buttons stay as the caller set
    // them.
    return IsMissing(options.get(), "confirm") ? nullptr : Display<ConfirmDialog>(hideCurrentDialog, options);
}

ConfirmDialog* DisplayAcceptDialog(std::shared_ptr<ConfirmDialog::Options> options, bool hideCurrentDialog) {
    // Overwrites the visibility of the cancel and close buttons in the caller's own options.
    return DisplayWithButtons<ConfirmDialog>(options, {.close = true}, hideCurrentDialog, "accept");
}

ConfirmDialog* DisplayAlertDialog(std::string titleText, std::string message, Action onAccept, bool hideCurrentDialog,
                                  bool forceClose) {
    auto options = std::make_shared<ConfirmDialog::Options>();
    // Always set, so even an empty title replaces the default one. The cancel and close buttons
    // stay hidden by the defaults of `Options`.
    options->titleText = std::move(titleText);
    options->messageText = std::move(message);
    options->acceptButtonCallback = std::move(onAccept);
    options->forceClose = forceClose;
    return Display<ConfirmDialog>(hideCurrentDialog, options);
}

ConfirmDialog* DisplayAlertDialog(const std::string& key, const StringMap<std::string>& replacements, Action onAccept) {
    LocalizationManager& texts = LocalizationManager::instance();
    // Leaves `hideCurrentDialog` and `forceClose` at false, so the dialog beneath is not hidden.
    return DisplayAlertDialog(texts.GetText("AlertTitle_" + key, replacements),
                              texts.GetText("AlertMessage_" + key, replacements), std::move(onAccept));
}

LoadingDialog* DisplayLoadingDialog(bool hideCurrentDialog) {
    return Display<LoadingDialog>(hideCurrentDialog);
}

} // namespace DialogHelper
