#pragma once

#include "engine/core/Event.h"
#include "tutorials/first_time/FTUETutorialStep.h"

class BaseScreen;
class GameboardBottomPanel;
class HomebaseScreen;

class FTUETutorialHomebaseStepConfig : public FTUETutorialStepConfig {
public:
    // The messages up to each number are spoken in that phase: off the homebase, on it, in the item widget, after
    // the widget closed; the rest once the share button was tapped.
    int preHomebaseNarratorSteps = 0;
    int postScreenLoadedNarratorSteps = 0;
    int postWidgetLoadedNarratorSteps = 0;
    int pretShareScreenNarratorSteps = 0;
    /// The "CityCoin" the player holds at least once the homebase opens during the step.
    double initCityCoinsGrant = 0;
    /// The slot that the homebase highlights.
    std::string slotIdToHighligth;
    /// The item that the item widget scrolls to; its other cells are disabled.
    std::string itemToSelect;
};

/// Leads onto the homebase, hands the player enough "CityCoin" for one item, has them place it in the highlighted
/// slot and then share the picture.
class FTUETutorialHomebaseStep : public FTUETutorialStep {
public:
    using TutorialHomebaseDelegate = Event<const FTUETutorialHomebaseStepConfig&>;
    /// The homebase screen highlights `slotIdToHighligth`.
    static inline TutorialHomebaseDelegate ViewingHomebaseEvent;
    /// The item widget scrolls to `itemToSelect` and disables its other cells.
    static inline TutorialHomebaseDelegate ViewingHomebaseWidgetEvent;

    Routine Initialize() override;
    void CompleteCurrentStep() override;

    void OnScreenLoaded(BaseScreen& screen);
    void OnScreenUnloaded();
    void OnWidgetLoaded();
    void OnWidgetUnloaded();
    void OnShareButtonTouch();
    /// Brings "CityCoin" up to `initCityCoinsGrant`; what the player holds beyond it stays.
    void GrantCityCoins() const;
    /// The bottom bar and the widget's close button follow value; the homebase's top panel and share button their own.
    void SetButtons(bool value, bool topPanel, bool share);
    GameboardBottomPanel* GetNavigationBar() const;

    /// None when the step was configured with another class.
    const FTUETutorialHomebaseStepConfig* homebaseStepConfig = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

private:
    mutable Ref<GameboardBottomPanel> m_bottomPanel;
    Ref<HomebaseScreen> m_homebaseScreen;
    bool m_viewingHomebase = false;
    bool m_viewingHomebaseWiget = false;
    bool m_viewingHomebaseShareScreen = false;
    bool m_shareButtonTapped = false;
};
