/*
 * Turns the fields of several gameplay events into the named values that are sent. Each PackData
 * passes on what was put into the event beforehand, and ToDictionary does the same for one
 * resource entry as a Json object.
 */
#include "services/analytics/FeatureAnalyticsEvents.h"

#include "rewards/IReward.h"

namespace {

// The comma depends on the text so far and not on the index, so a null first reward leaves no
// leading comma. Two rewards read like "Coins 50,Gems 5".
std::string DescribeRewards(const std::vector<std::shared_ptr<IReward>>& rewards) {
    std::string text;
    for (const auto& reward : rewards)
        if (reward)
            text += (text.empty() ? "" : ",") + reward->LocalizeName() + " " + reward->LocalizeAmount();
    return text;
}

} // namespace

void PlayerLevelUpEvent::PackData() {
    AddData("new_level", newLevel);
}

namespace Vazorodo {

void DailyRewardsAnalyticsEvent::PackData() {
    // An unset list adds no field, while a list that is set but empty adds an empty text, which
    // keeps the two cases apart.
    if (dailyRewards)
        AddData("daily_rewards", DescribeRewards(*dailyRewards));
    if (milestoneRewards)
        AddData("course_rewards", DescribeRewards(*milestoneRewards));
    if (!courseAction.empty())
        AddData("course_action", courseAction);
    AddData("course_restarted_count", courseRestartedCount);
    AddData("boost_active", boostActive);
}

void TownHappeningsAnalyticsEvent::PackData() {
    AddData("happening_id", happeningId);
    AddData("art_asset", artAsset);
    AddData("interacted", interacted);
    AddData("time_to_interact", timeToInteract);
    AddData("sound_on", soundOn);
}

void PlayPrestigeAnalyticsEvent::PackData() {
    AddData("type", type);
    AddData("soft_currency_2_change", prestigeDelta);
}

Json ResourceAnalyticsEntry::ToDictionary() const {
    return Json::MakeObject({{"resource_type", type},
                             {"resource_subtype", subtype},
                             {"resource_quantity", quantity},
                             {"resource_balance", balance}});
}

} // namespace Vazorodo
