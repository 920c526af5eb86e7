// The live events' leaderboards: the rank-up to a higher league and down to a lower one, just past the swap.
#include "engine/assets/AssetSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "events/leaderboards/views/LeaderboardTierRankup.h"
#include "playtest/gallery/Gallery.h"
#include "ui/core/CanvasPanel.h"
#include "ui/core/ViewManager.h"

namespace {

/// Over the board, as the dialog at the end of an event holds it.
constexpr const char* SHEET = R"({ "name": "LeaderboardTierRankupSheet", "style": "Dim",
  "Canvas": { "sortingLayer": "UI - Dialog" },
  "children": [ { "template": "LeaderboardTierRankup" } ] })";

Ref<Node> rankup;

void ShowRankup(Playtest& game, int previous, int current) {
    Service<Assets>().AddSource(
        std::make_shared<MemorySource>(MemorySource::Files{{"views/LeaderboardTierRankupSheet.json", SHEET}}));
    rankup = Template::Find("LeaderboardTierRankupSheet").Instantiate(&ViewManager::instance().canvasPanel()->node());
    auto* view = rankup ? rankup->GetComponentInChildren<LeaderboardTierRankup>() : nullptr;
    if (!view)
        throw PlaytestError("the rank-up did not show");
    view->Populate(previous, current);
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
