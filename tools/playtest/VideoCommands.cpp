// Offers a rewarded video as a feature of the game would.
#include <ostream>

#include "ads/videos/RewardVideoManager.h"
#include "platform/LocalServices.h"
#include "playtest/Command.h"
#include "shop/subscriptions/SubscriptionManager.h"

namespace {

/// Long enough for any answer of the service and the game's wait after it.
constexpr double LONGEST_ANSWER = 3;

const Command VIDEO(
    "video NAME [PLACEMENT]",
    "offers the named rewarded video as a feature would and prints the outcome: \"granted NAME without a video\" with "
    "an active SkipAds subscription, \"refused NAME\" when it cannot play, else \"watched NAME\" or \"not watched "
    "NAME\" once the service has answered; while the service's overlay waits for a tap it prints \"playing NAME\", "
    "and the outcome follows the tap",
    [](Playtest& game, const Arguments& arguments) {
        if (arguments.count() < 1 || arguments.count() > 2)
            throw PlaytestError("usage: video NAME [PLACEMENT]");
        const std::string& name = arguments.Word(0);
        RewardVideoManager& videos = RewardVideoManager::instance();
        if (!videos.GetRewardVideoConfig(name))
            throw PlaytestError("no rewarded video is named " + name);
        if (SubscriptionManager::instance().IsSubscriptionInGroupActive("SkipAds")) {
            videos.GrantVideoRewards(name);
            game.out() << "granted " << name << " without a video\n";
            return;
        }
        auto outcome = std::make_shared<std::optional<bool>>();
        const bool started = videos.TryDisplayRewardVideo(
            name,
            [&game, outcome](const std::string& video, bool success) {
                *outcome = success;
                game.out() << (success ? "watched " : "not watched ") << video << '\n';
            },
            arguments.count() == 2 ? arguments.Word(1) : "");
        if (!started) {
            game.out() << "refused " << name << '\n';
            return;
        }
        const LocalAdService& ads = Service<LocalServices>().ads;
        game.WaitUntil([&] { return outcome->has_value() || ads.overlay(); }, LONGEST_ANSWER);
        if (outcome->has_value())
            return;
        // One frame more lays the overlay out, so that a tap that follows finds its buttons where they are drawn.
        game.Step();
        game.out() << "playing " << name << '\n';
    });

} // namespace
