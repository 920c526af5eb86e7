// The command that opens the inbox.
#include "playtest/Command.h"
#include "services/inbox/views/InboxDialog.h"

namespace {

const Command INBOX("inbox", "opens the inbox over whatever is shown", [](Playtest&, const Arguments&) {
    if (!DialogHelper::DisplayInboxDialog())
        throw PlaytestError("the inbox did not open");
});

} // namespace
