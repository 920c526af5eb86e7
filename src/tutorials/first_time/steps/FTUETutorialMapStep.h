#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class BaseScreen;
class GameboardBottomPanel;

class FTUETutorialMapStepConfig : public FTUETutorialStepConfig {
public:
    /// Messages 1 to this number are spoken before the map opens; the last waits for its opening walk.
    int preMapNarratorSteps = 0;
    /// Read with the rest; nothing uses it.
    int postAnimationNarratorSteps = 0;
};

/// Leads through the bottom bar onto the world map, keeps its rewards out of reach while the marker walks, and ends
/// at its last message, which waits for the walk to end (or for the map to say there was none).
class FTUETutorialMapStep : public FTUETutorialStep {
public:
    /// What the step needs of the world map's screen, which the map provides (it lies in a later folder).
    class Views {
    public:
        virtual ~Views() = default;
        virtual bool IsMapScreen(const BaseScreen& screen) const = 0;
        /// The step hears the end of each walk of the player's marker, until either dies.
        virtual void JoinAnimationComplete(BaseScreen& map, FTUETutorialMapStep& step) const = 0;
        /// Whether the refresh that follows the screen's load will walk the marker: the player rose since the map's
        /// last visit, and the map has a cell for the level it last showed, an active cell and a marker.
        virtual bool WillWalkMarker(const BaseScreen& map) const = 0;
        /// Shows the reward buttons of each cell's node where claimable holds and the cell can claim; hides them
        /// otherwise.
        virtual void SetCellsClaimable(BaseScreen& map, bool claimable) const = 0;
    };
    /// Set by the map; none leaves the step speaking all but its last message.
    static inline const Views* views = nullptr;

    Routine Initialize() override;
    void CompleteCurrentStep() override;
    std::string GetCanvasSortingString() const override;

    void OnScreenLoaded(BaseScreen& screen);
    void OnMapScreenAnimationComplete(BaseScreen& screen);
    /// Shows each cell's reward buttons where claimable holds and the cell can claim; hides them otherwise.
    void SetMapCellsClaimable(bool claimable);
    GameboardBottomPanel* GetNavigationBar() const;

    /// None when the step was configured with another class.
    const FTUETutorialMapStepConfig* mapStepConfig = nullptr;

protected:
    void OnCreate() override;
    void OnNarratorDialogClose() override;
    void OnDestroy() override;
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

private:
    mutable Ref<GameboardBottomPanel> m_bottomPanel;
    mutable bool m_viewingMap = false;
    Ref<BaseScreen> m_mapScreen;
    bool m_hasFinishedAnimation = false;
};
