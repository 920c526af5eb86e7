// The commands that drive the web store of the web build and the tracking prompt of the iPhone.
#include <ostream>

#include "framework/preferences/PlayerPrefsHelper.h"
#include "platform/LocalServices.h"
#include "playtest/Command.h"
#include "services/adtracking/AdTrackingManager.h"
#include "services/publisher/PellavanceTessekManager.h"

namespace {

using Store = PellavanceTessekManager;
using Products = std::vector<PellavanceProduct>;

/// How long the web store and the backend may take to answer.
constexpr double PATIENCE = 10;

/// Runs `ask` and then frames until the store client has told something, which it prints.
void AskTheStore(Playtest& game, const std::function<void()>& ask, bool listsProducts) {
    Tracked listener;
    std::vector<std::string> lines;
    bool answered = false;
    // Serves both kinds of product list. A list that arrives empty still counts as an answer, and
    // then nothing is printed.
    const auto list = [&](const Products& products) {
        for (const PellavanceProduct& product : products)
            lines.push_back(fmt::format("{}\t{}\t{}", product.identifier, product.name, product.price));
        answered = true;
    };
    // Serves purchases and failures alike. Empty text prints as "bought" and other text prints as
    // it came, so a cancelled or failed purchase is output for the script to read, not an error.
    const auto tell = [&](const std::string& text) {
        lines.push_back(text.empty() ? "bought" : text);
        answered = true;
    };
    // All five events are heard whatever was asked, and before `ask` runs, so an answer told
    // during the call itself is not missed.
    listener.Listen(Store::productListReceivedEvent, list);
    listener.Listen(Store::unusedProductListReceivedEvent, list);
    listener.Listen(Store::productListRequestFailedEvent, tell);
    listener.Listen(Store::purchaseSuccessfulEvent, tell);
    listener.Listen(Store::purchaseFailedEvent, tell);
    ask();
    // An empty list of undelivered purchases is not told at all.
    if (!game.WaitUntil([&] { return answered; }, PATIENCE) && listsProducts)
        throw PlaytestError("the web store did not answer");
    // A silent request for undelivered products also gets here, after the full ten seconds, and
    // prints nothing.
    for (const std::string& line : lines)
        game.out() << line << '\n';
}

constexpr std::pair<const char*, LocalWebStorePage::Answer> ANSWERS[] = {{"buy", LocalWebStorePage::Answer::Buy},
                                                                         {"cancel", LocalWebStorePage::Answer::Cancel},
                                                                         {"fail", LocalWebStorePage::Answer::Fail}};

const Command WEBSTORE(
    "webstore products|unused|buy|answer [WORD]",
    "on the web build, prints the web store's products (identifier, name, price, with tabs between) or the "
    "undelivered ones, or buys one by its identifier; \"webstore answer buy|cancel|fail\" sets how the page answers",
    [](Playtest& game, const Arguments& arguments) {
        Store& store = Store::instance();
        const std::string& what = arguments.Word(0);
        if (what == "products" && arguments.count() == 1) {
            AskTheStore(game, [&] { store.RequestProductData(); }, true);
        } else if (what == "unused" && arguments.count() == 1) {
            // False makes silence acceptable, at the price of waiting out the whole patience when
            // nothing is undelivered.
            AskTheStore(game, [&] { store.RequestUnusedProductData(); }, false);
        } else if (what == "buy" && arguments.count() == 2) {
            // True although no list is wanted: the flag decides whether silence is an error, and a
            // purchase has to be told as made or failed.
            AskTheStore(game, [&] { store.PurchaseProduct(arguments.Word(1)); }, true);
        } else if (what == "answer" && arguments.count() == 2) {
            // The projection compares each pair's word with the argument. It compares text and not
            // addresses because the argument is a std::string.
            const auto found = std::ranges::find(ANSWERS, arguments.Word(1),
                                                 &std::pair<const char*, LocalWebStorePage::Answer>::first);
            if (found == std::end(ANSWERS))
                throw PlaytestError("the page answers buy, cancel or fail");
            // This only sets the page's answer and buys nothing, so it belongs before the
            // "webstore buy" that it is meant for.
            Service<LocalServices>().webStorePage.answer = found->second;
        } else {
            throw PlaytestError("usage: webstore products|unused|buy IDENTIFIER|answer buy|cancel|fail");
        }
    });

const Command TRACKING("tracking [answer] [WORD]",
                       "prints whether the player was asked for leave to track, and how often the system's prompt "
                       "showed in this run; \"tracking answer WORD\" sets the player's answer to it",
                       [](Playtest& game, const Arguments& arguments) {
                           // Held by reference, so that the answer set below reaches the prompt
                           // that the game uses.
                           LocalTrackingPrompt& prompt = Service<LocalServices>().trackingPrompt;
                           if (arguments.count() == 0) {
                               // The two parts have different sources: the first is a stored
                               // preference, the second a count for this run. "asked 0" thus means
                               // that the preference is set though the prompt has not shown in
                               // this run.
                               const bool asked =
                                   PlayerPrefsHelper::GetBool(AdTrackingManager::APP_TRACKING_SURFACING_NAME);
                               game.out() << (asked ? "asked" : "not asked") << ' ' << prompt.requests() << '\n';
                           } else if (arguments.Word(0) == "answer" && arguments.count() == 2) {
                               // Stored as given: no list of words is checked here, unlike the web
                               // store's answers.
                               prompt.answer = arguments.Word(1);
                           } else {
                               throw PlaytestError("usage: tracking [answer WORD]");
                           }
                       });

} // namespace
