// The commands that bring out the ad-hoc offers: the pigeon, and an offer shown where it shows.
#include <ostream>

#include "ads/adhoc/AdHocRewardManager.h"
#include "playtest/Command.h"
#include "ui/core/ViewManager.h"

namespace {

// Upper bound on the activation tries, so that an offer whose conditions keep failing ends in an
// error and not in an endless loop.
constexpr int MOST_ROLLS = 100;

const Command PIGEON("pigeon [white]",
                     "sends the pigeon across the board now, carrying the flyover offer; \"white\" sends the one that "
                     "offers a video after the tap",
                     [](Playtest& game, const Arguments& arguments) {
                         // Command::Run already limits the line to one argument, so in practice
                         // this catches a word other than "white".
                         if (arguments.count() > 1 || (arguments.count() == 1 && arguments.Word(0) != "white"))
                             throw PlaytestError("usage: pigeon [white]");
                         const std::string name = arguments.count() == 1 ? "AdHoc_Pigeon_White" : "AdHoc_Pigeon";
                         // Both pigeons carry this same offer. It may be null: the pigeon is sent
                         // all the same, and the printed line then says that it has no offer.
                         const auto offer = AdHocRewardManager::instance().GetOffer(
                             std::string(AdHocRewardManager::AD_HOC_FLYOVER_OFFER_NAME));
                         ViewManager::instance().AddFlyoverDoobers(name, 1, offer);
                         game.out() << "sent " << name << (offer ? "" : " without an offer") << '\n';
                     });

const Command ADHOC("adhoc show NAME",
                    "makes the ad-hoc offer active, whatever its times and its roll say, and shows it as the offers "
                    "show: a board button, the pigeon, an animal",
                    [](Playtest& game, const Arguments& arguments) {
                        // The usage has no brackets, so Command::Run insists on exactly three
                        // words. A name with spaces must therefore stand in double quotes.
                        if (arguments.count() != 2 || arguments.Word(0) != "show")
                            throw PlaytestError("usage: adhoc show NAME");
                        const std::string& name = arguments.Word(1);
                        AdHocRewardManager& offers = AdHocRewardManager::instance();
                        // Looked up before the tries, so that a misspelt name gets its own message
                        // and not the one about failing conditions.
                        if (!offers.GetOffer(name))
                            throw PlaytestError("no ad-hoc offer is called " + name);
                        // An offer that is already active is not tried at all, and the tries stop
                        // at the first success: one that becomes active on the third leaves the
                        // loop with roll at 3.
                        for (int roll = 0; roll < MOST_ROLLS && !offers.IsOfferActive(name); ++roll)
                            offers.TryActivateOffer(name);
                        if (!offers.IsOfferActive(name))
                            throw PlaytestError(name + " cannot be made active: its conditions fail");
                        // Advancing no offer at all shows every active one where it shows.
                        offers.TryUpdateAdHocRewardState("");
                        game.out() << "shown " << name << '\n';
                    });

} // namespace
