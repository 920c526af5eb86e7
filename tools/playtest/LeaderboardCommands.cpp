// The leaderboards as the client holds them, and the other players as the embedded backend holds them.
#include <cmath>
#include <ostream>

#include <fmt/core.h>

#include "events/leaderboards/LeaderboardManager.h"
#include "platform/LocalServices.h"
#include "playtest/Command.h"
#include "services/backend/PlayFabManager.h"

namespace {

/// The raw statistic, and what it packs when it is a progression score.
std::string Score(double score) {
    // A packed statistic is primary score times the factor plus tie-break, so the quotient rounded
    // down and the remainder give the parts back. With a factor of 1000, 12034 would show score 12
    // and tie-break 34. Nothing here knows the kind of statistic: any value that reaches the
    // factor is decoded, and smaller ones are printed as they are.
    if (score < ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF)
        return fmt::format("{}", score);
    return fmt::format("{} (score {}, tie-break {})", score,
                       std::floor(score / ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF),
                       std::fmod(score, ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF));
}

// The count in the title includes null rows, which the loop skips, so fewer lines than announced
// can follow. A position of zero or less prints as "-", and the player's own row is found by
// comparing PlayFab ids.
void PrintRows(Playtest& game, const char* title, const LeaderboardEntries& rows) {
    game.out() << title << ": " << rows.size() << " rows\n";
    const std::string& me = PlayFabManager::instance().playFabId();
    for (const auto& row : rows)
        if (row)
            game.out() << "  " << (row->position > 0 ? std::to_string(row->position) : "-") << ". "
                       << LeaderboardManager::GetLeaderboardDisplayName(*row) << " [" << row->playFabId << "] "
                       << Score(row->score) << (row->playFabId == me ? "  <- player" : "") << '\n';
}

void PrintModel(Playtest& game, const std::string& name) {
    LeaderboardManager& client = LeaderboardManager::instance();
    // The client may hold no model for this name. That is printed and not thrown, because the
    // counts of unsent and unconfirmed values below come from the client itself and are still
    // worth showing.
    const auto model = client.GetLeaderboardModel(name);
    if (!model) {
        game.out() << "nothing is held for " << name << '\n';
    } else {
        game.out() << "leaderboard " << name << '\n';
        PrintRows(game, "global", model->globalEntries);
        PrintRows(game, "around the player", model->aroundPlayerEntries);
        PrintRows(game, "top tier", model->topTierEntries);
        game.out() << "player: "
                   << (model->currentUserEntry ? std::to_string(model->currentUserEntry->position) : "not found");
        // Tier, rank and group size are read only when the model has a tier record.
        if (model->playerLeaderboardTier)
            game.out() << ", tier " << model->GetPlayerLeaderboardTier() << ", rank "
                       << model->GetPlayerLeaderboardRank() << " of " << model->GetPlayerLeaderboardSize();
        game.out() << '\n';
    }
    // Counts the updates for this statistic in either collection; a missing collection counts as
    // zero. Several updates of the same statistic count separately, so two queued values give 2.
    const auto pending = [&](const auto& updates) {
        int count = 0;
        if (updates)
            for (const BaseStatisticUpdate& update : *updates)
                count += update.StatisticName == name;
        return count;
    };
    game.out() << "values to send: " << pending(client.statisticUpdateQueue())
               << ", unconfirmed: " << pending(client.pendingStatisticUpdates()) << '\n';
}

void PrintRivals(Playtest& game, const std::string& statistic, std::optional<int> tier) {
    LocalBackend& backend = Service<LocalServices>().backend;
    // Having no rivals does not end the command, since the ranking can still hold the player.
    if (!backend.rivalSeed)
        game.out() << "the backend has no rivals\n";
    const Rivals rivals = backend.MakeRivals();
    const std::vector<LeaderboardEntry> rows = backend.GetRanking(statistic, tier);
    game.out() << statistic << (tier ? fmt::format(", tier {}", *tier) : std::string()) << ": " << rows.size()
               << " players in " << rivals.tierCount() << " tiers\n";
    const std::string& me = PlayFabManager::instance().playFabId();
    for (const LeaderboardEntry& row : rows) {
        // The ranking rows carry no tier, so it is looked up among the rivals by id. It stays -1
        // for a row that matches none of them, such as the player's, and the tier is then left
        // out.
        int rivalTier = -1;
        for (const Rivals::Player& player : rivals.players())
            if (player.playFabId == row.PlayFabId)
                rivalTier = player.tier;
        // Positions from the backend start at 0, hence the 1 added here: the first row prints as
        // "1.". The client's rows in PrintRows() are printed without this shift.
        game.out() << "  " << row.Position + 1 << ". \"" << row.DisplayName << "\" [" << row.PlayFabId << "] "
                   << Score(row.StatValue) << (rivalTier >= 0 ? fmt::format(", tier {}", rivalTier) : std::string())
                   << (row.PlayFabId == me ? "  <- player" : "") << '\n';
    }
}

const Command LEADERBOARD("leaderboard NAME|rivals STATISTIC [TIER]",
                          "prints the rows that the client holds for a leaderboard, with positions and decoded "
                          "scores, its tier record and its values not yet confirmed; \"rivals\" prints what the "
                          "backend holds for a statistic, rivals and player, in a tier's group when one is given",
                          [](Playtest& game, const Arguments& arguments) {
                              // A single word is taken as a leaderboard's name, even when it is
                              // "rivals"; the backend's listing needs a statistic after it.
                              if (arguments.count() == 1)
                                  return PrintModel(game, arguments.Word(0));
                              // Without TIER an empty optional is passed on, which asks for the
                              // ranking without limiting it to a tier's group.
                              if (arguments.Word(0) == "rivals" && arguments.count() >= 2 && arguments.count() <= 3)
                                  return PrintRivals(game, arguments.Word(1),
                                                     arguments.count() == 3
                                                         ? std::optional(static_cast<int>(arguments.Amount(2)))
                                                         : std::nullopt);
                              throw PlaytestError("usage: leaderboard NAME|rivals STATISTIC [TIER]");
                          });

} // namespace
