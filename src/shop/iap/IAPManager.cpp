#include "shop/iap/IAPManager.h"

#include "framework/managers/ManagerRegistry.h"
#include "shop/iap/IAPPlatformManager.h"

DESCRIBE_MANAGER(IAPManager);

void IAPManager::OnCreate() {}

void IAPManager::OnFixedUpdate() {}

Routine IAPManager::PreInitialize() {
    co_return;
}

Routine IAPManager::Initialize() {
    m_initialized = true;
    co_return;
}

void IAPManager::Purchase(const std::string& /*bundleName*/, const std::string& /*context*/,
                          IAPPurchaseDelegate /*purchaseCallback*/, std::shared_ptr<IShopItemConfig> /*shopItem*/) {}

void IAPManager::RestoreTransactions(std::function<void(bool)> callback) {
    if (callback)
        callback(false);
}

bool IAPManager::IsTransactionGranted(const std::string& /*transactionId*/) const {
    return false;
}

std::shared_ptr<IAPBundleConfig> IAPManager::GetBundleConfig(const std::string& bundleName) const {
    return ValueOr(m_bundleConfigsByName, bundleName);
}

std::shared_ptr<IAPBundleConfig> IAPManager::GetBundleConfigByProductId(const std::string& /*productId*/) const {
    return nullptr;
}

const StoreProduct* IAPManager::GetProduct(const std::string& /*productId*/) const {
    return nullptr;
}

std::shared_ptr<IAPShopItemConfig> IAPManager::GetShopItemConfig(const std::string& /*bundleName*/) const {
    return nullptr;
}

bool IAPManager::IsBundleActive(IAPBundleConfig& /*bundle*/) const {
    return false;
}

double IAPManager::GetRealMoneyPrice(const std::string& /*bundleName*/) const {
    return 0;
}

std::string IAPManager::GetFormattedProductPrice(const std::string& /*bundleName*/) const {
    return {};
}

std::shared_ptr<IAPBundleConfig> IAPManager::GetDynamicIAPBundleForPrice(int /*price*/) const {
    return nullptr;
}

bool IAPManager::IsDynamicBundleName(const std::string& /*name*/) const {
    return false;
}

bool IAPManager::GetIsPayer() const {
    return false;
}

void IAPManager::SetIsPayer(const IAPBundleConfig& /*bundle*/) {}

void IAPManager::SetMostRecentPurchaseTime(const IAPBundleConfig& /*bundle*/) {}

std::string IAPManager::GetBundlePurchaseCounterKey(const std::string& bundleName) {
    return BUNDLE_COUNTER_PREFIX + bundleName;
}

int IAPManager::GetBundlePurchaseCounter(const std::string& /*bundleName*/, GameMode /*gameMode*/) const {
    return 0;
}

bool IAPManager::SetBundlePurchaseCounter(const std::string& /*bundleName*/, int /*value*/, GameMode /*gameMode*/) {
    return false;
}

void IAPManager::IncrementBundlePurchasedCounter(const std::string& /*bundleName*/, int /*increment*/,
                                                 GameMode /*gameMode*/) {}

int IAPManager::GetRealMoneySpentCounter(GameMode /*gameMode*/) const {
    return 0;
}

void IAPManager::SetRealMoneySpentCounter(int /*cents*/, GameMode /*gameMode*/) {}

void IAPManager::IncrementRealMoneySpentCounter(int /*cents*/, GameMode /*gameMode*/) {}

int IAPManager::CalculateRealMoneySpent(GameMode /*gameMode*/) const {
    return 0;
}

bool IAPManager::IsIAPStorePromotionEnabled() const {
    return false;
}

void IAPManager::OnPurchaseSuccess(const std::string& /*transactionId*/) {}

void IAPManager::OnPurchaseFailure(const std::string& /*error*/) {}

void IAPManager::OnConsumeSuccess() {}

void IAPManager::OnConsumeFailure(const std::string& /*reason*/) {}

void IAPManager::OnLateInitialization() {}

void IAPManager::RecordStartPurchaseAnalytics(const IAPBundleConfig& /*bundle*/, const std::string& /*context*/) {}

void IAPManager::OnPurchaseComplete(bool /*granted*/) {}

Routine IAPManager::FinalizeProvision() {
    co_return;
}

void IAPManager::StartNextQueuedProvision() {}
