/*
 * Gives the shop's configuration classes and purchase-counter helpers definitions that do no work:
 * queries answer with zero, an empty value, false or null, or hand out a member as it stands, and
 * setters drop what they are given. Among the exceptions, items can be active, purchases are
 * allowed and plain cost conversions return their input. Two flags are set and not read here.
 * `PackRewardsShopItemConfig::GetRewards` and some other members are defined in ShopItemKinds.cpp
 * too, so one program must not link both files.
 */
#include "rewards/ResourceReward.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/packs/PackRewards.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "shop/ShopManager.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "state/prerequisites/ComplexPrerequisite.h"
#include "state/prerequisites/DatePrerequisites.h"
#include "state/prerequisites/StatePrerequisites.h"

bool ShopCategory::Contains(std::string_view) {
    return false;
}
double RewardCostConfig::GetRewardCost(WorkerRarity) const {
    return 0;
}
double RewardCostConfig::GetRewardCost(const std::string&) const {
    return 0;
}
// The second argument is ignored. An amount of 250 comes back as 250 here and from `RevertCost`,
// so converting and then reverting ends where it began.
double RewardCostConfig::ConvertCost(double amount, double) {
    return amount;
}
double RewardCostConfig::RevertCost(double amount, double) {
    return amount;
}
// Unlike `ConvertCost`, the conversions by reward give 0 and not the amount: 250 goes in and 0
// comes out.
double RewardCostConfig::ConvertRewardCost(const std::string&, double) const {
    return 0;
}
double RewardCostConfig::ConvertRewardCost(WorkerRarity, double) const {
    return 0;
}
double RewardCostConfig::RevertRewardCost(const std::string&, double) const {
    return 0;
}

// Null means no limit condition: `IAPBundleConfig::GetPrerequisites` tests for it and then adds
// none to the bundle's list.
std::shared_ptr<CounterPrerequisite>
PurchaseItemLimitResetConfig::GetPurchaseLimitCounterPrerequisite(const std::string&, GameMode,
                                                                  const std::string&) const {
    return nullptr;
}
int PurchaseItemLimitResetConfig::GetRefillPeriod() const {
    return 0;
}
int PurchaseItemLimitResetConfig::GetPurchaseLimit() const {
    return 0;
}
int PurchaseItemLimitResetConfig::GetPurchaseLimitCount() const {
    return 0;
}
std::string PurchaseItemLimitResetConfig::GetPurchaseLimitCounterKey() const {
    return {};
}
std::shared_ptr<StartEndPrerequisite> PurchaseItemLimitResetConfig::GetValidStartEndPrerequisite() const {
    return nullptr;
}

namespace ResetPurchasableShoptemConfigHelper {
// The key is the same empty text for every purchasable, as with the other key builders here, so it
// cannot tell two items apart.
std::string BuildPurchaseCounterLimitKey(const Purchasable&) {
    return {};
}
int GetPurchaseCounter(const Purchasable&) {
    return 0;
}
// Nothing is stored: after a counter is set to 5, `GetPurchaseCounter` still gives 0. The same
// holds for the timers and the refill counter below.
void SetPurchaseCounter(const Purchasable&, int) {}
void IncrementPurchaseCounter(const Purchasable&) {}
std::string GetLastPurchaseTimerKey(const Purchasable&) {
    return {};
}
int GetLastPurchaseTimer(const Purchasable&) {
    return 0;
}
void SetLastPurchaseTimer(const Purchasable&, int) {}
std::string GetFirstPurchaseTimerKey(const Purchasable&) {
    return {};
}
int GetFirstPurchaseTimer(const Purchasable&) {
    return 0;
}
void SetFirstPurchaseTimer(const Purchasable&, int) {}
std::string GetPurchaseRefillCounterKey(const Purchasable&) {
    return {};
}
int GetPurchaseRefillCounter(const Purchasable&) {
    return 0;
}
void SetPurchaseRefillCounter(const Purchasable&, int) {}
void IncrementPurchaseRefillCounter(const Purchasable&) {}
int GetTimeSinceFirstPurchase(const Purchasable&) {
    return 0;
}
int GetTimeRemainingUntilRefill(const Purchasable&) {
    return 0;
}
// False from this and the other Try functions says that no counter was changed.
bool TryResetPurchaseCounter(const Purchasable&) {
    return false;
}
bool TryRefillPurchaseItemCounter(const Purchasable&, bool) {
    return false;
}
bool TryResetPurchaseCounters(const Purchasable&) {
    return false;
}
bool TryIncrementPurchaseCounters(const Purchasable&) {
    return false;
}
// True without a look at the counters, which read 0 here whatever was bought before.
bool CanBePurchase(const Purchasable&) {
    return true;
}
// The callback is not called, even for a filled list, so work that waits for it does not run.
void ResetPurchaseCounters(const std::vector<std::shared_ptr<Purchasable>>&, const OnPurchasableItemReset&) {}
} // namespace ResetPurchasableShoptemConfigHelper

