// The commands that take the player into a live event and out of it, move to its end and run its payout.
#include <ostream>

#include "engine/core/DateTime.h"
#include "events/UserEventManager.h"
#include "events/views/UserEventCompleteDialog.h"
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "playtest/Command.h"
#include "progression/prestige/PrestigeManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

using Schedule = UserEventManager::Schedule;

// Enter, Leave, End, Payout and Print all come through here first, so a game without an event
// config fails with one clear message.
UserEventManager& Events() {
    UserEventManager& events = UserEventManager::instance();
    if (!events.config())
        throw PlaytestError("the game has no live events");
    return events;
}

// A timestamp of zero or below stands for no date and is printed as "never".
std::string Date(int timestamp) {
    return timestamp > 0 ? DateTime{static_cast<double>(timestamp)}.ToString() : "never";
}

// The role is only a label for the line. An empty schedule is normal, for instance when nothing is
// owed, and is printed as "none".
void PrintSchedule(Playtest& game, const char* role, const Schedule& schedule) {
    game.out() << role << ": ";
    if (!schedule) {
        game.out() << "none\n";
        return;
    }
    const UserEventManager& events = UserEventManager::instance();
    // The flags are looked up by the schedule's name and not its template's. "owed" comes from the
    // same check that Payout waits on, so it is gone from this line once the payout has succeeded.
    game.out() << schedule->name << " (" << schedule->templateName << ") from " << Date(schedule->GetStartTimestamp())
               << " to " << Date(schedule->GetEndTimestamp()) << ", starts in " << schedule->GetTimeLeftToStart()
               << " s, ends in " << schedule->GetTimeLeftToEnd() << " s, ended " << schedule->GetTimeSinceEnded()
               << " s ago; " << (events.HasEventUserModel(schedule->name) ? "played" : "not played")
               << (events.HasSeenNewEventDialog(schedule->name) ? ", seen" : "")
               << (events.HasNotSeenEndOfEventDialog(schedule->name) ? ", owed" : "") << '\n';
}

// A mode that is not listed reads as "none", both in the printout and in the error of Switch.
const char* ModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Default:
        return "main game";
    case GameMode::UserEvent:
        return "event";
    default:
        return "none";
    }
}

const char* RefreshName(UserEventManager::LastEventLeaderboardRefreshState state) {
    switch (state) {
    case UserEventManager::LastEventLeaderboardRefreshState::Refreshing:
        return "refreshing";
    case UserEventManager::LastEventLeaderboardRefreshState::Completed:
        return "completed";
    default:
        return "none";
    }
}

void Print(Playtest& game) {
    UserEventManager& events = Events();
    game.out() << "mode " << ModeName(GameManager::CurrentMode()) << ", now "
               << Date(TimeManager::instance().GetServerTime()) << ", " << (events.IsReady() ? "ready" : "not ready")
               << ", "
               << (events.IsUnlocked() ? "unlocked" : "locked from level " + std::to_string(events.GetUnlockLevel()))
               << ", badge " << (events.ShouldShowRedDot() ? "on" : "off") << ", refresh "
               << RefreshName(events.lastEventLeaderboardRefreshState) << '\n';
    // The activated event is printed by name only, apart from the schedules below, as it is asked
    // of the manager by its own calls.
    game.out() << "activated: "
               << (events.HasActivatedEvent()
                       ? events.GetActivatedScheduleName() + " (" + events.GetActivatedTemplateName() + ")"
                       : "none")
               << '\n';
    PrintSchedule(game, "eligible", events.GetEligibleScheduleConfig());
    PrintSchedule(game, "upcoming", events.GetNextEventScheduledToStart());
    PrintSchedule(game, "last expired", events.GetLastExpiredScheduleConfig());
    PrintSchedule(game, "last played", events.GetLastPlayedAndExpiredScheduleConfig());
    PrintSchedule(game, "owed", events.GetOwedEndOfEventScheduleConfig());
}

