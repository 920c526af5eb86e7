// The command that shows the operators' news.
#include "meta/news/NewsDialog.h"
#include "meta/news/NewsManager.h"
#include "playtest/Command.h"

namespace {

const Command NEWS("news", "shows the news dialog with the messages that are due, over whatever is shown",
                   [](Playtest&, const Arguments&) {
                       // The set found here is the one handed to the dialog. Having none ends the
                       // command before a dialog is asked for, which keeps the two failures apart.
                       const std::optional<NewsMessages> due = NewsManager::instance().GetMessagesToShow();
                       if (!due)
                           throw PlaytestError("no news is due");
                       if (!DialogHelper::DisplayNewsDialog(due, true))
                           throw PlaytestError("the news did not open");
                   });

} // namespace
