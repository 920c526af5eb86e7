#pragma once

#include "tutorials/first_time/steps/FTUETutorialInvestmentStep.h"

class AutomationFeatureButton;

class FTUETutorialAutomateInvestmentStepConfig : public FTUETutorialInvestmentStepConfig {
public:
    std::string workerName;
    /// Closes the building's info dialog.
    bool closeDialogOnFinish = false;
    /// Accepted, and not reported.
    std::string onOpenInvestmentInfoDialogTrackingStep;
    std::string onWorkerLevelUpTrackingStep;
};

/// Leads from a building's automation button into its dialog, to the worker's level-up when one is needed, and to the
/// automation itself.
class FTUETutorialAutomateInvestmentStep : public FTUETutorialInvestmentStep {
public:
    Routine Initialize() override;
    std::string GetCanvasSortingString() const override;

private:
    /// Joins none of its base's events: purchases and stock mean nothing to it.
    void OnCreate() override;
    Node* GetNavPointerTarget() const override;

    const FTUETutorialAutomateInvestmentStepConfig& automateConfig() const {
        return ConfigAs<FTUETutorialAutomateInvestmentStepConfig>();
    }
    bool IsWorkerReady() const;
    Node* GetTargetInDialog() const;
    void OnAutomationUnlocked(const std::string& automatedName);
    void OnWorkerLevelUp(const std::string& workerName, int level);

    Ref<AutomationFeatureButton> m_automationButton;
    bool m_isShowingInvestmentInfoDialog = false;
};

/// Closes the top dialog if it is a building's info dialog.
void CloseInvestmentInfoDialog();