// Runs a mode switch to its end from ordinary code: the routine is started on the GameManager,
// then frames are run until it has finished. Enter and Leave both use it and differ only in the
// routine and the mode they expect.
void Switch(Playtest& game, Routine routine, GameMode expected) {
    bool done = false;
    // The wrapper sets the flag after the inner routine has returned. It takes the routine and the
    // flag as parameters and captures nothing, because a coroutine keeps its parameters in its
    // frame, while captures would die with the temporary lambda.
    GameManager::instance().StartRoutine([](Routine inner, bool& finished) -> Routine {
        co_await std::move(inner);
        finished = true;
    }(std::move(routine), done));
    // Both conditions are needed: the routine may be over while the game is not ready yet, and the
    // game may still report ready before the switch has begun.
    if (!game.WaitUntil([&] { return done && GameManager::IsReady(); }, 120))
        throw PlaytestError("the mode switch did not finish");
    game.Step(2);
    // A routine that finishes has not necessarily changed the mode, so the result is compared with
    // the mode that was asked for.
    if (GameManager::CurrentMode() != expected)
        throw PlaytestError(std::string("the game is still in the ") + ModeName(GameManager::CurrentMode()));
    game.out() << "now in the " << ModeName(expected) << '\n';
}

void Enter(Playtest& game) {
    UserEventManager& events = Events();
    // The checks run from the plainest reason to the narrowest, so that the message names the real
    // obstacle: already inside, nothing running, then locked or not yet open.
    if (GameManager::CurrentMode() == GameMode::UserEvent)
        throw PlaytestError("already in the event " + events.GetActivatedScheduleName());
    const std::string name = events.GetEligibleScheduleName();
    if (name.empty())
        throw PlaytestError("no event is running");
    if (!events.CanActivateEvent(name))
        throw PlaytestError(name + (events.IsUnlocked() ? " cannot be entered yet"
                                                        : " is locked until the total prestige level " +
                                                              std::to_string(events.GetUnlockLevel())));
    Switch(game, GameManager::instance().SwitchModeToUserEvent(name), GameMode::UserEvent);
}

void Leave(Playtest& game) {
    // Called only for its check; the manager it returns is not needed here.
    Events();
    if (GameManager::CurrentMode() != GameMode::UserEvent)
        throw PlaytestError("not in an event");
    // Dialogs of the event are closed while its mode is still the current one, before the switch
    // starts.
    ViewManager::instance().CloseAllDialogs();
    Switch(game, GameManager::instance().SwitchModeToDefault(), GameMode::Default);
}

void End(Playtest& game) {
    UserEventManager& events = Events();
    // The activated event takes precedence over the eligible one, so from within an event the
    // clock moves to the end of that very event.
    Schedule schedule = events.HasActivatedEvent() ? events.activatedSchedule() : events.GetEligibleScheduleConfig();
    if (!schedule)
        throw PlaytestError("no event is running");
    // One second more than is left, so that the clock stands past the end and not on it: with 90 s
    // left it moves 91 s.
    const int seconds = schedule->GetTimeLeftToEnd() + 1;
    game.Away(seconds);
    game.Step(2);
    game.out() << "moved " << seconds << " s on, past the end of " << schedule->name << '\n';
}

