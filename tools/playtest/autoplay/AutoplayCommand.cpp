#include <ostream>

#include "framework/game/GameManager.h"
#include "playtest/Command.h"
#include "playtest/autoplay/Autoplayer.h"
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

void Autoplay(Playtest& game, const Arguments& arguments) {
    if (arguments.Word(0) == "tutorials")
        return PlayUntil(game,
                         [](int) { return GameManager::IsReady() && TutorialManager::instance().IsFTUEFinished(); });
    if (arguments.Word(0) == "hours") {
        const double end = game.clock().UnixTime() + arguments.Amount(1) * 3600;
        return PlayUntil(game, [&game, end](int) { return game.clock().UnixTime() >= end; });
    }
    if (arguments.Word(0) != "level")
        throw PlaytestError("the goal is tutorials, level N or hours N");
    const double goal = arguments.Amount(1);
    if (goal > PrestigeManager::instance().GetMaxLevels())
        throw PlaytestError("there is no such level");
    PlayUntil(game, [goal](int level) { return level >= goal; });
}

const Command AUTOPLAY("autoplay tutorials|level|hours [N]",
                       "plays by taps to the end of the tutorials, to that level or for so long, and prints the times",
                       Autoplay);

} // namespace
