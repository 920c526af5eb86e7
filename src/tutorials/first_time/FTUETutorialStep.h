#pragma once

#include "tutorials/narrated/PointerGuidedNarratorTutorial.h"

class FTUETutorial;

class FTUETutorialStepConfig : public TutorialConfig {
public:
    /// Steps that become active together with this one.
    std::vector<std::string> concurrentTutorialNames;
    std::string onFinishTrackingStep;
    std::string narratorStepsCompleteTrackingStep;
    /// It speaks when it is created, without waiting for its turn.
    bool activateStepOnInitialization = false;
};

/// One step of a first-time tutorial. All steps are created together and hear their events from then on, so a player
/// who runs ahead finishes them early; only the active ones have a hand. A step saves nothing but its flag, and finds
/// its phase again from the state of the game.
class FTUETutorialStep : public PointerGuidedNarratorTutorial {
public:
    Routine Initialize() override;
    void CompleteCurrentStep() override;
    /// It is the player's turn to do this step.
    virtual void OnStepActivate() { DisplayNarratorDialog(); }
    /// The layer in which the hand is drawn.
    virtual std::string GetCanvasSortingString() const;
    /// Those of the hands of all the parent's active steps, since steps that run side by side speak in turn.
    std::vector<Ref<Node>> GetPointedTargets() const override;
    /// The analytics step that is due once so many messages are dismissed and more are to come; mostly none.
    virtual const std::string* GetPhaseTrackingStep(int /*narratorStep*/) const { return nullptr; }

    /// What a step that leads the player into the shop to buy one item tells its parent.
    struct ShopLead {
        std::string shopItemName;
        /// Below this fraction of the screen's height the hand gives way to the one at the edge, in the shop.
        float scrollPointerMinPercentage = 0;
    };
    /// None for a step that stays out of the shop.
    virtual std::optional<ShopLead> GetShopLead() const { return std::nullopt; }

    const FTUETutorialStepConfig& stepConfig() const { return ConfigAs<FTUETutorialStepConfig>(); }
    void SetParentTutorial(FTUETutorial& parent);
    FTUETutorial* parentTutorial() const { return m_parentTutorial; }

    /// Stands at the screen's edge while the hand is scrolled out of sight. The parent makes and places it.
    Ref<TutorialUIPointer> scrollNavPointer;

protected:
    bool CheckCanInitialize() const override { return true; }
    void OnDestroy() override;
    /// Reports through the parent, when there is one.
    void Track(const std::string& trackingStep) const;

private:
    void OnUpdate() override { SetUpdating(false); }

    Ref<FTUETutorial> m_parentTutorial;
};
