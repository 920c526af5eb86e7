#include <ostream>

#include "framework/game/GameManager.h"
#include "playtest/Command.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/autoplay/EventPlayer.h"
#include "playtest/autoplay/Finger.h"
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

bool TutorialsAreOver(int) {
    return GameManager::IsReady() && TutorialManager::instance().IsFTUEFinished();
}

/// Gems for a chest and a time warp, after a pack of them through the store's sheet.
const std::vector<std::string> SHOPPING_LIST{"GemsSack", "Iron", "TimeWarp1h"};
/// Turns spent in the shop without buying anything, after which the shop is taken to be out of reach.
constexpr int MOST_SHOPPING_TURNS = 5000;

/// Through the shopping list; the player plays while the next item cannot be bought yet.
void GoShopping(Playtest& game, Autoplayer& player) {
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

void ReportWhatWasUsed(Playtest& game, const Autoplayer& player, const EventPlayer& events) {
    const Autoplayer::Extras& extras = player.extras();
    const Pastimes::Done& pastimes = player.pastimes();
    const EventPlayer::Done& event = events.done();
    game.out() << fmt::format("used: {} videos, {} pigeons, {} animals, {} offers, {} inbox gifts; expedition {} days, "
                              "{} bought back; map {} districts; homebase {} bought, {} placed; events {} visits, "
                              "{} buildings, {} crafts, {} pulls, {} perks, {} golems, {}",
                              extras.videosWatched, extras.pigeonsTapped, extras.animalsTapped, extras.offersAccepted,
                              extras.inboxClaims, pastimes.daysClaimed, pastimes.daysBoughtBack,
                              pastimes.districtsClaimed, pastimes.decorationsBought, pastimes.decorationsPlaced,
                              event.visits, event.buildingsBought, event.crafts, event.pulls, event.perksActivated,
                              event.golemsStarted, event.passBought ? "pass bought" : "no pass")
               << std::endl;
}

/// The player who uses everything goes shopping once the tutorials are over, and after each visit to the main game
/// pays one to the live event that runs, if any.
void PlayUntil(Playtest& game, const std::function<bool(int level)>& isDone, bool everything = false) {
    Autoplayer player(game);
    EventPlayer events(game);
    if (everything)
        player.StayForOneVisit();
    bool shopped = !everything;
    int level = PrestigeManager::instance().GetTotalPrestigeLevel();
    double levelStart = game.clock().UnixTime();
    while (!isDone(level)) {
        if (!shopped && TutorialsAreOver(level)) {
            GoShopping(game, player);
            shopped = true;
        }
        player.TakeTurn();
        if (player.visitOver()) {
            if (EventPlayer::CanEnter())
                events.Visit();
            player.GoAway();
        }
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
    if (everything)
        ReportWhatWasUsed(game, player, events);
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

/// The goals other than the event's are the main game's: a player whom the last one left inside a live event goes
/// back there by the event's own buttons first.
void GoToTheMainGame(Playtest& game) {
    if (GameManager::CurrentMode() == GameMode::Default && GameManager::IsReady())
        return;
    Finger finger(game);
    EventPlayer(game).Leave(finger);
}

void Autoplay(Playtest& game, const Arguments& arguments) {
    if (arguments.Word(0) == "event")
        return EventPlayer(game).Play();
    GoToTheMainGame(game);
    if (arguments.Word(0) == "tutorials")
        return PlayUntil(game, TutorialsAreOver);
    if (arguments.Word(0) == "hours") {
        const double end = game.clock().UnixTime() + arguments.Amount(1) * 3600;
        return PlayUntil(game, [&game, end](int) { return game.clock().UnixTime() >= end; });
    }
    if (arguments.Word(0) == "shop") {
        PlayUntil(game, TutorialsAreOver);
        Autoplayer player(game);
        return GoShopping(game, player);
    }
    if (arguments.Word(0) == "visit")
        return PlayOneVisit(game);
    if (arguments.Word(0) != "level")
        throw PlaytestError("the goal is tutorials, shop, visit, event, level N or hours N");
    const double goal = arguments.Amount(1);
    if (goal > PrestigeManager::instance().GetMaxLevels())
        throw PlaytestError("there is no such level");
    PlayUntil(game, [goal](int level) { return level >= goal; }, true);
}

const Command
    AUTOPLAY("autoplay tutorials|shop|visit|event|level|hours [N]",
             "plays by taps to the end of the tutorials, to that level or for so long, and prints the times; "
             "to a level it also goes shopping once, pays a visit to the running live event after each visit, "
             "and prints what it used; "
             "shop then buys a pack of gems through the store, and a chest and a time warp for gems; visit "
             "plays until the player would leave; event plays on to the live event, enters it by its buttons, plays "
             "it to its end with the workshop and its box, the pass bought in its shop and a golem, and collects "
             "its results; the other goals are the main game's, to which a player inside a live event goes back by "
             "its buttons first",
             Autoplay);

} // namespace
