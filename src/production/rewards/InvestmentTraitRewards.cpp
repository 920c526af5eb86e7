/*
 * Raises the stored crafting count of one or more traits of an investment and has the live traits
 * take it over. The base class does the granting, the texts and the icon; a subclass says which
 * traits are meant through GetTraitName and which current value to show through
 * GetCurrentTraitValue. Grant and the displayed amount share GetRaisedMultiplier, so the number
 * shown beforehand is the number that a grant stores, as long as the count has not changed in
 * between.
 */
#include "production/rewards/InvestmentTraitRewards.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "production/boosts/TraitManager.h"
#include "production/boosts/TraitUtil.h"
#include "production/investments/InvestmentManager.h"
#include "production/investments/InvestmentTraits.h"
#include "rewards/RewardAmounts.h"

DESCRIBE(InvestmentTraitReward, BaseReward, investmentName, multiplier);
DESCRIBE(InvestmentProductionTraitReward, InvestmentTraitReward);
DESCRIBE(InvestmentSpeedTraitReward, InvestmentTraitReward);
DESCRIBE(InvestmentCapacityTraitReward, InvestmentTraitReward);
DESCRIBE(InvestmentDroneCountTraitReward, InvestmentTraitReward);
DESCRIBE(InvestmentDroneMoveTimeTraitReward, InvestmentTraitReward);

bool InvestmentTraitReward::Grant(const Application& application, Outcome&) const {
    // Both fields are checked before the loop, so a refused reward has raised none of the traits.
    if (!Require("multiplier", !investmentName.empty() && multiplier > 0))
        return false;
    for (const std::string& name : GetTraitName()) {
        // The count must be stored before the trait is notified, because OnRecipeCrart reads it
        // back from TraitUtil.
        TraitUtil::SetCraftingMultiplier(name, GetRaisedMultiplier(name, application.count));
        // If no such trait is found, the count is still stored, and a trait initialized later
        // picks it up in Initialize.
        if (auto* trait = TraitManager::instance().GetTrait<BaseInvestmentTrait>(name))
            trait->OnRecipeCrart(investmentName);
    }
    return true;
}

// Applications add to the stored count and do not multiply it. With 3 stored, a multiplier of 2
// and 4 applications, the result is 3 + 4 * 2 = 11.
int InvestmentTraitReward::GetRaisedMultiplier(const std::string& traitName, int applicationCount) const {
    return RewardAmounts::Sum(TraitUtil::GetCraftingMultiplier(traitName),
                              RewardAmounts::Product(applicationCount, multiplier));
}

Sprite InvestmentTraitReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("TraitIcon_", GetLocalizationKey());
}

std::string InvestmentTraitReward::LocalizeAmount(int applicationCount) const {
    // Calling back() relies on GetTraitName returning at least one name.
    return "x" + StringUtil::FormatInt(GetRaisedMultiplier(GetTraitName().back(), applicationCount));
}

std::string InvestmentTraitReward::LocalizeName() const {
    // The replacements are made for one application, so the name does not vary with the count.
    return LocalizationManager::instance().GetPrefixedText("TraitName_", GetLocalizationKey(),
                                                           GetLocalizationReplacements(1));
}

// LocalizeName calls this method, so calling LocalizeName from here would recurse without end.
StringMap<std::string> InvestmentTraitReward::GetLocalizationReplacements(int applicationCount) const {
    LocalizationManager& texts = LocalizationManager::instance();
    // The icon entry is a text looked up under the same prefix and key as the sprite in GetIcon.
    return {{"investment", texts.GetPrefixedText("InvestmentName_", investmentName)},
            {"multiplier", LocalizeAmount(applicationCount)},
            {"icon", texts.GetPrefixedText("TraitIcon_", GetLocalizationKey())}};
}

std::string InvestmentTraitReward::Summarize() const {
    // This is the configured step, not the raised total that LocalizeAmount shows.
    return fmt::format("x{} {}", multiplier, investmentName);
}

std::vector<std::string> InvestmentProductionTraitReward::GetTraitName() const {
    // The order matters: speed comes last, so LocalizeAmount shows the speed trait's count. The
    // two counts can differ if one trait was also raised by a reward of its own.
    return {TraitUtil::GetInvestmentCapacityTraitName(investmentName),
            TraitUtil::GetInvestmentSpeedTraitName(investmentName)};
}

double InvestmentProductionTraitReward::GetCurrentTraitValue() const {
    // One production figure from the manager stands for both traits.
    return InvestmentManager::instance().GetInvestmentCurrentProductionSpeed(investmentName);
}

std::vector<std::string> InvestmentSpeedTraitReward::GetTraitName() const {
    return {TraitUtil::GetInvestmentSpeedTraitName(investmentName)};
}

double InvestmentSpeedTraitReward::GetCurrentTraitValue() const {
    // Speed is read from the trait itself, where the other subclasses ask InvestmentManager. The
    // list has exactly one name, so front() is that trait.
    return TraitManager::instance().GetTraitValue(GetTraitName().front());
}

std::vector<std::string> InvestmentCapacityTraitReward::GetTraitName() const {
    return {TraitUtil::GetInvestmentCapacityTraitName(investmentName)};
}

double InvestmentCapacityTraitReward::GetCurrentTraitValue() const {
    return InvestmentManager::instance().GetInvestmentCurrentCapacity(investmentName);
}

std::vector<std::string> InvestmentDroneCountTraitReward::GetTraitName() const {
    return {TraitUtil::GetInvestmentDroneCountTraitName(investmentName)};
}

double InvestmentDroneCountTraitReward::GetCurrentTraitValue() const {
    return InvestmentManager::instance().GetInvestmentDroneCount(investmentName);
}

std::vector<std::string> InvestmentDroneMoveTimeTraitReward::GetTraitName() const {
    return {TraitUtil::GetInvestmentDroneMoveTimeTraitName(investmentName)};
}

double InvestmentDroneMoveTimeTraitReward::GetCurrentTraitValue() const {
    return InvestmentManager::instance().GetDroneMoveTime(investmentName);
}
