#pragma once

#include "progression/trophies/ITrophyConfig.h"
#include "ui/cells/BaseCellLayout.h"

class BaseProgressBarBehaviour;
class ProgressBarBehaviour;
class RewardCellLayout;

/// A trophy or a quest at its next tier to be claimed. It hides once all are. A template may leave out any part.
class TrophyCell : public BaseCell<ITrophyConfig> {
public:
    void Populate(std::shared_ptr<ITrophyConfig> config) override;
    void Refresh() override;
    /// Trophies with something to collect first, those with nothing left last, and otherwise by sort order.
    int CompareTo(const TrophyCell& other) const;
    /// Claims a trophy's tier; for a quest, opens the dialog that does.
    void OnCollectClick();

    const std::shared_ptr<ITrophyConfig>& trophyConfig() const { return data; }
    /// 0 before the first refresh.
    int activeTier() const { return m_activeTier; }
    const Rewards& rewards() const { return m_rewards; }
    bool isCompleted() const { return m_isCompleted; }
    bool hasUnclaimedRewards() const { return m_hasUnclaimedRewards; }
    bool areAllRewardsClaimed() const { return m_areAllRewardsClaimed; }

    Ref<Image> trophyIcon;
    Ref<Label> trophyName;
    Ref<Label> trophyDesc;
    Ref<Label> trophyTier;
    Ref<Label> trophyInstructions;
    Ref<ProgressBarBehaviour> progressBar;
    Ref<Button> collectButton;
    Ref<Button> questCellButton;
    Ref<Image> collectImage;
    Ref<Label> collectAmount;
    Ref<Node> completedCheckmark;
    Ref<RewardCellLayout> rewardCellLayout;
    Ref<Node> tutorialPointerTarget;

private:
    bool isQuest() const { return data->GetTrophyType() == TrophyType::QUEST; }
    bool isIncompleteSecret() const { return data->IsSecret() && !m_isCompleted; }

    void ShowNewMark();
    void ShowTier(int tier);
    void RefreshInfoContainer();
    void RefreshProgressBar();
    void RefreshCollectContainer();
    std::string QuestTextFormater(const BaseProgressBarBehaviour& bar) const;
    std::string TrophyTextFormatter(const BaseProgressBarBehaviour& bar) const;

    int m_activeTier = 0;
    std::shared_ptr<IObjective> m_activeObjective;
    Rewards m_rewards;
    bool m_isCompleted = false;
    bool m_hasUnclaimedRewards = false;
    bool m_areAllRewardsClaimed = false;
};

class TrophyCellLayout : public BaseCellLayout<TrophyCell> {};
