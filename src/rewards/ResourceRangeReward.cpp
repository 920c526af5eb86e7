/*
 * Draws an amount of a resource between two bounds, adds it to the player's resources and reports
 * it as a fixed ResourceReward. That report is the only record of the draw: the message and the
 * summary of a grant read the amount back from it, and the reward itself stays unchanged. Before a
 * grant, the texts can show only the range.
 */
#include "rewards/ResourceRangeReward.h"

#include <cmath>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardAmounts.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "state/TypedLookup.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(ResourceRangeReward, BaseIndeterminateReward, resourceName, min, max, locAmountKey, gameMode);

bool ResourceRangeReward::Grant(const Application& application, Outcome& outcome) const {
    if (!Require("resourceName", !resourceName.empty()) || !Require("min", min > 0) || !Require("max", max > min))
        return false;
    // One draw over the scaled range, not one for each application: 10 to 20 applied 3 times draws
    // once from 30 to 60. The bounds are rounded first, so that the result is whole.
    const double drawn =
        RewardAmounts::Draw(std::nearbyint(min) * application.count, std::nearbyint(max) * application.count);
    ResourceManager::instance().ModifyResourceAmount(resourceName, drawn, isInAppPurchase, gameMode);
    return Report(outcome, Rewards{std::make_shared<ResourceReward>(resourceName, drawn)});
}

double ResourceRangeReward::resourceGranted(const RewardGrant& grant) {
    double drawn = 0;
    // Finds the ResourceReward that Grant reported. A grant that holds none counts as 0.
    for (const auto& resource : AllOfType<ResourceReward>(grant.OutcomeRewards()))
        drawn += resource->amount;
    return drawn;
}

void ResourceRangeReward::DisplayMessage(const RewardGrant& grant) const {
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = grant.OutcomeRewards();
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

int ResourceRangeReward::CompareTo(const IReward& other) const {
    const auto* resource = other.As<IResourceReward>();
    if (!resource)
        return 0;
    const std::string otherName = resource->GetResourceName();
    // Sorted by resource name, against any kind that names a resource; one without a name goes
    // after this.
    return otherName.empty() ? -1 : RewardAmounts::Compare(resourceName, otherName);
}

Sprite ResourceRangeReward::GetIcon() const {
    return SpriteManager::instance().GetResourceIcon(resourceName, ResourceRewardKeys(gameMode));
}

std::string ResourceRangeReward::LocalizeAmount(int applicationCount) const {
    const auto format = [&](double bound) { return StringUtil::FormatDouble(bound * applicationCount); };
    // For 10 to 20 applied 3 times the bounds are 30 and 60. The last argument, here 30 with a
    // plus, stands in when the key or its text is empty.
    return RewardAmounts::LocalizeRange(locAmountKey, format(std::floor(min)), format(std::floor(max)),
                                        format(min) + "+");
}

std::string ResourceRangeReward::LocalizeName() const {
    return LocalizationManager::instance().GetResourceName(resourceName, ResourceRewardKeys(gameMode));
}

StringMap<std::string> ResourceRangeReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"resource", LocalizeName()}, {"amountRange", LocalizeAmount(applicationCount)}};
}

std::string ResourceRangeReward::Summarize() const {
    // Nothing is drawn yet, so the amount reads 0; SummarizeGrant has the real one.
    return fmt::format("+{} {}", 0, resourceName);
}

std::string ResourceRangeReward::SummarizeGrant(const RewardGrant& grant) const {
    return fmt::format("+{} {}", resourceGranted(grant), resourceName);
}

std::string ResourceRangeReward::GetCombinableKey() const {
    return className() + "_" + resourceName;
}

std::shared_ptr<IReward> ResourceRangeReward::TryCombine(const IReward& other) const {
    return Combine<ResourceRangeReward>(
        other,
        [&](const ResourceRangeReward& second) {
            // The sum holds a single mode and a single name, so both must match.
            return second.gameMode == gameMode && second.resourceName == resourceName;
        },
        [](ResourceRangeReward& sum, const ResourceRangeReward& second) {
            // Adding both bounds keeps the total within what the two could give: 10 to 20 and 5 to
            // 10 make 15 to 30.
            sum.min += second.min;
            sum.max += second.max;
        });
}
