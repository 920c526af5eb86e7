#include "shop/ShopManager.h"

#include "framework/managers/ManagerRegistry.h"
#include "rewards/ResourceReward.h"
#include "services/analytics/EconomyAnalyticsEvent.h"

DESCRIBE_MANAGER(ShopManager);

void ShopManager::OnCreate() {}
void ShopManager::OnUpdate() {}
Routine ShopManager::PreInitialize() {
    co_return;
}
Routine ShopManager::Initialize() {
    co_return;
}
Routine ShopManager::Reset(bool initialize) {
    co_await Reinitialize(initialize);
}
void ShopManager::AddShopItemConfig(const std::shared_ptr<IShopItemConfig>&, bool) {}
void ShopManager::RemoveShopItemConfig(const std::shared_ptr<IShopItemConfig>&) {}
std::shared_ptr<IShopItemConfig> ShopManager::GetShopItemConfig(const std::string&) const {
    return nullptr;
}
std::shared_ptr<ShopCategoryConfig> ShopManager::GetShopCategoryConfig(const std::string&) const {
    return nullptr;
}
const ShopItemConfigs* ShopManager::GetShopItemConfigsInCategory(const std::string&) const {
    return nullptr;
}
std::string ShopManager::GetShopItemCategory(const std::string&) const {
    return {};
}
const ShopItemConfigs* ShopManager::GetShopItemConfigsByConfigType(const std::type_index&) const {
    return nullptr;
}
std::shared_ptr<ShopConfig> ShopManager::GetConfig() const {
    return m_config;
}
std::shared_ptr<RewardCostConfig> ShopManager::GetRewardCostConfig(const std::string&) const {
    return nullptr;
}
int ShopManager::GetShopItemCountdownTimer(const std::string&) const {
    return 0;
}
void ShopManager::SetShopItemCountdownTimer(const std::string&, int) {}
bool ShopManager::IsShopItemActive(const std::shared_ptr<IShopItemConfig>&) const {
    return false;
}
ShopItemConfigs ShopManager::GetActiveShopItemConfigs() const {
    return {};
}
bool ShopManager::IsActiveShopCategory(const std::string&) const {
    return false;
}
bool ShopManager::HasActiveSmartShopItem(const std::string&) const {
    return false;
}
bool ShopManager::CanPurchaseShopItem(const std::shared_ptr<IShopItemConfig>&) const {
    return false;
}
bool ShopManager::IsFreeShopItem(const std::shared_ptr<IShopItemConfig>&) const {
    return false;
}
bool ShopManager::IsFreeCrateAvailable() const {
    return false;
}
bool ShopManager::CanBeRepurchased(const std::shared_ptr<IShopItemConfig>&) const {
    return false;
}
void ShopManager::PurchaseShopItem(const std::shared_ptr<IShopItemConfig>&, OnPurchaseSuccess, const std::string&,
                                   bool) {}
void ShopManager::PurchaseWithResource(const std::shared_ptr<IShopItemConfig>&, OnPurchaseSuccess, const std::string&,
                                       bool) {}
void ShopManager::PurchaseFree(const std::shared_ptr<IShopItemConfig>&, OnPurchaseSuccess, const std::string&) {}
void ShopManager::PurchaseIAP(const std::shared_ptr<IShopItemConfig>&, OnPurchaseSuccess, const std::string&) {}
void ShopManager::OnPurchaseWithResourceConfirmed(const std::shared_ptr<IShopItemConfig>&, OnPurchaseSuccess,
                                                  const std::string&) {}
void ShopManager::PurchaseNoConfirmation(const std::shared_ptr<IShopItemConfig>&, const std::string&,
                                         OnPurchaseSuccess) {}
Rewards ShopManager::ProcessShopItemPurchase(const std::shared_ptr<IShopItemConfig>&) {
    return {};
}
void ShopManager::CancelRebuy(const std::shared_ptr<IShopItemConfig>&) {}
void ShopManager::DisplayNotEnoughResources(const std::shared_ptr<IShopItemConfig>&, const std::string&) {}
void ShopManager::DisplayNotEnoughResources(const std::shared_ptr<ICost>&, const std::string&, const std::string&) {}
std::shared_ptr<Vazorodo::EconomyAnalyticsEvent>
ShopManager::GetShopItemPurchaseEconomyEvent(const std::shared_ptr<IShopItemConfig>&) const {
    return nullptr;
}
void ShopManager::DispatchPurchaseStartEvent(const std::shared_ptr<IShopItemConfig>&) {}
void ShopManager::DispatchPurchaseCompleteEvent(const std::shared_ptr<IShopItemConfig>&) {}
void ShopManager::OnPurchaseIAPCompletedSuccess(const std::shared_ptr<IShopItemConfig>&, const OnPurchaseSuccess&) {}
int ShopManager::ConvertCostToRealMoneyValue(const std::shared_ptr<ICost>&) const {
    return 0;
}
std::shared_ptr<ResourceReward> ShopManager::ConvertRealMoneyValueToReward(const std::string&, int, double) const {
    return nullptr;
}
void ShopManager::TryResetTimeBasedShopItems() {}
void ShopManager::ResetDailyItems() {}
void ShopManager::ResetSmartWorkerCategory() {}
bool ShopManager::TryDisplayDelayedExpiredDynamicShopItem() {
    return false;
}
bool ShopManager::TryDisplayDelayedNewDynamicShopItem() {
    return false;
}
std::shared_ptr<IShopItemConfig> ShopManager::GetShopItemForNewInterstitial(GameMode) const {
    return nullptr;
}
std::shared_ptr<IShopItemConfig> ShopManager::GetShopItemForExpiredInterstitial(GameMode) const {
    return nullptr;
}
void ShopManager::RemoveShopItemForNewInterstitial(GameMode) {}
void ShopManager::RemoveShopItemForExpiredInterstitial(GameMode) {}
bool ShopManager::SaleBundleInterstitialEnabled() const {
    return false;
}
