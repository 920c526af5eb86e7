// The map's side of the first-time map step.
#include "engine/widgets/Button.h"
#include "meta/worldmap/WorldMapNode.h"
#include "meta/worldmap/WorldMapScreen.h"
#include "tutorials/first_time/steps/FTUETutorialMapStep.h"

namespace {

// Connects the map step with the world map screen, its marker and its cells. Each method casts the
// screen it is given and has a harmless answer for other screens.
class MapTutorialViews final : public FTUETutorialMapStep::Views {
public:
    bool IsMapScreen(const BaseScreen& screen) const override { return screen.As<WorldMapScreen>(); }

    void JoinAnimationComplete(BaseScreen& map, FTUETutorialMapStep& step) const override {
        if (auto* screen = map.As<WorldMapScreen>()) {
            // Joining twice would report one finished animation twice, so the old handler goes
            // first.
            step.StopListening(screen->onAnimationCompleteEvent);
            step.Listen(screen->onAnimationCompleteEvent,
                        [&step](WorldMapScreen& walked) { step.OnMapScreenAnimationComplete(walked); });
        }
    }

    // Tells whether the marker is still going to move, which is when an end of the animation can
    // be expected. Another screen answers false.
    bool WillWalkMarker(const BaseScreen& map) const override {
        const auto* screen = map.As<WorldMapScreen>();
        return screen && screen->WillWalkMarker();
    }

    void SetCellsClaimable(BaseScreen& map, bool claimable) const override {
        const auto* screen = map.As<WorldMapScreen>();
        if (!screen || !screen->cellLayout)
            return;
        for (WorldMapCell* cell : screen->cellLayout->GetCells())
            if (WorldMapNode* node = cell->mapNode) {
                // Both buttons need the step's permission and a reward that is ready. For example,
                // permission with nothing to claim hides them.
                const bool shown = claimable && cell->CanClaimReward();
                BaseBehaviour::SetActive(node->rewardsButton.get(), shown, true);
                BaseBehaviour::SetActive(node->progressBarButton.get(), shown, true);
            }
    }
};

const MapTutorialViews mapViews;
// Sets the step's pointer at program start; the object behind it is never freed while the program
// runs.
[[maybe_unused]] const bool registered = (FTUETutorialMapStep::views = &mapViews, true);

} // namespace
