#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class BaseScreen;
class GameboardBottomPanel;
class WorldMapScreen;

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
    Routine Initialize() override;
    void CompleteCurrentStep() override;
    std::string GetCanvasSortingString() const override;

    void OnScreenLoaded(BaseScreen& screen);
    void OnMapScreenAnimationComplete(WorldMapScreen& screen);
    /// Shows each cell's reward buttons where claimable holds and the cell can claim; hides them otherwise.
    void SetMapCellsClaimable(bool claimable);
    GameboardBottomPanel* GetNavigationBar() const;

    /// None when the step was configured with another class.
    const FTUETutorialMapStepConfig* mapStepConfig = nullptr;
    bool hasFinishedAnimation() const { return m_hasFinishedAnimation; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

private:
    mutable Ref<GameboardBottomPanel> m_bottomPanel;
    mutable bool m_viewingMap = false;
    Ref<WorldMapScreen> m_mapScreen;
    bool m_hasFinishedAnimation = false;
};
