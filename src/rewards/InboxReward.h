#pragma once

#include "rewards/BaseReward.h"
#include "rewards/RewardInterfaces.h"
#include "state/models/InboxType.h"
#include "state/prerequisites/IPrerequisite.h"

/// Posts its reward to an inbox, from where the player claims it later. It describes itself as the reward it holds.
class InboxReward : public BaseReward, public ILimitedReward {
public:
    /// Tested for each item posted.
    Prerequisites prereqs;
    /// Required. Every item posted holds this one.
    std::shared_ptr<IReward> reward;
    std::string customNameKey;
    std::string customDescriptionKey;
    InboxType inboxType = InboxType::Default;
    std::vector<std::string> tags;

    Sprite GetIcon() const override;
    RewardRarity GetRarity() const override;
    std::string LocalizeAmount(int applicationCount = 1) const override;
    std::string LocalizeName() const override;
    std::string LocalizeType() const override;
    std::string LocalizeInfo() const override;
    std::string LocalizeRarity() const override;
    std::string GetLocalizationKey() const override;
    StringMap<std::string> GetLocalizationReplacements(int applicationCount) const override;
    std::string Summarize() const override;
    void SetIsInAppPurchase(bool value) override;

    int GetLimit() const override;
    int GetCurrentCount() const override;
    bool IsWithinLimit(int applicationCount) const override;

    std::string LocalizeCustomName() const;
    std::string LocalizeCustomDescription() const;

    /// The tags that each item posted carries.
    virtual std::vector<std::string> GetItemTags() const { return tags; }

protected:
    bool Grant(const Application& application, Outcome& outcome) const override;
    /// Nothing shows at the posting: the claim shows the grant.
    void DisplayMessage(const RewardGrant&) const override {}
};

/// An inbox reward of the live event: its items carry "EventReward" and the name of the event that was eligible when
/// the reward was read, before the tags of its own.
class UserEventInboxReward : public InboxReward {
public:
    UserEventInboxReward();

    std::vector<std::string> GetItemTags() const override;

private:
    std::vector<std::string> m_eventTags;
};
