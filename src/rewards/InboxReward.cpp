/*
 * Puts a reward into an inbox instead of granting it on the spot, and answers questions about
 * itself by asking the reward inside. Grant builds one item for each application, and its virtual
 * call to GetItemTags lets the event kind add its tags. The getters fall back to BaseReward when
 * no reward is set, so they work on an incomplete configuration that Grant refuses.
 */
#include "rewards/InboxReward.h"

#include <limits>

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "services/inbox/InboxManager.h"
#include "state/prerequisites/PrerequisiteHelper.h"

DESCRIBE(InboxReward, BaseReward, prereqs, reward, customNameKey, customDescriptionKey, inboxType, tags);
// Adds no member to the table: the constructor fills m_eventTags, not the configuration.
DESCRIBE(UserEventInboxReward, InboxReward);

bool InboxReward::Grant(const Application& application, Outcome&) const {
    if (!Require("reward", reward != nullptr))
        return false;
    // Three applications make three items that share one reward, not one item worth three. A count
    // of 0 posts nothing and still succeeds.
    for (int posted = 0; posted < application.count; ++posted) {
        auto item = std::make_shared<InboxItemModel>();
        item->reward = reward;
        item->prefab = prefab;
        item->customName = LocalizeCustomName();
        item->customDescription = LocalizeCustomDescription();
        item->tags = GetItemTags();
        item->awardTimestamp = TimeManager::instance().GetServerTime();
        // Tested again in each pass, so an item just posted can close the way for the next. Items
        // held back this way do not make the grant fail.
        if (PrerequisiteHelper::CheckPrerequisites(prereqs))
            InboxManager::instance().AddInboxItem(item, inboxType, application.dooberOriginTransform);
    }
    return true;
}

Sprite InboxReward::GetIcon() const {
    return reward ? reward->GetIcon() : BaseReward::GetIcon();
}

RewardRarity InboxReward::GetRarity() const {
    return reward ? reward->GetRarity() : BaseReward::GetRarity();
}

std::string InboxReward::LocalizeAmount(int applicationCount) const {
    return reward ? reward->LocalizeAmount(applicationCount) : BaseReward::LocalizeAmount(applicationCount);
}

std::string InboxReward::LocalizeName() const {
    return reward ? reward->LocalizeName() : BaseReward::LocalizeName();
}

std::string InboxReward::LocalizeType() const {
    return reward ? reward->LocalizeType() : BaseReward::LocalizeType();
}

std::string InboxReward::LocalizeInfo() const {
    return reward ? reward->LocalizeInfo() : BaseReward::LocalizeInfo();
}

std::string InboxReward::LocalizeRarity() const {
    return reward ? reward->LocalizeRarity() : BaseReward::LocalizeRarity();
}

std::string InboxReward::GetLocalizationKey() const {
    return reward ? reward->GetLocalizationKey() : BaseReward::GetLocalizationKey();
}

StringMap<std::string> InboxReward::GetLocalizationReplacements(int applicationCount) const {
    return reward ? reward->GetLocalizationReplacements(applicationCount)
                  : BaseReward::GetLocalizationReplacements(applicationCount);
}

std::string InboxReward::Summarize() const {
    return reward ? reward->Summarize() : BaseReward::Summarize();
}

void InboxReward::SetIsInAppPurchase(bool value) {
    BaseReward::SetIsInAppPurchase(value);
    // The inner reward is the one that the claim grants, so it needs the flag as well; a
    // ResourceReward, for one, passes it on with its amount.
    if (reward)
        reward->SetIsInAppPurchase(value);
}

int InboxReward::GetLimit() const {
    // The cast gives null both for a missing reward and for a kind without limits. Either way the
    // three limit methods agree on no limit: the largest int, a count of 0, and always within.
    const auto* limited = dynamic_cast<const ILimitedReward*>(reward.get());
    return limited ? limited->GetLimit() : std::numeric_limits<int>::max();
}

int InboxReward::GetCurrentCount() const {
    const auto* limited = dynamic_cast<const ILimitedReward*>(reward.get());
    return limited ? limited->GetCurrentCount() : 0;
}

bool InboxReward::IsWithinLimit(int applicationCount) const {
    const auto* limited = dynamic_cast<const ILimitedReward*>(reward.get());
    return limited ? limited->IsWithinLimit(applicationCount) : true;
}

std::string InboxReward::LocalizeCustomName() const {
    // An empty key means no custom text and is not looked up.
    return customNameKey.empty() ? std::string() : LocalizationManager::instance().GetText(customNameKey);
}

std::string InboxReward::LocalizeCustomDescription() const {
    return customDescriptionKey.empty() ? std::string() : LocalizationManager::instance().GetText(customDescriptionKey);
}

UserEventInboxReward::UserEventInboxReward() {
    m_eventTags.push_back(InboxTag::EVENT_REWARD);
    // Read once, here: a reward that is kept keeps this name even if another event becomes
    // eligible later. With no eligible event only the first tag is set.
    if (std::string schedule = GameModeRecord::current().GetEligibleScheduleName(); !schedule.empty())
        m_eventTags.push_back(std::move(schedule));
}

std::vector<std::string> UserEventInboxReward::GetItemTags() const {
    // Works on a copy, so that posting several items does not pile up tags. With own tags "a" and
    // "b" the order is event tags, "a", "b".
    std::vector<std::string> itemTags = m_eventTags;
    itemTags.insert(itemTags.end(), tags.begin(), tags.end());
    return itemTags;
}
