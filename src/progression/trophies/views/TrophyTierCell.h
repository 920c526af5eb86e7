#pragma once

#include <optional>

#include "framework/GameMode.h"
#include "progression/trophies/ITrophyConfig.h"
#include "ui/cells/BaseCellLayout.h"

class RewardCellLayout;
class UserModel;

/// It has no id, so that a layout takes any number of tiers of one trophy.
struct TrophyTierCellData : ICellData {
    std::string GetId() const override { return {}; }

    std::shared_ptr<ITrophyConfig> trophyConfig;
    /// The same milestones on the event pass; may be null.
    std::shared_ptr<ITrophyConfig> trophyEventPassConfig;
    int tier = 1;
    GameMode gameMode = GameMode::None;
    bool allTiersComplete = false;
    /// The save whose progress the tier shows, as the results of an event that is over name that event's; null for
    /// the save of `gameMode`.
    std::shared_ptr<const UserModel> save;
    /// Whether the pass was the player's in that event; unset for the pass of the event being played.
    std::optional<bool> passHeld;
};

/// One milestone of a live event, beside its twin on the event pass. A template may leave out any part.
class TrophyTierCell : public BaseCell<TrophyTierCellData> {
public:
    void Populate(std::shared_ptr<CellData> cellData) override;
    void Refresh() override;

    bool isAchieved() const { return m_isAchieved; }
    /// The next to be achieved.
    bool isCurrent() const { return m_isCurrent; }

    Ref<Label> cellNumberText;
    Ref<Node> cellNumberBackgroundIron;
    Ref<Node> cellNumberBackgroundBlue;
    Ref<Node> cellNumberBackgroundGold;
    Ref<Label> trophyDesc;
    Ref<RewardCellLayout> rewardCellLayout;
    Ref<RewardCellLayout> rewardEventPassCellLayout;
    Ref<Label> rewardCellText;
    Ref<Label> rewardEventPassCellText;
    Ref<Label> statusText;
    Ref<Label> completedText;
    Ref<Label> allMilestonesCompletedText;
    Ref<Node> completedCheckmark;
    Ref<Node> completedEventPassCheckmark;
    /// The tick of the row that stands for every milestone reached, which shows no rewards to tick.
    Ref<Node> allMilestonesCompletedCheckmark;
    Ref<Node> incompleteX;
    /// Marks the rewards that need the event pass.
    Ref<Node> eventPassTag;

private:
    void ShowAllComplete();
    void ShowRewards();
    void ShowGoal(bool countsHere);

    bool m_isAchieved = false;
    bool m_isCurrent = false;
    /// The tier pays a second reward with the festival's pass, in a column of its own.
    bool m_hasPassColumn = false;
};

class TrophyTierCellLayout : public BaseCellLayout<TrophyTierCell> {};
