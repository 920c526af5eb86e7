/*
 * Implements the DialogHelper openers for the event dialogs, each passing its type and options to
 * Display. Only the tier update opener checks and changes its options first.
 */
#include "events/views/UserEventCompleteDialog.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "events/views/UserEventInfoDialog.h"
#include "events/views/UserEventMilestonesDialog.h"

UserEventInfoDialog* DialogHelper::DisplayUserEventInfoDialog(bool hideCurrentDialog) {
    return Display<UserEventInfoDialog>(hideCurrentDialog);
}

UserEventMilestonesDialog* DialogHelper::DisplayUserEventMilestonesDialog(bool hideCurrentDialog) {
    return Display<UserEventMilestonesDialog>(hideCurrentDialog);
}

UserEventCompleteDialog*
DialogHelper::DisplayUserEventCompleteDialog(std::shared_ptr<UserEventCompleteDialogOptions> options,
                                             bool hideCurrentDialog) {
    return Display<UserEventCompleteDialog>(hideCurrentDialog, std::move(options));
}

UserEventCompletedTierUpdateDialog* DialogHelper::DisplayUserEventCompletedTierUpdateDialog(
    std::shared_ptr<UserEventCompletedTierUpdateDialogOptions> options, bool hideCurrentDialog) {
    // The check must come first, as the next step writes through the pointer. Without options no
    // dialog is opened and the caller gets null.
    if (IsMissing(options.get(), "UserEventCompletedTierUpdateDialog"))
        return nullptr;
    // This is set on the caller's own object, before the pointer is moved away.
    options->forceClose = true;
    return Display<UserEventCompletedTierUpdateDialog>(hideCurrentDialog, std::move(options));
}
