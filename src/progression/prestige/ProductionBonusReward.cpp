/*
 * Applies a production bonus to the prestige model and supplies the icon and texts that present
 * it. The granted value and the shown value are both the amount multiplied by the number of
 * applications, so a change to one calculation must be made in the other as well.
 */
#include "progression/prestige/ProductionBonusReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "progression/prestige/PrestigeManager.h"
#include "rewards/RewardAmounts.h"
#include "state/models/PrestigeModel.h"

DESCRIBE(ProductionBonusReward, BaseReward, amount);

// Fails, and changes nothing, when the amount was never set or no prestige model exists. The model
// is looked up only after the amount has passed its check.
bool ProductionBonusReward::Grant(const Application& application, Outcome&) const {
    const auto prestige = Require("amount", amount != UNSET) ? PrestigeManager::instance().GetPrestigeModel() : nullptr;
    if (prestige)
        prestige->UpdateProductionBonus(amount * static_cast<float>(application.count));
    return prestige != nullptr;
}

// The other reward's amount goes in first, so the order is the reverse of what
// RewardAmounts::Compare gives for this one against the other. A reward of another class counts as
// equal.
int ProductionBonusReward::CompareTo(const IReward& other) const {
    const auto* bonus = other.As<ProductionBonusReward>();
    return bonus ? RewardAmounts::Compare(bonus->amount, amount) : 0;
}

Sprite ProductionBonusReward::GetIcon() const {
    return SpriteManager::instance().LoadSprite("ProductionBonus_icon");
}

// An amount of 0.5 applied 3 times is shown as the text for 1.5 followed by "x".
std::string ProductionBonusReward::LocalizeAmount(int applicationCount) const {
    return StringUtil::FormatFloat(amount * static_cast<float>(applicationCount)) + "x";
}

std::string ProductionBonusReward::LocalizeName() const {
    return LocalizationManager::instance().GetText("ProductionBonus");
}

std::string ProductionBonusReward::LocalizeType() const {
    return LocalizationManager::instance().GetPrefixedText("RewardType_", className());
}

std::string ProductionBonusReward::LocalizeInfo() const {
    return LocalizationManager::instance().GetPrefixedText("RewardInfo_", className());
}

StringMap<std::string> ProductionBonusReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"amount", LocalizeAmount(applicationCount)}};
}

// Two rewards of this class can be merged whatever their amounts: 0.5 and 0.25 become one reward
// of 0.75.
std::shared_ptr<IReward> ProductionBonusReward::TryCombine(const IReward& other) const {
    return Combine<ProductionBonusReward>(
        other, [](const ProductionBonusReward&) { return true; },
        [](ProductionBonusReward& sum, const ProductionBonusReward& second) { sum.amount += second.amount; });
}
