// The commands that pull gacha boxes as the game's screens would.
#include <ostream>

#include "ads/gacha/GachaBoxManager.h"
#include "playtest/Command.h"

namespace {

// Turns an unknown name into an error, so callers can use the returned box without a null check.
std::shared_ptr<GachaBoxConfig> FindBox(const std::string& name) {
    auto box = GachaBoxManager::instance().GetGachaBoxConfig(name);
    if (!box)
        throw PlaytestError("no gacha box is named " + name);
    return box;
}

// Builds one line per box from independent parts, so several can appear together. A box X with 3
// of 10 pulls left and 40 seconds of cooldown prints "X: 3 of 10 left, free pull in 40 s".
void List(Playtest& game) {
    GachaBoxManager& gacha = GachaBoxManager::instance();
    for (const auto& box : gacha.GetAllGachaBoxConfigs()) {
        game.out() << box->name << ": " << gacha.GetPullsLeft(box->name) << " of " << gacha.GetTotalPulls(box->name)
                   << " left";
        if (gacha.IsGachaBoxCompleted(box->name))
            game.out() << ", completed";
        if (!box->IsEnabled())
            game.out() << ", closed";
        if (gacha.HasFreePullAd(box.get())) {
            // The cooldown is in seconds; zero or less means that the free pull can be taken now.
            const int wait = gacha.GetFreePullAdsCooldown(box->name);
            game.out() << (wait > 0 ? ", free pull in " + std::to_string(wait) + " s" : ", free pull ready");
        }
        game.out() << '\n';
    }
}

// Prints the number that PullGachaBox() returns, not the count asked for, so the output shows it
// when the two differ. FindBox() throws on an unknown name before anything is pulled.
void Pull(Playtest& game, const std::string& name, int count) {
    GachaBoxManager& gacha = GachaBoxManager::instance();
    const int pulled = gacha.PullGachaBox(FindBox(name), count);
    game.out() << "pulled " << pulled << ", " << gacha.GetPullsLeft(name) << " left\n";
}

// The checks run from the lasting to the passing: an unknown box or one without a free pull is an
// error, while a running cooldown or an empty box only prints a line. The ad flow starts after all
// of them have passed.
void Free(Playtest& game, const std::string& name) {
    GachaBoxManager& gacha = GachaBoxManager::instance();
    const auto box = FindBox(name);
    if (!gacha.HasFreePullAd(box.get()))
        throw PlaytestError(name + " has no free pull");
    // The box's screen offers the free pull only once its cooldown is over.
    if (const int wait = gacha.GetFreePullAdsCooldown(name); wait > 0) {
        game.out() << "free pull in " << wait << " s\n";
        return;
    }
    if (gacha.GetPullsLeft(name) <= 0) {
        game.out() << "no pull left\n";
        return;
    }
    // True means that the pull has been made already. False means that a video was requested, so
    // the pull is not yet done when this line is printed.
    game.out() << (gacha.TriggerFreePullAdFlow(box) ? "pulled at once\n" : "video asked for\n");
}

const Command GACHA("gacha [pull|free] [BOX] [COUNT]",
                    "lists the gacha boxes with their pulls left; \"gacha pull BOX [COUNT]\" pays for and pulls COUNT "
                    "(1) copies; \"gacha free BOX\" takes the free pull by video once its cooldown is over",
                    [](Playtest& game, const Arguments& arguments) {
                        if (arguments.count() == 0)
                            return List(game);
                        const std::string& verb = arguments.Word(0);
                        // Without COUNT a single copy is pulled. Any other number of words misses
                        // both verbs and ends in the usage error.
                        if (verb == "pull" && (arguments.count() == 2 || arguments.count() == 3))
                            return Pull(game, arguments.Word(1),
                                        arguments.count() == 3 ? static_cast<int>(arguments.Amount(2)) : 1);
                        if (verb == "free" && arguments.count() == 2)
                            return Free(game, arguments.Word(1));
                        throw PlaytestError("usage: gacha [pull BOX [COUNT]] [free BOX]");
                    });

} // namespace
