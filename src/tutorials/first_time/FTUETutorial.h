#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class BaseScreen;

class FTUETutorialConfig : public TutorialConfig {
public:
    /// In the order in which they are taken.
    std::vector<std::string> stepTutorialNames;
};

/// Base of the first-time tutorials: leads through a list of steps, keeps their hands on the screen and reports the
/// progress to analytics. A subclass says when it is finished.
class FTUETutorial : public PointerGuidedNarratorTutorial {
public:
    // Outside these fractions of the screen's height, a hand gives way to one at the edge.
    static constexpr float SCROLL_POINTER_GAMEBOARD_MIN_PERCENTAGE = 0.03f;
    static constexpr float SCROLL_POINTER_GAMEBOARD_MAX_PERCENTAGE = 0.99f;
    static constexpr float SHOP_POINTER_UPPER_PADDING = 750;
    // A tap on the edge hand scrolls the board to this fraction of its height, in so many seconds.
    static constexpr float POINTER_CLICK_NORMALIZED_SCROLL_POSITION = 0.12f;
    static constexpr float DEFAULT_SCROLL_ANIMATION_TIME = 0.33f;
    static constexpr float SCROLL_POWER = 0.5f;

    Routine Initialize() override;
    /// Those that the player works on now.
    std::vector<FTUETutorialStep*> activeSteps() const;
    /// How many quests the top bar shows.
    virtual int GetQuestCellLimit() const { return 1; }

    // For the steps.
    virtual void OnNarratorStepComplete(FTUETutorialStep& step, int narratorStep);
    void TrackTutorialStep(const std::string& trackingStep) const;
    void RefreshQuests() const;
    void ForceRefreshPointer();

protected:
    virtual void ActivateStep(FTUETutorialStep& step);
    /// Hears of every other tutorial that finishes.
    virtual void OnFinishTutorial(BaseTutorial& tutorial);
    virtual void FinishTutorial() { OnFinished(true); }
    void OnDestroy() override;

private:
    bool CheckCanInitialize() const override { return true; }
    void ActivateNextStep();
    void AddActiveStep(FTUETutorialStep& step);

    // The hands: FTUETutorialPointers.cpp
    void JoinViewEvents();
    void RefreshNavPointer() override;
    void RefreshEdgePointer(FTUETutorialStep& step);
    void PlaceEdgePointers();
    float GetScrollPointerMinPercentage() const;
    float GetScrollPointerMaxPercentage() const;
    void OnEdgePointerClick();
    /// Scrolls the shop to the category of each active step's item.
    void MoveShopToItems() const;
    Routine ScrollBoard(Ref<ScrollView> board);
    void OnScreenLoaded(BaseScreen& screen);

    std::vector<Ref<FTUETutorialStep>> m_activeSteps;
    /// The board, while the player's scrolling of it is switched off.
    Ref<ScrollView> m_heldScrollView;
};
