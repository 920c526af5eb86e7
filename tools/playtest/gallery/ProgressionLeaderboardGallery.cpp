// The crown leaderboard: the players with the player among the best, the reward tiers, and a player far behind,
// whose rows come after a gap. Rivals' names hold markup, Chinese, or nothing at all.
#include "engine/widgets/PageScroller.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/ProgressionLeaderboardDialog.h"
#include "playtest/gallery/Gallery.h"
#include "services/backend/PlayFabManager.h"

namespace {

struct Row {
    const char* id;
    const char* name;
    double tokens;
};

/// The best ten, ties included; the player takes the place `playerIndex` when it is below ten. The names are as
/// players type them: one tries a tag of its own, which shows as typed, and two are blank, which the game names.
constexpr Row TOP_ROWS[] = {
    {"A1B2C3D4E5", "Matilda Thorne", 412}, {"F6G7H8I9J0", "<b>Wren</b>", 398},       {"K1L2M3N4O5", "", 371},
    {"P6Q7R8S9T0", "林小雨", 355},         {"U1V2W3X4Y5", "Osric Fairweather", 355}, {"Z6A7B8C9D0", "  ", 340},
    {"E1F2G3H4I5", "Al & Bo", 322},        {"J6K7L8M9N0", "王大明 Wang", 301},       {"O1P2Q3R4S5", "Percival", 288},
    {"T6U7V8W9X0", "Hazel Brook", 270}};

std::shared_ptr<LeaderboardEntryModel> Entry(const std::string& id, const std::string& name, int index, double tokens) {
    auto entry = std::make_shared<LeaderboardEntryModel>();
    entry->Sanitize(id, name, index, tokens * ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF);
    return entry;
}

/// The two rivals just above the player go by names of their own; those below have none, so the game names them.
const char* NeighbourName(int offset) {
    return offset == -2 ? "Bertram" : offset == -1 ? "Ysolde Marsh" : "";
}

/// Fills the client's cache of the leaderboard, so that the dialog shows it as it stands and asks for nothing.
void FillRows(int playerPosition, double playerTokens) {
    const std::string name = ProgressionLeaderboardManager::instance().GetLeaderboardName(true, true);
    const auto model = LeaderboardManager::instance().GetLeaderboardModel(name, true);
    const std::string playerId = PlayFabManager::instance().playFabId();
    LeaderboardEntries top;
    int index = 0;
    for (const Row& row : TOP_ROWS) {
        if (index == playerPosition - 1)
            top.push_back(Entry(playerId, "", index++, playerTokens));
        if (index < 10)
            top.push_back(Entry(row.id, row.name, index++, row.tokens));
    }
    LeaderboardEntries around;
    if (playerPosition > 10) {
        for (int offset = -2; offset <= 2; ++offset) {
            const int at = playerPosition - 1 + offset;
            around.push_back(offset == 0 ? Entry(playerId, "", at, playerTokens)
                                         : Entry(fmt::format("R{}X{:04}", offset + 3, at), NeighbourName(offset), at,
                                                 playerTokens - offset));
        }
    } else {
        around.push_back(Entry(playerId, "", playerPosition - 1, playerTokens));
    }
    model->SetGlobalEntries(top);
    model->SetAroundPlayerEntries(around);
}

void ClearRows(Playtest&) {
    const std::string name = ProgressionLeaderboardManager::instance().GetLeaderboardName(true, true);
    if (const auto model = LeaderboardManager::instance().GetLeaderboardModel(name)) {
        model->globalEntries.clear();
        model->aroundPlayerEntries.clear();
        model->currentUserEntry = nullptr;
    }
}

const GalleryEntry LIST(
    "ProgressionLeaderboardDialog",
    [](Playtest& game) {
        FillRows(4, 360);
        DialogHelper::DisplayProgressionLeaderboardDialog(false);
        game.Wait(1);
    },
    ClearRows);

const GalleryEntry TIERS(
    "ProgressionLeaderboardDialog_Rewards",
    [](Playtest& game) {
        FillRows(2, 400);
        if (auto* dialog = DialogHelper::DisplayProgressionLeaderboardDialog(false); dialog && dialog->pageScroller) {
            dialog->pageScroller->JumpToPage(ProgressionLeaderboardDialog::REWARDS_PAGE);
            dialog->OnPageChangeEnd(ProgressionLeaderboardDialog::REWARDS_PAGE);
        }
        game.Wait(1);
    },
    ClearRows);

const GalleryEntry FAR_BEHIND(
    "ProgressionLeaderboardDialog_FarBehind",
    [](Playtest& game) {
        FillRows(1234, 42);
        DialogHelper::DisplayProgressionLeaderboardDialog(false);
        game.Wait(1);
    },
    ClearRows);

} // namespace
