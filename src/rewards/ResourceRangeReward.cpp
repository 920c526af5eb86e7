#include "rewards/ResourceRangeReward.h"

#include <cmath>

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardAmounts.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(ResourceRangeReward, BaseIndeterminateReward, resourceName, min, max, locAmountKey, gameMode);

bool ResourceRangeReward::Grant(const Application& application) {
    if (!Require("resourceName", !resourceName.empty()) || !Require("min", min > 0) || !Require("max", max > min))
        return false;
    m_resourceGranted =
        RewardAmounts::Draw(std::nearbyint(min) * application.count, std::nearbyint(max) * application.count);
    ResourceManager::instance().ModifyResourceAmount(resourceName, m_resourceGranted, isInAppPurchase, gameMode);
    return Report({std::make_shared<ResourceReward>(resourceName, m_resourceGranted)});
}

void ResourceRangeReward::DisplayMessage() {
    auto options = std::make_shared<RewardsConfirmDialog::Options>();
    options->rewards = m_rewards.value_or(Rewards());
    DialogHelper::DisplayRewardConfirmDialog(options, true);
}

int ResourceRangeReward::CompareTo(const IReward& other) const {
    const auto* resource = other.As<IResourceReward>();
    if (!resource)
        return 0;
    const std::string otherName = resource->GetResourceName();
    return otherName.empty() ? -1 : RewardAmounts::Compare(resourceName, otherName);
}

Sprite ResourceRangeReward::GetIcon() const {
    return SpriteManager::instance().GetResourceIcon(resourceName, ResourceRewardKeys(gameMode));
}

std::string ResourceRangeReward::LocalizeAmount(int applicationCount) const {
    const auto format = [&](double bound) { return StringUtil::FormatDouble(bound * applicationCount); };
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
    return fmt::format("+{} {}", m_resourceGranted, resourceName);
}

std::string ResourceRangeReward::GetCombinableKey() const {
    return className() + "_" + resourceName;
}

std::shared_ptr<IReward> ResourceRangeReward::TryCombine(const IReward& other) const {
    const auto* range = other.As<ResourceRangeReward>();
    if (!range || range->gameMode != gameMode || range->resourceName != resourceName)
        return nullptr;
    auto sum = std::make_shared<ResourceRangeReward>(resourceName, min + range->min, max + range->max, gameMode);
    sum->m_resourceGranted = m_resourceGranted + range->m_resourceGranted;
    sum->AdoptOutcomes(*range, *this);
    return sum;
}
