/*
 * Activates an ability for a number of seconds and describes that reward in texts and icons. Grant
 * hands the duration and the application count separately to AbilityManager, while the displayed
 * amount and the limit check work out the total here. Callers can ask IsWithinLimit beforehand,
 * because Grant does not ask it itself.
 */
#include "production/rewards/AbilityReward.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "production/boosts/AbilityManager.h"
#include "rewards/RewardAmounts.h"

DESCRIBE(AbilityReward, BaseReward, abilityName, duration, showTotalAbilityEffectAmount);

bool AbilityReward::Grant(const Application& application, Outcome&) const {
    AbilityManager& abilities = AbilityManager::instance();
    return Require("abilityName", !abilityName.empty()) &&
           Require("duration", duration > 0 || abilities.IsPermanentAbility(abilityName)) &&
           abilities.ActivateAbility(abilityName, duration, application.count);
}

Sprite AbilityReward::GetIcon() const {
    return SpriteManager::instance().LoadPrefixedSprite("AbilityIcon_", GetLocalizationKey());
}

std::string AbilityReward::LocalizeAmount(int applicationCount) const {
    const auto ability = AbilityManager::instance().GetAbilityConfig(abilityName);
    // Three applications of 60 seconds show 180 when the ability stacks by duration and 60
    // otherwise, or when its config is not found.
    const bool addsUp = ability && ability->stackType() == AbilityStackType::Duration;
    return StringUtil::FormatInt(addsUp ? RewardAmounts::Product(applicationCount, duration) : duration);
}

std::string AbilityReward::LocalizeName() const {
    return LocalizationManager::instance().GetItemName(abilityName);
}

StringMap<std::string> AbilityReward::GetLocalizationReplacements(int applicationCount) const {
    return {{"abilityName", LocalizeName()}, {"duration", LocalizeAmount(applicationCount)}};
}

std::string AbilityReward::Summarize() const {
    return fmt::format("+{} {}", duration, abilityName);
}

int AbilityReward::GetLimit() const {
    // INT_MAX stands for no limit, as it does for a permanent ability or one without a maximum. An
    // unknown ability gets 0.
    if (abilityName.empty())
        return INT_MAX;
    const auto ability = AbilityManager::instance().GetAbilityConfig(abilityName);
    if (!ability)
        return 0;
    return ability->permanent || ability->maxDuration <= 0 ? INT_MAX : ability->maxDuration;
}

bool AbilityReward::IsWithinLimit(int applicationCount) const {
    const int limit = GetLimit();
    // Widening the count to 64 bits keeps the product from overflowing. With a limit of 3600 and
    // 3000 seconds remaining, two applications of 300 just fit and a third does not.
    return limit == INT_MAX ||
           limit >= AbilityManager::instance().GetDurationRemaining(abilityName) + int64_t{applicationCount} * duration;
}
