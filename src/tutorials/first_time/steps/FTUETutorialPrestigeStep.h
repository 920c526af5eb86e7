#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class PrestigeConfirmDialog;

class FTUETutorialPrestigeStepConfig : public FTUETutorialStepConfig {
public:
    /// Whether the player is beyond `prestigeLevel`.
    bool HasHappened() const;

    /// The later messages wait for the confirmation.
    int narratorStepsPrePrestigeConfirm = 0;
    std::string onOpenConfirmDialogTrackingStep;
    /// The level that the step leads away from. It tells a prestige whose event was missed; 0 leaves that untold.
    int prestigeLevel = 0;
};

/// Leads to the prestige button and through its confirmation, and ends with any prestige.
class FTUETutorialPrestigeStep : public FTUETutorialStep {
public:
    void CompleteCurrentStep() override;
    std::string GetCanvasSortingString() const override;

private:
    void OnCreate() override;
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

    const FTUETutorialPrestigeStepConfig& prestigeConfig() const { return ConfigAs<FTUETutorialPrestigeStepConfig>(); }
    void OnDisplayPrestigeConfirmDialog(PrestigeConfirmDialog& dialog);

    Ref<PrestigeConfirmDialog> m_confirmDialog;
};
