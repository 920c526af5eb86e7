// The commands that drive the stand-in store.
#include <ostream>

#include "platform/LocalServices.h"
#include "playtest/Command.h"

namespace {

constexpr std::pair<const char*, SheetAnswer> ANSWERS[] = {{"buy", SheetAnswer::Buy},
                                                           {"cancel", SheetAnswer::Cancel},
                                                           {"fail", SheetAnswer::Fail},
                                                           {"later", SheetAnswer::Later}};

void SetAnswer(const std::string& word) {
    for (const auto& [name, answer] : ANSWERS) {
        if (word == name) {
            Service<LocalServices>().store.answer = answer;
            return;
        }
    }
    throw PlaytestError("the sheet answers buy, cancel, fail or later");
}

const Command STORE("store [answer] [CHOICE]",
                    "prints the store's ledger: id, product, state; \"store answer buy|cancel|fail|later\" sets "
                    "how its sheet answers from then on",
                    [](Playtest& game, const Arguments& arguments) {
                        if (arguments.count() == 0) {
                            for (const StoreTransaction& transaction : Service<LocalServices>().store.Ledger())
                                game.out() << transaction.id << ' ' << transaction.productId << ' '
                                           << GetLedgerStateName(transaction.state) << '\n';
                        } else if (arguments.Word(0) == "answer" && arguments.count() == 2) {
                            SetAnswer(arguments.Word(1));
                        } else {
                            throw PlaytestError("usage: store [answer buy|cancel|fail|later]");
                        }
                    });

} // namespace
