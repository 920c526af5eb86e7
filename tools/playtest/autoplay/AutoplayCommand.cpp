#include <ostream>

#include "framework/game/GameManager.h"
#include "playtest/Command.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/autoplay/EventPlayer.h"
#include "playtest/autoplay/Shopper.h"
#include "progression/prestige/PrestigeManager.h"
#include "tutorials/TutorialManager.h"

namespace {

/// A level that takes longer is taken to be impossible.
constexpr double LONGEST_LEVEL = 365 * 86400.0;

std::string FormatSpan(double seconds) {
    const auto whole = static_cast<long>(seconds);
    const std::string days = whole >= 86400 ? fmt::format("{}d ", whole / 86400) : "";
    return fmt::format("{}{}:{:02}:{:02}", days, whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

void Report(Playtest& game, int level, const Autoplayer::LevelTimes& times) {
    game.out() << fmt::format("level {:2}: played {}, away {} in {} absences, longest with nothing to do {}", level,
                              FormatSpan(times.played), FormatSpan(times.away), times.absences,
                              FormatSpan(times.longestLull))
               << std::endl;
}

void PlayUntil(Playtest& game, const std::function<bool(int level)>& isDone) {
    Autoplayer player(game);
    int level = PrestigeManager::instance().GetTotalPrestigeLevel();
    double levelStart = game.clock().UnixTime();
    while (!isDone(level)) {
        player.TakeTurn();
        if (!GameManager::IsReady() || PrestigeManager::instance().resetting())
            continue;
        if (const int reached = PrestigeManager::instance().GetTotalPrestigeLevel(); reached != level) {
            Report(game, std::exchange(level, reached), player.TakeTimes());
            levelStart = game.clock().UnixTime();
        } else if (game.clock().UnixTime() - levelStart > LONGEST_LEVEL) {
            throw PlaytestError(fmt::format("level {} has taken a year", level));
        }
    }
    if (const Autoplayer::LevelTimes rest = player.TakeTimes(); rest.played > 0)
        Report(game, level, rest);
}

bool TutorialsAreOver(int) {
    return GameManager::IsReady() && TutorialManager::instance().IsFTUEFinished();
}

/// Gems for a chest and a time warp, after a pack of them through the store's sheet.
const std::vector<std::string> SHOPPING_LIST{"GemsSack", "Iron", "TimeWarp1h"};
/// Turns spent in the shop without buying anything, after which the shop is taken to be out of reach.
constexpr int MOST_SHOPPING_TURNS = 5000;

void GoShopping(Playtest& game) {
    PlayUntil(game, TutorialsAreOver);
    Autoplayer player(game);
    Shopper shopper(game, SHOPPING_LIST);
    size_t bought = 0;
    for (int turns = 0; turns < MOST_SHOPPING_TURNS;) {
        const Shopper::Turn turn = shopper.TakeTurn();
        if (turn == Shopper::Turn::Done)
            return;
        if (turn == Shopper::Turn::Waiting)
            player.TakeTurn();
        else
            game.Step();
        turns = shopper.bought().size() == bought ? turns + 1 : 0;
        if (shopper.bought().size() > bought)
            game.out() << "bought " << shopper.bought()[bought++] << std::endl;
    }
    throw PlaytestError(fmt::format("could not buy {}", SHOPPING_LIST[shopper.bought().size()]));
}

/// Turns after which a visit that has not ended is taken to be stuck.
constexpr int MOST_VISIT_TURNS = 20000;

/// To the moment the player would leave, which a script then says with `away`.
void PlayOneVisit(Playtest& game) {
    Autoplayer player(game);
    player.StayForOneVisit();
    for (int turns = 0; !player.visitOver(); ++turns) {
        if (turns > MOST_VISIT_TURNS)
            throw PlaytestError("the visit does not end");
        player.TakeTurn();
    }
}

void Autoplay(Playtest& game, const Arguments& arguments) {
    if (arguments.Word(0) == "tutorials")
        return PlayUntil(game, TutorialsAreOver);
    if (arguments.Word(0) == "hours") {
        const double end = game.clock().UnixTime() + arguments.Amount(1) * 3600;
        return PlayUntil(game, [&game, end](int) { return game.clock().UnixTime() >= end; });
    }
    if (arguments.Word(0) == "shop")
        return GoShopping(game);
    if (arguments.Word(0) == "visit")
        return PlayOneVisit(game);
    if (arguments.Word(0) == "event")
        return EventPlayer(game).Play();
    if (arguments.Word(0) != "level")
        throw PlaytestError("the goal is tutorials, shop, visit, event, level N or hours N");
    const double goal = arguments.Amount(1);
    if (goal > PrestigeManager::instance().GetMaxLevels())
        throw PlaytestError("there is no such level");
    PlayUntil(game, [goal](int level) { return level >= goal; });
}

const Command
    AUTOPLAY("autoplay tutorials|shop|visit|event|level|hours [N]",
             "plays by taps to the end of the tutorials, to that level or for so long, and prints the times; "
             "shop then buys a pack of gems through the store, and a chest and a time warp for gems; visit "
             "plays until the player would leave; event plays on to the live event, enters it by its buttons, plays "
             "it to its end with the workshop, the pass and a golem, and collects its results",
             Autoplay);

} // namespace
