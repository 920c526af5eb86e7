#pragma once

#include "tutorials/narrated/PointerGuidedNarratorTutorial.h"

namespace TutorialStepCompletionEvents {

inline constexpr const char* DialogClosed = "DialogClosed";
/// Any button of the navigation bar completes it.
inline constexpr const char* MenuNavigationButtonClicked = "MenuNavigationButtonClicked";
inline constexpr const char* ShopNavigationButtonClicked = "ShopNavigationButtonClicked";
inline constexpr const char* EventNavigationButtonClicked = "EventNavigationButtonClicked";
inline constexpr const char* CraftingButtonClicked = "CraftingButtonClicked";
inline constexpr const char* GeneratorInvestmentSceneryTappedAtPlotIndex =
    "GeneratorInvestmentSceneryTappedAtPlotIndex";
inline constexpr const char* CanCraftResourceRecipe = "CanCraftResourceRecipe";
/// Names no amount, and so never completes a step.
inline constexpr const char* GeneratorStorageAmount = "GeneratorStorageAmount";
inline constexpr const char* CraftingAvailableResourceTradeButtonClicked =
    "CraftingAvailableResourceTradeButtonClicked";

} // namespace TutorialStepCompletionEvents

namespace TutorialNarratorReplacementTarget {

inline constexpr const char* InvestmentResourceNameAtPlotIndex = "InvestmentResourceNameAtPlotIndex";

} // namespace TutorialNarratorReplacementTarget

class TutorialStepConfig : public TutorialConfig {
public:
    std::string nextTutorialStepName;
    /// One of `TutorialStepCompletionEvents`.
    std::string stepCompletionEvent;
    /// The tutorial whose flag stands for the whole chain; a step's own flag is never set.
    std::string tutorialTrackingName;
    /// A generator, in the board's order.
    int plotIndex = 0;
    /// The message keys end in the name of the activated event's template.
    bool appendEventTagForLocalization = false;
    bool preMarkEventDialogInterstitialSeen = false;
    /// From a placeholder to one of `TutorialNarratorReplacementTarget`.
    StringMap<std::string> narratorReplacements;
};

/// A one-screen lesson, built in the configuration alone, which starts the next of its chain when it is done.
class TutorialStep : public PointerGuidedNarratorTutorial {
public:
    Routine Initialize() override;
    void OnFinished(bool track) override;

private:
    bool CheckCanInitialize() const override { return true; }
    bool CheckIsFinished() const override { return m_stepComplete; }
    Node* GetNavPointerTarget() const override { return m_target; }
    void DisplayNarratorDialog(std::string key, Replacements replacements) override;

    const TutorialStepConfig& stepConfig() const { return ConfigAs<TutorialStepConfig>(); }
    void JoinCompletionSource();
    void WatchStock();
    void TargetButton(Component* owner);
    void OnStepCompletionAction() { m_stepComplete = true; }

    Ref<Node> m_target;
    bool m_stepComplete = false;
};
