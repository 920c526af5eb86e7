/*
 * Compares counters, flags, resources, items and real-money spending with configured values. A
 * check reads the owning manager and gives Compare the observed value first and the configured one
 * second. Forcing runs the other way: GetForcingValue derives an observed value with the wanted
 * outcome, which is written through the same manager, or nothing is written when there is none.
 * Flags have two states and skip that derivation.
 */
#include "state/prerequisites/StatePrerequisites.h"

#include "content/text/LocalizationManager.h"
#include "engine/reflect/Describe.h"
#include "framework/util/StringUtil.h"
#include "state/items/ItemManager.h"
#include "state/prerequisites/ValidatableUtil.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

DESCRIBE(CounterPrerequisite, BasePrerequisite, gameMode, key, value, comparisonType);
DESCRIBE(FlagPrerequisite, BasePrerequisite, gameMode, key, value);
DESCRIBE(ResourceAmountPrerequisite, BasePrerequisite, gameMode, resourceName, amount, comparisonType);
DESCRIBE(ItemCountPrerequisite, BasePrerequisite, name, count, comparisonType);
DESCRIBE(RealMoneySpentInTimePeriodPrerequisite, BasePrerequisite, period, value, evaluationType, comparisonType);

using ComparisonUtil::Compare;
using ValidatableUtil::GetForcingValue;

bool CounterPrerequisite::Check() const {
    return Require("key", key) && Require("value", value) &&
           Compare(UserManager::instance().GetCounter(key, gameMode), value, comparisonType);
}

int CounterPrerequisite::GetCounter() const {
    return key.empty() ? 0 : UserManager::instance().GetCounter(key);
}

bool CounterPrerequisite::IsEquivalent(const IPrerequisite* other) const {
    // The cast gives null for a null `other` as well as for another class, and both count as not
    // equivalent.
    const auto* counter = dynamic_cast<const CounterPrerequisite*>(other);
    return counter && counter->key == key && counter->value == value && counter->comparisonType == comparisonType &&
           counter->gameMode == gameMode;
}

bool CounterPrerequisite::Force(bool pass) {
    const auto forced = GetForcingValue(pass, value, comparisonType);
    return forced && UserManager::instance().SetCounter(key, *forced, gameMode);
}

bool FlagPrerequisite::Check() const {
    return Require("key", key) && UserManager::instance().GetFlag(key, gameMode) == value;
}

bool FlagPrerequisite::Force(bool pass) {
    // `pass == value` is the flag to write: a condition that wants false passes with false and
    // fails with true.
    return !key.empty() && UserManager::instance().SetFlag(key, pass == value, gameMode);
}

bool ResourceAmountPrerequisite::Check() const {
    return Require("resourceName", resourceName) && Require("amount", amount) &&
           Compare(ResourceManager::instance().GetResourceAmount(resourceName, gameMode), amount, comparisonType);
}

bool ResourceAmountPrerequisite::Force(bool pass) {
    const auto forced = GetForcingValue(pass, amount, comparisonType);
    ResourceManager& resources = ResourceManager::instance();
    // The manager takes a change, not a total. To fail GE 100 while holding 250, `forced` is 99
    // and the change is 99 - 250 = -151.
    if (forced)
        resources.ModifyResourceAmount(resourceName, *forced - resources.GetResourceAmount(resourceName, gameMode),
                                       false, gameMode);
    return forced.has_value();
}

StringMap<std::string> ResourceAmountPrerequisite::GetLocalizationReplacements() const {
    return {{"resource", LocalizationManager::instance().GetResourceName(resourceName)},
            {"amount", StringUtil::Abbreviate(amount)}};
}

bool ItemCountPrerequisite::Check() const {
    return Require("name", name) && Require("count", count) &&
           Compare(ItemManager::instance().GetItemCount(name, false), count, comparisonType);
}

bool ItemCountPrerequisite::Force(bool pass) {
    const auto forced = GetForcingValue(pass, count, comparisonType);
    if (forced)
        ItemManager::instance().SetItemCount(name, *forced);
    return forced.has_value();
}

StringMap<std::string> ItemCountPrerequisite::GetLocalizationReplacements() const {
    return {{"item", LocalizationManager::instance().GetItemName(name)}, {"count", FormatCount(count)}};
}

bool RealMoneySpentInTimePeriodPrerequisite::Check() const {
    // The sum is 64 bits wide, so it is compared as a double rather than narrowed to int.
    return Require("period", period) && Require("evaluationType", evaluationType != AmountCalculationType::None) &&
           Compare(static_cast<double>(GetAmountSpent()), value, comparisonType);
}

int64_t RealMoneySpentInTimePeriodPrerequisite::GetAmountSpent() const {
    const auto purchases = UserManager::instance().GetRealMoneyCachesWithinTimePeriod(period);
    int64_t sum = 0;
    for (const auto& purchase : purchases)
        sum += purchase->realMoneyCost;
    // Without purchases the sum of 0 is returned here, before the average could divide by zero.
    if (purchases.empty() || evaluationType == AmountCalculationType::Accumulative)
        return sum;
    // Cut to whole cents: purchases of 499 and 1000 give 1499 / 2 = 749. std::ssize keeps the
    // division signed.
    if (evaluationType == AmountCalculationType::Average)
        return sum / std::ssize(purchases);
    Log::Warning("Unhandled evaluation type {}", evaluationType);
    return 0;
}

bool RealMoneySpentInTimePeriodPrerequisite::Force(bool pass) {
    const auto forced = GetForcingValue(pass, value, comparisonType);
    // Leaves before the reset, so a configuration that cannot be forced does not cost the purchase
    // records.
    if (!forced)
        return false;
    UserManager& users = UserManager::instance();
    // The old records go first. With the forced amount as the single purchase, the sum and the
    // average are the same, so either evaluation type yields it.
    users.ResetRealMoneyCacheData();
    return users.TryAddRealMoneyCache(*forced, {}, {}, {});
}
