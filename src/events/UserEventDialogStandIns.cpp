// Until the event's own dialogs are built, their openers open nothing; the dialogs' definitions take over.
#include "ui/dialogs/DialogHelper.h"

[[gnu::weak]] UserEventInfoDialog* DialogHelper::DisplayUserEventInfoDialog(bool) {
    return nullptr;
}

[[gnu::weak]] UserEventMilestonesDialog* DialogHelper::DisplayUserEventMilestonesDialog(bool) {
    return nullptr;
}
