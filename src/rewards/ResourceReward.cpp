/*
 * Adds a fixed amount of a named resource, and words it for the player. The name, icon and info
 * line all choose their keys through ResourceRewardKeys, so that they speak of the same resource
 * in the same mode. Merging needs the same name and mode, while sorting looks at the amount alone.
 */
#include "rewards/ResourceReward.h"

#include "content/assets/KeyedAssets.h"
#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/game/GameModeRecord.h"
#include "framework/util/StringUtil.h"
#include "rewards/RewardAmounts.h"
#include "state/resources/ResourceManager.h"

DESCRIBE(ResourceReward, BaseReward, resourceName, amount, gameMode);

ResourceKeys ResourceRewardKeys(GameMode gameMode) {
    // None has no keys of its own, so the resource's tag decides.
    return gameMode == GameMode::None ? ResourceKeys::ByResourceTag : ResourceKeysFor(gameMode);
}

bool ResourceReward::Grant(const Application& application, Outcome&) const {
    // Both checks come before the change, so a reward without its name or amount leaves the
    // player's resources alone. The sign of the amount is not checked.
    if (!Require("resourceName", !resourceName.empty()) || !Require("amount", amount != UNDEFINED_DOUBLE))
        return false;
    ResourceManager::instance().ModifyResourceAmount(resourceName, amount * application.count, isInAppPurchase,
                                                     gameMode);
    return true;
}

int ResourceReward::CompareTo(const IReward& other) const {
    const auto* resource = other.As<ResourceReward>();
    // Swapped operands put the larger amount first: 50 against 20 compares 20 with 50 and gives
    // -1. The resources themselves may differ.
    return resource ? RewardAmounts::Compare(resource->amount, amount) : 0;
}

Sprite ResourceReward::GetIcon() const {
    return SpriteManager::instance().GetResourceIcon(resourceName, ResourceRewardKeys(gameMode));
}

std::string ResourceReward::LocalizeAmount(int applicationCount) const {
    return "+" + StringUtil::Abbreviate(amount * applicationCount);
}

std::string ResourceReward::LocalizeName() const {
    return LocalizationManager::instance().GetResourceName(resourceName, ResourceRewardKeys(gameMode));
}

std::string ResourceReward::LocalizeType() const {
    return LocalizationManager::instance().GetPrefixedText("RewardType_", className());
}

/// A festival's own line where it has one, as its resources have their own names: its board is named as it names it.
std::string ResourceReward::LocalizeInfo() const {
    LocalizationManager& texts = LocalizationManager::instance();
    const std::string key = "RewardInfo_" + className() + "_";
    const std::string own = key + GetResourceKeyName(resourceName, ResourceRewardKeys(gameMode));
    // Asks whether the mode's own line exists before using it; otherwise the key ends in the plain
    // resource name.
    return texts.GetText(texts.HasText(own) ? own : key + resourceName);
}

std::string ResourceReward::GetLocalizationKey() const {
    // A key set on the reward itself wins. Only without one does the resource's tag choose the
    // iconized text.
    if (localizationKey.empty() && ResourceManager::instance().HasResourceTag(resourceName, ResourceTag::ICONIZED_NAME))
        return className() + "_Iconized";
    return BaseReward::GetLocalizationKey();
}

StringMap<std::string> ResourceReward::GetLocalizationReplacements(int applicationCount) const {
    // Words the resource of the reward's own town, as its name and icon do: a festival's prize that goes home is
    // the main game's.
    return {
        {"resource", LocalizeName()},
        {"amount", LocalizeAmount(applicationCount)},
        {"resourceIcon", LocalizationManager::instance().GetResourceIcon(resourceName, ResourceRewardKeys(gameMode))}};
}

std::string ResourceReward::Summarize() const {
    // The cut is made before the lookup, so such a resource is listed under the name of what
    // remains.
    const std::string name = StringUtil::ReplaceAll(resourceName, "WorkerToken", "");
    return fmt::format("+{} {}", amount, LocalizationManager::instance().GetResourceName(name));
}

std::string ResourceReward::GetCombinableKey() const {
    // Holds the mode as well as the name, in step with the test in TryCombine: rewards that cannot
    // merge get different keys.
    return fmt::format("{}_{} {}", className(), gameMode, resourceName);
}

std::shared_ptr<IReward> ResourceReward::TryCombine(const IReward& other) const {
    return Combine<ResourceReward>(
        other,
        [&](const ResourceReward& second) {
            return second.gameMode == gameMode && second.resourceName == resourceName;
        },
        [](ResourceReward& sum, const ResourceReward& second) { sum.amount += second.amount; });
}

std::string ResourceReward::GetIdentifier() const {
    // Unlike the combinable key it holds the amount, so 20 and 50 of one resource are told apart.
    return fmt::format("{}_{}_{}", className(), resourceName, amount);
}
