#include "shop/iap/IAPPlatformManager.h"

#include "framework/managers/ManagerRegistry.h"
#include "shop/iap/IAPBundleConfig.h"

DESCRIBE_MANAGER(IAPPlatformManager);

void IAPPlatformManager::OnCreate() {
    m_callbacksReady = true;
}

Routine IAPPlatformManager::Initialize(std::vector<std::shared_ptr<IAPBundleConfig>> /*bundleConfigs*/) {
    m_hasDeferredInitialization = true;
    co_return;
}

const std::vector<StoreProduct>* IAPPlatformManager::GetProducts() const {
    return nullptr;
}

void IAPPlatformManager::PurchaseProduct(const IAPBundleConfig* /*bundle*/, PurchaseSuccessHandler /*onSuccess*/,
                                         FailureHandler onFailure) {
    if (onFailure)
        onFailure("IAP backend has not been initialized. Cannot make purchase.");
}

void IAPPlatformManager::ConsumeProduct(const std::string& /*productId*/, const std::string& /*transactionId*/,
                                        Action /*onSuccess*/, FailureHandler onFailure) {
    if (onFailure)
        onFailure("IAP backend has not been initialized.");
}

void IAPPlatformManager::RestoreTransactions(std::function<void(bool)> callback) {
    if (callback)
        callback(false);
}

const SubscriptionInfo* IAPPlatformManager::GetCurrentSubscriptionInfo(const std::string& productId) const {
    const auto found = m_subscriptionInfos.find(productId);
    return found == m_subscriptionInfos.end() ? nullptr : &found->second;
}

bool IAPPlatformManager::IsProductAvailableForSubscriptionManager(const std::string& /*receipt*/) {
    return false;
}

void IAPPlatformManager::ResetPurchaseCallbacks() {
    m_purchaseSuccess = nullptr;
    m_purchaseFailure = nullptr;
}

void IAPPlatformManager::ResetConsumeCallbacks() {
    m_consumeSuccess = nullptr;
    m_consumeFailure = nullptr;
}

void IAPPlatformManager::OnInitialized(IStoreController& controller, IStoreExtensionProvider& extensions) {
    m_controller = &controller;
    m_googlePlayExtensions = extensions.GetGooglePlayExtensions();
    m_initialized = true;
}

void IAPPlatformManager::OnInitializeFailed(StoreStartFailure /*reason*/) {
    m_initializationFailed = true;
}

PurchaseProcessingResult IAPPlatformManager::ProcessPurchase(const StorePurchase& /*purchase*/) {
    return PurchaseProcessingResult::Pending;
}

void IAPPlatformManager::OnPurchaseFailed(const StoreProduct& /*product*/, StorePurchaseFailure /*reason*/) {}

void IAPPlatformManager::OnSubscriptionModified(const SubscriptionConfig* /*subscription*/) {}

Routine IAPPlatformManager::DeferredInitializationStatePoll() {
    co_return;
}

Routine IAPPlatformManager::RetryInitializationPeriodically() {
    co_return;
}

void IAPPlatformManager::StartStore() {}

void IAPPlatformManager::ReadSubscriptionInfo(const StoreProduct& /*product*/) {}
