// The live events' leaderboards: the tiered leaderboard of the last event on its rewards page and on its top league,
// whose rivals' names hold markup, Chinese or nothing and show as they stand; and the rank-up to a higher league and
// down to a lower one, just past the swap, in the dialog that shows it.
#include "engine/assets/AssetSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/Toggle.h"
#include "events/UserEventManager.h"
#include "events/UserEventScheduleConfig.h"
#include "events/leaderboards/LeaderboardManager.h"
#include "events/leaderboards/LeaderboardScores.h"
#include "events/leaderboards/ProgressionLeaderboardHelper.h"
#include "events/leaderboards/ProgressionLeaderboardManager.h"
#include "events/leaderboards/views/LeaderboardTierRankup.h"
#include "events/leaderboards/views/TieredLeaderboardDialog.h"
#include "events/leaderboards/views/TieredLeaderboardTierCell.h"
#include "events/leaderboards/views/TieredRewardsPage.h"
#include "events/views/UserEventCompletedTierUpdateDialog.h"
#include "playtest/gallery/Gallery.h"
#include "services/backend/PlayFabManager.h"
#include "ui/core/CanvasPanel.h"
#include "ui/core/ViewManager.h"

namespace {

struct Rival {
    const char* id;
    const char* name;
};

constexpr Rival RIVALS[] = {{"B7C1D9E2F0", "Maud Ashgrove"},
                            {"C3D5E7F9A1", "<b>Bold</b> & Co"},
                            {"D2E4F6A8B0", ""},
                            {"E9F1A3B5C7", "林小雨"},
                            {"F8A0B2C4D6", "Tobias Wren"},
                            {"A6B8C0D2E4", "<sprite name=\"Icon_Star\"> Star"},
                            {"A1C3E5F7B9", "王大明 Wang"},
                            {"B2D4F6A8C0", "Hilda"}};

/// The top league's rows: the player, in the middle league, is not among them.
LeaderboardEntries Rivals() {
    LeaderboardEntries rows;
    int index = 0;
    for (const Rival& rival : RIVALS) {
        // The best two, a gap, and the rows around the player further down.
        if (index == 2)
            rows.push_back(std::make_shared<LeaderboardEntryModel>());
        const int at = index < 2 ? index : index + 36;
        auto entry = std::make_shared<LeaderboardEntryModel>();
        entry->Sanitize(rival.id, rival.name, at, (1000.0 - at * 7) * ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF);
        rows.push_back(entry);
        ++index;
    }
    return rows;
}

/// The player in the middle league, fifth of a group of 240.
void PlaceThePlayer(LeaderboardModel& model) {
    model.SetPlayerLeaderboardTier(2);
    model.SetPlayerLeaderboardRank(4);
    model.SetPlayerLeaderboardSize(240);
}

/// The tiered leaderboard of the last event as the client holds it, the player in the middle league.
void OpenTiered(Playtest& game, int page) {
    // From the main game the rewards page reads the standing on the last event's leaderboard, of which the backend
    // tells a few seconds after the start: of a player who did not play it. Once it has, the player is put in the
    // middle of it too.
    if (const auto last = UserEventManager::instance().GetLastExpiredScheduleConfig()) {
        const auto lastModel =
            LeaderboardManager::instance().GetLeaderboardModel(last->GetProgressionLeaderboardName(true), true);
        PlaceThePlayer(*lastModel);
        game.WaitUntil([&] { return lastModel->GetPlayerLeaderboardSize() != 240; }, 6);
        PlaceThePlayer(*lastModel);
    }
    std::shared_ptr<LeaderboardModel> model;
    ProgressionLeaderboardHelper::TryGetTieredLeaderboardModel(model);
    if (!model)
        model = std::make_shared<LeaderboardModel>();
    PlaceThePlayer(*model);
    // The place the rewards page names beside the league's percentage: fifth, as in the league.
    const ProgressionLeaderboardManager& leaderboards = ProgressionLeaderboardManager::instance();
    if (const std::string name = leaderboards.GetLeaderboardName(true, true); !name.empty()) {
        auto own = std::make_shared<LeaderboardEntryModel>();
        own->Sanitize(PlayFabManager::instance().playFabId(), "", 4,
                      972 * ProgressionLeaderboardScore::PRIMARY_SCORE_BUFF);
        LeaderboardManager::instance().GetLeaderboardModel(name, true)->SetAroundPlayerEntries(LeaderboardEntries{own});
    }
    if (const auto key =
            leaderboards.GetTieredLeaderboardNameKey(model->name, leaderboards.GetLeaderboardTopTierIndex()))
        if (const auto top = LeaderboardManager::instance().GetLeaderboardModel(*key, true))
            top->SetTopTierEntries(Rivals());
    TieredLeaderboardDialog* dialog = ViewManager::instance().StackDialog<TieredLeaderboardDialog>(false);
    if (!dialog)
        throw PlaytestError("the tiered leaderboard did not open");
    dialog->Populate({model});
    game.Wait(1);
    if (page > 0 && dialog->pageScroller) {
        dialog->pageScroller->GoToPage(page);
        game.Wait(1.5);
    }
}

const GalleryEntry TIERED("TieredLeaderboardDialog", [](Playtest& game) { OpenTiered(game, 0); });

// A league opened to the rewards of its places.
const GalleryEntry SUB_TIERS("TieredLeaderboardDialog_Places", [](Playtest& game) {
    OpenTiered(game, 0);
    for (TieredLeaderboardTierCell* cell : game.scene().root().GetComponentsInChildren<TieredLeaderboardTierCell>())
        if (cell->headerToggle && cell->headerToggle->interactable) {
            cell->headerToggle->SetIsOn(true);
            break;
        }
    game.Wait(1);
});
const GalleryEntry TOP_LEAGUE("TieredLeaderboardDialog_TopLeague", [](Playtest& game) { OpenTiered(game, 1); });

/// In the dialog at the end of a festival that holds it, just past the swap while the burst flies: the words of the
/// league reached are in, the button comes once the tiers stand still. The ranks are those that move the player so.
void ShowRankup(Playtest& game, int previous, int rank) {
    auto options = std::make_shared<UserEventCompletedTierUpdateDialog::Options>();
    options->previousTier = previous;
    options->rank = rank;
    options->size = 60;
    options->currentTier = ProgressionLeaderboardManager::instance().GetLeaderboardTierForRank(rank, options->size);
    if (!DialogHelper::DisplayUserEventCompletedTierUpdateDialog(options))
        throw PlaytestError("the change of league did not show");
    game.Wait(1.3);
    if (!game.scene().FindComponent<LeaderboardTierRankup>())
        throw PlaytestError("the rank-up did not show");
}

const GalleryEntry RANK_UP("LeaderboardTierRankup_Up", [](Playtest& game) { ShowRankup(game, 2, 3); });
const GalleryEntry RANK_DOWN("LeaderboardTierRankup_Down", [](Playtest& game) { ShowRankup(game, 2, 29); });

} // namespace