// A static member needs one definition outside its class; default construction leaves this list
// empty.
const std::vector<std::type_index> BaseShopItemConfig::m_canBeActivePrereqTypes;
std::string BaseShopItemConfig::GetEconomyEventContext() const {
    return {};
}
std::string BaseShopItemConfig::GetEconomyEventSummary() const {
    return {};
}
StringMap<std::string> BaseShopItemConfig::GetLocalizationReplacementStrings() const {
    return {};
}
std::string BaseShopItemConfig::GetLocalizationKey(std::string_view) const {
    return {};
}
std::string BaseShopItemConfig::LocalizeName() const {
    return {};
}
std::string BaseShopItemConfig::LocalizeTitle() const {
    return {};
}
std::string BaseShopItemConfig::LocalizeDescription() const {
    return {};
}
std::string BaseShopItemConfig::LocalizeInfo() const {
    return {};
}
std::string BaseShopItemConfig::GetSaleLocalizedText() const {
    return {};
}
bool BaseShopItemConfig::HasInfo() const {
    return false;
}
bool BaseShopItemConfig::CanBeActive() const {
    return true;
}
// Null and not a copy, so the result must be tested before use.
std::shared_ptr<IShopItemConfig> BaseShopItemConfig::Clone() const {
    return nullptr;
}
void BaseShopItemConfig::PrependPrerequisites(const Prerequisites&) {}
void BaseShopItemConfig::AppendPrerequisite(std::shared_ptr<IPrerequisite>) {}
std::string BaseShopItemConfig::Localize(std::string_view) const {
    return {};
}

std::shared_ptr<ICost> PurchasableShopItemConfig::GetCost() const {
    return nullptr;
}
// Returned by reference, so this has to be a member that outlives the call; a temporary empty list
// would dangle.
const Prerequisites& PurchasableShopItemConfig::GetPrerequisites() const {
    return m_prerequisites;
}
std::string PurchasableShopItemConfig::GetEconomyEventType() const {
    return {};
}
int PurchasableShopItemConfig::GetPurchaseCountRefillLimit() const {
    return 0;
}
int PurchasableShopItemConfig::GetPurchaseRefillPeriod() const {
    return 0;
}
int PurchasableShopItemConfig::GetPurchaseLimit() const {
    return 0;
}
int PurchasableShopItemConfig::GetPurchaseLimitCount() const {
    return 0;
}
std::shared_ptr<StartEndPrerequisite> PurchasableShopItemConfig::GetValidStartEndPrerequisite() const {
    return nullptr;
}
int PurchasableShopItemConfig::GetEndPeriodTimestamp() const {
    return 0;
}
std::string PurchasableShopItemConfig::GetPurchaseLimitCounterKey() const {
    return {};
}
// 1 for every argument, and `ModifyCostTier` drops its own, so no earlier call changes the answer.
float PurchasableShopItemConfig::GetCostTierModifier(int) const {
    return 1;
}
void PurchasableShopItemConfig::ModifyCostTier(int) {}
std::string PurchasableShopItemConfig::LocalizeCost() const {
    return {};
}

// `GetRewards` and `GetGuaranteedRewards` below do not go through this null; they give empty lists
// on their own.
std::shared_ptr<PackRewards> PackRewardsShopItemConfig::GetPackRewards() const {
    return nullptr;
}
Rewards PackRewardsShopItemConfig::GetRewards() const {
    return {};
}
Rewards PackRewardsShopItemConfig::GetGuaranteedRewards() const {
    return {};
}
Rewards RewardShopItemConfig::GetRewards() const {
    return {};
}
Rewards TimeWarpShopItemConfig::GetRewards() const {
    return {};
}

// Sets the flag without calling `TryApplyCommonValues`, and the items go out as they stand. The
// reference points into this record and must not outlive it.
const ShopItemConfigs& ShopItemsConfig::GetShopItemConfigs() {
    m_hasAppliedCommonValues = true;
    return items;
}
bool ShopItemsConfig::TryApplyCommonValues(const std::shared_ptr<IShopItemConfig>&) const {
    return false;
}
// Does not call `LoadCategoryFiles`, so asking for the categories reads no file.
const ShopCategoryConfigs& ShopConfig::GetShopCategoryConfigs() {
    return m_shopCategoryConfigs;
}
const ShopItemConfigs& ShopConfig::GetShopItemConfigs() {
    return m_shopItemConfigs;
}
// Null for every name, with no warning, so a caller has to handle a resource that has no price
// table.
std::shared_ptr<RewardCostConfig> ShopConfig::GetRewardCostConfig(const std::string&) const {
    return nullptr;
}
void ShopConfig::LoadCategoryFiles() {
    m_loaded = true;
}
