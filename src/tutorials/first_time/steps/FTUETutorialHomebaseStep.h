#pragma once

#include "engine/core/Event.h"
#include "tutorials/first_time/FTUETutorialStep.h"

class BaseScreen;
class GameboardBottomPanel;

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
    /// What the step needs of the homebase, which the homebase provides (it lies in a later folder).
    class Homebase {
    public:
        virtual ~Homebase() = default;
        virtual bool IsHomebaseScreen(const BaseScreen& screen) const = 0;
        /// The step hears the item widget open and close and the share button's taps, until it dies.
        virtual void JoinEvents(FTUETutorialHomebaseStep& step) const = 0;
        /// Whether the saved homebase holds anything of the player's own: more than the free items that the slots'
        /// conditions hand out.
        virtual bool HasProgress() const = 0;
        /// Empties the saved homebase, then gives back the slots whose conditions pass, with their free items.
        virtual void CleanModel() const = 0;
        /// Whether the player can place `itemToSelect` on `slotIdToHighligth` now: owned already, or affordable,
        /// with the slot owned or affordable too.
        virtual bool CanPlaceItem(const FTUETutorialHomebaseStepConfig& config) const = 0;
        /// The item widget's close button and tap-catching background, the top panel and the share button.
        virtual void SetButtons(BaseScreen& homebase, bool closeWidget, bool topPanel, bool share) const = 0;
        virtual void DisableAllSlot(BaseScreen& homebase) const = 0;
        virtual void EnableAllSlots(BaseScreen& homebase) const = 0;
        virtual void HideUI(BaseScreen& homebase) const = 0;
        enum class Target { HighlightedSlot, Widget, Share };
        virtual Node* GetPointerTarget(const BaseScreen& homebase, Target target) const = 0;
    };
    /// Set by the homebase; none leaves the step silent.
    static inline const Homebase* homebase = nullptr;

    static constexpr const char* CITY_COIN = "CityCoin";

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
    /// The hand draws with what it points at, over the homebase; pointed up once the item is placed.
    void LetHandSortWithTarget(bool pointUp) const;

    mutable Ref<GameboardBottomPanel> m_bottomPanel;
    bool m_bottomBarHidden = false;
    Ref<BaseScreen> m_homebaseScreen;
    bool m_viewingHomebase = false;
    bool m_viewingHomebaseWiget = false;
    bool m_viewingHomebaseShareScreen = false;
    bool m_shareButtonTapped = false;
};
