// The world map's side of the first-time map step.
#include "engine/widgets/Button.h"
#include "meta/worldmap/WorldMapCell.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "tutorials/first_time/steps/FTUETutorialMapStep.h"

namespace {

using Step = FTUETutorialMapStep;

// Answers the map step's questions about the world map and switches its reward buttons. Another
// kind of screen is ignored, or answered with false.
class WorldMapTutorialViews final : public Step::Views {
public:
    bool IsMapScreen(const BaseScreen& screen) const override { return screen.As<WorldMapScreen>(); }

    void JoinAnimationComplete(BaseScreen& screen, Step& step) const override {
        if (auto* map = screen.As<WorldMapScreen>()) {
            // The step may join the same screen more than once. Dropping the earlier handler first
            // means that the end of one animation reaches the step once.
            step.StopListening(map->onAnimationCompleteEvent);
            step.Listen(map->onAnimationCompleteEvent,
                        [&step](WorldMapScreen& walked) { step.OnMapScreenAnimationComplete(walked); });
        }
    }

    // False also covers a screen that is not the world map, so it does not prove that a map is
    // ready.
    bool IsRefreshing(const BaseScreen& screen) const override {
        const auto* map = screen.As<WorldMapScreen>();
        return map && map->IsRefreshing();
    }

    void SetCellsClaimable(BaseScreen& screen, bool claimable) const override {
        const auto* map = screen.As<WorldMapScreen>();
        if (!map || !map->cellLayout)
            return;
        for (WorldMapCell* cell : map->cellLayout->GetCells()) {
            WorldMapNode* node = cell ? cell->mapNode.get() : nullptr;
            // A cell without a rewards button is passed over whole, its progress bar button
            // included.
            if (!node || !node->rewardsButton)
                continue;
            // The flag only permits: with true, a cell that has no reward to claim still stays
            // hidden, and with false every button goes. Calling again with true therefore brings
            // back just the rewards that can be claimed at that time.
            const bool shown = claimable && cell->CanClaimReward();
            node->rewardsButton->node().SetActive(shown);
            if (node->progressBarButton)
                node->progressBarButton->node().SetActive(shown);
        }
    }
};

const WorldMapTutorialViews mapViews;
// The assignment is the purpose here; the constant only gives it a place to run at start.
[[maybe_unused]] const bool registered = (Step::views = &mapViews, true);

} // namespace