// Works in a fixed order: leave an event that is over, find the owed one, clear away older
// results, let a due season change happen, wait for the payment and print it. Each step removes
// something that would hold up the next, so the order must stay.
void Payout(Playtest& game) {
    UserEventManager& events = Events();
    if (GameManager::CurrentMode() == GameMode::UserEvent) {
        // Only time still left on the activated schedule stops the payout. With no schedule at
        // hand the event counts as over and is left.
        if (events.activatedSchedule() && events.activatedSchedule()->GetTimeLeftToEnd() > 0)
            throw PlaytestError("the event is still running: \"event end\" first");
        Leave(game);
    }
    // Kept for the whole function, so the wait and the messages refer to this event even if the
    // manager moves on to another owed one meanwhile.
    const Schedule owed = events.GetOwedEndOfEventScheduleConfig();
    if (!owed) {
        game.out() << "nothing is owed\n";
        return;
    }
    // The list may be null, which counts as no entries.
    const auto logs = [] {
        const auto* list = UserManager::instance().GetGameLogsByType(GameLogType::EVENT, GameMode::Default);
        return list ? list->size() : size_t{0};
    };
    // Taken before the steps that may pay, so that a longer log later shows that an entry was
    // added. If it grows from 3 to 4, the last message is printed; if not, the event's name is.
    const size_t before = logs();
    // The results of the end before stay until the player closes them, and the next end waits for that: they are
    // closed as the player closes them, the tier change's dialog leading to the results.
    for (int closes = 0; events.AreEndOfEventResultsShowing() && closes < 4; ++closes) {
        if (BaseDialog* dialog = ViewManager::instance().activeDialog()) {
            // The class name is printed first, because the dialog may be gone after the click.
            game.out() << "closing " << dialog->className() << '\n';
            dialog->OnCloseButtonClick();
        }
        game.Step(30);
    }
    if (events.AreEndOfEventResultsShowing())
        throw PlaytestError("the results of the end before cannot be closed");
    // A season that is over changes first, and the end is paid into the new one: the player closes what stands in
    // its way, accepts its alert and waits for the town to start again.
    for (int closes = 0; PrestigeManager::instance().IsResetDue() && closes < 8; ++closes) {
        if (BaseDialog* dialog = ViewManager::instance().activeDialog()) {
            game.out() << "closing " << dialog->className() << '\n';
            ViewManager::instance().CloseDialog(dialog);
        }
        game.Step(60);
    }
    // The change may still be under way when the rounds are used up, so it gets more time. Ready
    // is required as well, as the town starts again after the change.
    if (!game.WaitUntil([] { return !PrestigeManager::instance().IsResetDue() && GameManager::IsReady(); }, 30))
        throw PlaytestError("the season that is over does not change");
    // The flow runs from the manager's tick; the leaderboards get their time to answer.
    const bool paid = game.WaitUntil([&] { return !events.HasNotSeenEndOfEventDialog(owed->name); },
                                     UserEventManager::GET_EVENT_LEADERBOARD_TIMEOUT * 2 + 10);
    if (!paid)
        throw PlaytestError("the end of " + owed->name + " was not paid (refresh " +
                            RefreshName(events.lastEventLeaderboardRefreshState) + ")");
    game.Step(30);
    // Fetched anew and not kept from before, as the list may have been null or replaced since. The
    // size is compared before back() is used, so an empty list is never read.
    const auto* list = UserManager::instance().GetGameLogsByType(GameLogType::EVENT, GameMode::Default);
    game.out() << "paid " << (list && list->size() > before ? list->back()->msg : owed->name) << '\n';
    // There may be no results to show, in which case only the "paid" line is printed.
    if (const auto& results = events.lastEventResults()) {
        game.out() << "place " << results->leaderboardPosition << ", tier " << results->leaderboardTier << ", rewards ";
        // The index serves to put a comma before each reward but the first.
        for (size_t index = 0; index < results->leaderboardRewards.size(); ++index)
            game.out() << (index ? ", " : "") << results->leaderboardRewards[index]->Summarize();
        game.out() << (results->leaderboardRewards.empty() ? "none" : "") << "; " << results->eventResourceAmount << " "
                   << (results->convertedResourceName.empty() ? "nothing" : results->convertedResourceName)
                   << " became " << results->convertedResourceAmount << '\n';
    }
    // Names the dialog left open, since the script has to deal with it before it goes on.
    if (const BaseDialog* dialog = ViewManager::instance().activeDialog())
        game.out() << "showing " << dialog->className() << '\n';
}

const Command EVENT("event [enter|leave|end|payout]",
                    "prints the live events: the mode, the eligible, upcoming, last expired, last played and owed "
                    "events with their times and flags, and the activated one; \"enter\" switches to the running "
                    "event, \"leave\" back to the main game, \"end\" moves the clock to one second past the end of "
                    "the running or eligible event, \"payout\" leaves an event that is over, closes the results of "
                    "the end before as the player would, and runs the end of the oldest owed event to its dialogs",
                    [](Playtest& game, const Arguments& arguments) {
                        if (arguments.count() == 0)
                            return Print(game);
                        const std::string& verb = arguments.Word(0);
                        // Command::Run lets at most one argument through, so what falls past these
                        // tests to the usage error is an unknown verb.
                        if (arguments.count() == 1) {
                            if (verb == "enter")
                                return Enter(game);
                            if (verb == "leave")
                                return Leave(game);
                            if (verb == "end")
                                return End(game);
                            if (verb == "payout")
                                return Payout(game);
                        }
                        throw PlaytestError("usage: event [enter|leave|end|payout]");
                    });

} // namespace
