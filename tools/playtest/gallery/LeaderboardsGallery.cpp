// The live events' leaderboards: the tiered dialog on each of its pages, a player outside the top rows, an empty list,
// and the rank-up up and down. Rivals' names hold markup, Chinese, or nothing at all, and show as they stand.
#include "engine/scene/Template.h"
#include "engine/widgets/PageScroller.h"
#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/LeaderboardTierRankup.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "playtest/gallery/Gallery.h"
#include "services/backend/PlayFabManager.h"
#include "ui/core/CanvasPanel.h"

namespace {

struct Rival {
    const char* id;
    const char* name;
};

constexpr Rival RIVALS[] = {{"B7C1D9E2F0", "Maud Ashgrove"},
                            {"C3D5E7F9A1", "<b>Bold</b> & <color=#ff0000>Co</color>"},
                            {"D2E4F6A8B0", ""},
                            {"E9F1A3B5C7", "林小雨"},
                            {"F8A0B2C4D6", "Tobias Wren"},
                            {"A6B8C0D2E4", "<sprite name=\"Icon_Star\"> Star"},
                            {"A1C3E5F7B9", "王大明 Wang"},
                            {"B2D4F6A8C0", "Hilda"}};

std::shared_ptr<LeaderboardEntryModel> Entry(const std::string& id, const std::string& name, int index) {
    auto entry = std::make_shared<LeaderboardEntryModel>();
    entry->Sanitize(id, name, index, 1000.0 - index * 7);
    return entry;
}

/// The rivals at the top, and the player among them or at `playerPosition` below them.
LeaderboardEntries Rows(int playerPosition) {
    const std::string player = PlayFabManager::instance().playFabId();
    LeaderboardEntries rows;
    int index = 0;
    for (const Rival& rival : RIVALS) {
        if (index == playerPosition - 1)
            rows.push_back(Entry(player, "", index++));
        rows.push_back(Entry(rival.id, rival.name, index++));
    }
    return rows;
}

std::shared_ptr<LeaderboardModel> TierModel() {
    std::shared_ptr<LeaderboardModel> model;
    ProgressionLeaderboardHelper::TryGetTieredLeaderboardModel(model);
    if (model)
        return model;
    const auto schedule = ProgressionLeaderboardHelper::GetUserEventScheduleConfigForTierRequest();
    if (!schedule)
        throw PlaytestError("the gallery shows the tiered leaderboard once an event is scheduled");
    return LeaderboardManager::instance().GetLeaderboardModel(schedule->GetProgressionLeaderboardName(true), true);
}

/// Fills the client's cache of the ended event's leaderboards, the player in `tier` at `playerPosition`.
void Fill(int tier, int playerPosition, bool empty = false) {
    const auto model = TierModel();
    model->SetPlayerLeaderboardTier(tier);
    model->SetPlayerLeaderboardRank(playerPosition - 1);
    model->SetPlayerLeaderboardSize(240);
    const ProgressionLeaderboardManager& leaderboards = ProgressionLeaderboardManager::instance();
    const auto key = leaderboards.GetTieredLeaderboardNameKey(model->name, leaderboards.GetLeaderboardTopTierIndex());
    if (key)
        LeaderboardManager::instance()
            .GetLeaderboardModel(*key, true)
            ->SetTopTierEntries(empty ? LeaderboardEntries() : Rows(playerPosition));
}

void Open(Playtest& game, int page) {
    TieredLeaderboardDialog* dialog = DialogHelper::DisplayTieredLeaderboardDialog(false);
    if (!dialog)
        throw PlaytestError("the tiered leaderboard did not open");
    game.Wait(1);
    if (page > 0 && dialog->pageScroller)
        dialog->pageScroller->JumpToPage(page);
    dialog->OnPageChangeEnd(page);
    game.Wait(1);
}

const GalleryEntry REWARDS("TieredLeaderboardDialog", [](Playtest& game) {
    Fill(2, 3);
    Open(game, 0);
});

const GalleryEntry TOP_TIER("TieredLeaderboardDialog_TopTier", [](Playtest& game) {
    Fill(2, 3);
    Open(game, 1);
});

const GalleryEntry FAR_BEHIND("TieredLeaderboardDialog_FarBehind", [](Playtest& game) {
    Fill(0, 9);
    Open(game, 1);
});

const GalleryEntry EMPTY("TieredLeaderboardDialog_Empty", [](Playtest& game) {
    Fill(-1, 0, true);
    Open(game, 1);
});

Ref<Node> rankup;

void ShowRankup(Playtest& game, int previous, int current) {
    rankup = Template::Find("LeaderboardTierRankup").Instantiate(&ViewManager::instance().canvasPanel()->node());
    if (!rankup)
        throw PlaytestError("the rank-up did not show");
    rankup->GetComponent<LeaderboardTierRankup>()->Populate(previous, current);
    // Just past the swap, while the burst flies.
    game.Wait(1.3);
}

void TakeRankupDown(Playtest& game) {
    if (rankup)
        rankup->Destroy();
    game.Wait(1);
}

const GalleryEntry RANK_UP("LeaderboardTierRankup_Up", [](Playtest& game) { ShowRankup(game, 2, 3); }, TakeRankupDown);
const GalleryEntry
    RANK_DOWN("LeaderboardTierRankup_Down", [](Playtest& game) { ShowRankup(game, 3, 2); }, TakeRankupDown);

} // namespace
