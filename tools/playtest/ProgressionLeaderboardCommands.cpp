// The progression leaderboard of the mode that is played: what the game knows of the player's place on it.
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "playtest/Command.h"

namespace {

void PrintState(Playtest& game) {
    const ProgressionLeaderboardManager& leaderboard = ProgressionLeaderboardManager::instance();
    std::ostream& out = game.out();
    // The tier line further down dereferences the config, so a mode without one has to leave
    // before it. A refresh in such a mode still sends its request first, since this check comes
    // after the wait.
    if (!leaderboard.config()) {
        out << "no progression leaderboard in this mode\n";
        return;
    }
    out << "name " << leaderboard.GetLeaderboardName(true, true) << '\n';
    out << "enabled " << (leaderboard.IsEnabled() ? "yes" : "no") << ", unlocked "
        << (leaderboard.IsUnlocked() ? "yes" : "no") << " (from level " << leaderboard.GetUnlockLevel() << ")\n";
    out << "score " << leaderboard.GetCurrentScore() << '\n';
    out << "position " << leaderboard.GetCurrentPosition() << ", last " << leaderboard.GetLastPosition() << '\n';
    out << "tier " << leaderboard.GetCurrentTier() << " of " << leaderboard.config()->GetMaxTier()
        << (leaderboard.hasTierRewards() ? ", with rewards" : ", without rewards") << '\n';
    out << "waiting " << (leaderboard.isWaitingForLatestPosition() ? "yes" : "no")
        << (leaderboard.latestPositionRequestFailed() ? ", last request failed" : "") << '\n';
    // The addition binds tighter than the shift, so an index of 2 prints 3, and an index of -1
    // would print 0.
    out << "global tiers " << leaderboard.GetLeaderboardTopTierIndex() + 1 << '\n';
}

const Command PROGRESSION(
    Command::Verb{}, "leaderboard progression [refresh|open]",
    "prints the progression leaderboard of the mode: its name, the score, the position, the tier and whether an "
    "answer is awaited; \"refresh\" asks for the position and waits for the answer, \"open\" opens its dialog",
    [](Playtest& game, const Arguments& arguments) {
        // An empty verb stands for a call without arguments: it passes both branches below and
        // goes straight to the printing.
        const std::string verb = arguments.count() > 0 ? arguments.Word(0) : "";
        ProgressionLeaderboardManager& leaderboard = ProgressionLeaderboardManager::instance();
        if (verb == "open") {
            // Opening ends the command without printing the state; a dialog that is not displayed
            // becomes an error, so a script stops here.
            if (!DialogHelper::DisplayProgressionLeaderboardDialog(true))
                throw PlaytestError("the progression leaderboard did not open");
            game.Wait(1);
            return;
        }
        if (verb == "refresh") {
            leaderboard.GetLeaderboardPosition(0);
            // The wait looks at the waiting flag alone. A request that ends in failure therefore
            // does not throw here, but shows as "last request failed" in the printed state; only
            // an answer still awaited when the time is up is an error.
            if (!game.WaitUntil([&] { return !leaderboard.isWaitingForLatestPosition(); }, 40))
                throw PlaytestError("no answer came");
        } else if (!verb.empty()) {
            throw PlaytestError("leaderboard progression takes refresh or open");
        }
        PrintState(game);
    });

} // namespace
