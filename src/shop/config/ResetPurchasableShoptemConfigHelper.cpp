/*
 * Turns completed purchases into saved counters and timers, and judges from them whether one more
 * purchase fits. Two rules run side by side: a limit per date window, counted through the item's
 * limit condition, and a refill limit per period, whose counter and start time are saved under
 * keys made from the item's name. Stale counts have to be reset before CanBePurchase is asked,
 * because it clears nothing itself, and TryIncrementPurchaseCounters follows once the purchase is
 * done.
 */
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"

#include "framework/time/TimeManager.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"

namespace ResetPurchasableShoptemConfigHelper {

namespace {

// Two items with the same name share their saved values. The empty result keeps nameless items
// from all sharing a key made of the suffix alone.
std::string KeyOf(const Purchasable& item, std::string_view suffix) {
    const std::string name = item.GetPurchaseItemName();
    return name.empty() ? std::string() : name + std::string(suffix);
}

int ReadCounter(const std::string& key) {
    return key.empty() ? 0 : UserManager::instance().GetCounter(key);
}

void WriteCounter(const std::string& key, int value) {
    if (!key.empty())
        UserManager::instance().SetCounter(key, value);
}

int ReadTimer(const std::string& key) {
    return key.empty() ? 0 : UserManager::instance().GetTimer(key);
}

void WriteTimer(const std::string& key, int value) {
    if (!key.empty())
        UserManager::instance().SetTimer(key, value);
}

int Now() {
    return TimeManager::instance().GetServerTime();
}

} // namespace

std::string BuildPurchaseCounterLimitKey(const Purchasable& item) {
    return KeyOf(item, PURCHASE_COUNTER);
}

int GetPurchaseCounter(const Purchasable& item) {
    return item.GetPurchaseLimitCount();
}

// Writes under the key held by the limit condition, not one built afresh from the name. With the
// default getters that key is empty until the condition exists, and the write is then dropped.
void SetPurchaseCounter(const Purchasable& item, int value) {
    WriteCounter(item.GetPurchaseLimitCounterKey(), value);
}

void IncrementPurchaseCounter(const Purchasable& item) {
    SetPurchaseCounter(item, GetPurchaseCounter(item) + 1);
}

std::string GetLastPurchaseTimerKey(const Purchasable& item) {
    return KeyOf(item, LAST_PURCHASE);
}

int GetLastPurchaseTimer(const Purchasable& item) {
    return ReadTimer(GetLastPurchaseTimerKey(item));
}

void SetLastPurchaseTimer(const Purchasable& item, int value) {
    WriteTimer(GetLastPurchaseTimerKey(item), value);
}

std::string GetFirstPurchaseTimerKey(const Purchasable& item) {
    return KeyOf(item, FIRST_PURCHASE);
}

int GetFirstPurchaseTimer(const Purchasable& item) {
    return ReadTimer(GetFirstPurchaseTimerKey(item));
}

void SetFirstPurchaseTimer(const Purchasable& item, int value) {
    WriteTimer(GetFirstPurchaseTimerKey(item), value);
}

std::string GetPurchaseRefillCounterKey(const Purchasable& item) {
    return KeyOf(item, PURCHASE_REFILL_COUNTER);
}

int GetPurchaseRefillCounter(const Purchasable& item) {
    return ReadCounter(GetPurchaseRefillCounterKey(item));
}

void SetPurchaseRefillCounter(const Purchasable& item, int value) {
    WriteCounter(GetPurchaseRefillCounterKey(item), value);
}

void IncrementPurchaseRefillCounter(const Purchasable& item) {
    SetPurchaseRefillCounter(item, GetPurchaseRefillCounter(item) + 1);
}

int GetTimeSinceFirstPurchase(const Purchasable& item) {
    const int first = GetFirstPurchaseTimer(item);
    // A saved time of 0 means that no period runs; without this test the whole server clock would
    // count as elapsed time.
    return first > 0 ? Now() - first : 0;
}

// With a period of 3600, a first purchase 1000 seconds ago gives 2600, and one 4000 seconds ago
// gives -400.
int GetTimeRemainingUntilRefill(const Purchasable& item) {
    const int since = GetTimeSinceFirstPurchase(item);
    return since > 0 ? item.GetPurchaseRefillPeriod() - since : 0;
}

bool TryResetPurchaseCounter(const Purchasable& item) {
    if (GetPurchaseCounter(item) <= 0)
        return false;
    // Between two windows nothing resets: the count waits for the next window to begin.
    const auto window = item.GetValidStartEndPrerequisite();
    // For a window from 1000 to 2000 that holds now, a last purchase at 900 clears the count and
    // one at 1200 keeps it.
    if (!window || window->IsWithinStartEndTimestamps(GetLastPurchaseTimer(item)))
        return false;
    SetPurchaseCounter(item, 0);
    return true;
}

bool TryRefillPurchaseItemCounter(const Purchasable& item, bool force) {
    if (item.GetPurchaseCountRefillLimit() <= 0)
        return false;
    // Forcing skips only the wait; an item without a refill limit has already been turned away.
    if (!force && GetTimeSinceFirstPurchase(item) < item.GetPurchaseRefillPeriod())
        return false;
    // Clearing the time closes the period, and the next counted purchase opens a new one.
    SetFirstPurchaseTimer(item, 0);
    SetPurchaseRefillCounter(item, 0);
    return true;
}

bool TryResetPurchaseCounters(const Purchasable& item) {
    if (!item.GetPurchaseItemLimitResetConfig())
        return false;
    // A window reset ends the call, so a refill that is due at the same moment waits for the next
    // call.
    return TryResetPurchaseCounter(item) || TryRefillPurchaseItemCounter(item);
}

bool TryIncrementPurchaseCounters(const Purchasable& item) {
    bool counted = false;
    if (item.GetPurchaseLimit() > 0) {
        IncrementPurchaseCounter(item);
        // Has to be saved along with the count: with a time left over from an earlier window,
        // TryResetPurchaseCounter would clear the purchase just counted.
        SetLastPurchaseTimer(item, Now());
        counted = true;
    }
    if (item.GetPurchaseCountRefillLimit() > 0) {
        IncrementPurchaseRefillCounter(item);
        // Only the first purchase of a period starts its clock, so later ones do not extend it.
        // With a period of 1000 and purchases at 100, 500 and 900, the refill is due at 1100.
        if (GetPurchaseRefillCounter(item) == 1)
            SetFirstPurchaseTimer(item, Now());
        counted = true;
    }
    return counted;
}

// Both rules must leave room: 5 purchases against a limit of 5 refuse the item even when its
// refill count is still 0.
bool CanBePurchase(const Purchasable& item) {
    const int limit = item.GetPurchaseLimit();
    if (limit > 0 && GetPurchaseCounter(item) >= limit)
        return false;
    const int refillLimit = item.GetPurchaseCountRefillLimit();
    return refillLimit <= 0 || GetPurchaseRefillCounter(item) < refillLimit;
}

void ResetPurchaseCounters(const std::vector<std::shared_ptr<Purchasable>>& items,
                           const OnPurchasableItemReset& callback) {
    std::unordered_set<const Purchasable*> seen;
    std::unordered_set<const Purchasable*> reset;
    // Marking the entry as seen comes before the reset, so a repeated pointer gets no second
    // attempt, which could clear the refill count as well.
    for (const auto& item : items)
        if (item && seen.insert(item.get()).second && TryResetPurchaseCounters(*item))
            reset.insert(item.get());
    // Called after the loop, when all entries have been handled. The set holds plain pointers,
    // which own nothing and rely on the caller's list to keep the items alive.
    if (!reset.empty() && callback)
        callback(reset);
}

} // namespace ResetPurchasableShoptemConfigHelper

int ResetPurchasableShoptemConfigHelper::GetEndPeriodTimestamp(const Purchasable& item) {
    // A window in force wins even over an earlier end among the conditions: with a window ending
    // at 5000 and an end date at 3000, the result is 5000.
    if (const auto window = item.GetValidStartEndPrerequisite())
        return window->GetEndTimestamp();
    const auto end = PrerequisiteHelper::GetFirstPrerequisite<EndPrerequisite>(item.GetPrerequisites(), true);
    return end ? end->GetTimestamp() : 0;
}
