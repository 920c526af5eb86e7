#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class TrophyCell;

class FTUETutorialCompleteQuestStepConfig : public FTUETutorialStepConfig {
public:
    /// The building that the quest is about; empty for another kind of quest.
    std::string GetInvestmentName() const;

    std::string questName;
    /// The later messages wait until the quest can be claimed.
    int narratorStepsPreClaim = 0;
    std::string onAcheiveTrackingStep;
    std::string onOpenQuestCompleteDialogTrackingStep;
};

/// Has the player finish a quest and claim it, and ends once the dialogs of its reward are closed. It waits, silent,
/// until the trophies know its quest.
class FTUETutorialCompleteQuestStep : public FTUETutorialStep {
public:
    Routine Initialize() override;
    void OnStepActivate() override;
    void CompleteCurrentStep() override;
    std::string GetCanvasSortingString() const override;

    const FTUETutorialCompleteQuestStepConfig& questStepConfig() const {
        return ConfigAs<FTUETutorialCompleteQuestStepConfig>();
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool CheckCanInitialize() const override;
    bool CheckIsFinished() const override;
    bool CanShowNarratorStep(int step) const override;
    Node* GetNavPointerTarget() const override;

    const std::string& questName() const { return questStepConfig().questName; }
    bool IsClaimable() const;
    bool IsClaimed() const;
    TrophyCell* GetTrophyCell() const;
    Node* GetPurchaseTarget() const;
    void OnTrophiesUpdated(const std::string& trophyType);
    void OnTrophyCellCollectClick(TrophyCell& cell);

    std::string m_investmentName;
    /// It was its turn while it waited for its quest.
    bool m_activationPending = false;
    /// A recurring quest leaves no claimed tier behind under its own name.
    bool m_trophyClaimed = false;
};
