#pragma once

#include <functional>
#include <optional>

#include "framework/managers/BaseManager.h"
#include "platform/store/IStore.h"

class IAPBundleConfig;
class SubscriptionConfig;

/// The one door to the in-app store: registers the bundles' products, starts the store with a bounded wait and
/// retries without end, passes purchases, confirmations and restores on, and keeps the subscriptions' terms that the
/// store tells. Its start-up routine is run by `IAPManager`; `initialized` holds once the store is up.
class IAPPlatformManager : public BaseManager<IAPPlatformManager>, public IStoreListener {
public:
    /// The delivered transaction's id, and the payload that the purchase gave the store.
    using PurchaseSuccessHandler = std::function<void(const std::string& transactionId, const std::string& payload)>;
    using FailureHandler = std::function<void(const std::string& message)>;
    using IAPPromotedVisibilityStringDelegate = std::function<void(const std::string& productId)>;

    static constexpr const char* CONSUMABLE_PAYLOAD = "consume";
    static constexpr float INITIALIZATION_POLL_INTERVAL_SECS = 0.2f;
    static constexpr float DEFERRED_INITIALIZATION_THRESHOLD_SECS = 3.0f;
    static constexpr float INITIALIZATION_RETRY_DELAY_SECS = 10.0f;

    /// The store came up after the start-up routine had stopped waiting for it.
    static inline Event<> lateInitialization;
    /// A confirmation read a product's subscription terms again.
    static inline Event<const std::string&, const SubscriptionInfo&> subscriptionInfoUpdated;

    /// Waits for the store at most 3 seconds; then it goes on coming up, or retrying, in the background.
    Routine Initialize(std::vector<std::shared_ptr<IAPBundleConfig>> bundleConfigs);
    /// The start-up routine has stopped waiting: the store came up, failed, or was too slow.
    bool hasDeferredInitialization() const { return m_hasDeferredInitialization; }

    /// Null before the store is up, and when it lists nothing.
    const std::vector<StoreProduct>* GetProducts() const;
    /// A refusal calls `onFailure` before this returns. The store hands `payload` back with the delivery.
    void PurchaseProduct(const IAPBundleConfig* bundle, PurchaseSuccessHandler onSuccess, FailureHandler onFailure,
                         const std::string& payload = CONSUMABLE_PAYLOAD);
    /// Confirms that delivered transaction of the product to the store.
    void ConsumeProduct(const std::string& productId, const std::string& transactionId, Action onSuccess,
                        FailureHandler onFailure);
    void RestoreTransactions(std::function<void(bool)> callback);

    /// Null for an empty id, or a product without terms.
    const SubscriptionInfo* GetCurrentSubscriptionInfo(const std::string& productId) const;
    const StringMap<SubscriptionInfo>& currentSubscriptionInfosByProductId() const { return m_subscriptionInfos; }
    /// Reads a subscription's terms from the store again, as a term that has ended asks; the store renews and lapses
    /// subscriptions as time passes. Nothing before the store is up.
    void RefreshSubscriptionInfo(const std::string& productId);
    /// Whether the store's reader of subscriptions can work with this receipt. A receipt that cannot be read is not.
    static bool IsProductAvailableForSubscriptionManager(const std::string& receipt);
    /// The game's payload that a receipt carries back; empty for a receipt that has none or cannot be read.
    static std::string GetReceiptPayload(const std::string& receipt);

    static bool IsIAPStorePromotionEnabled() { return false; }
    void UpdateIAPPromotedVisibility(const std::string& /*productId*/, IAPPromotedVisibilityStringDelegate /*onDone*/) {
    }

    void ResetPurchaseCallbacks();
    void ResetConsumeCallbacks();

    // The store's listener.
    void OnInitialized(IStoreController& controller, IStoreExtensionProvider& extensions) override;
    void OnInitializeFailed(StoreStartFailure reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override;

    /// Forgets the terms of a subscription that has ended.
    void OnSubscriptionModified(const SubscriptionConfig& subscription);

private:
    void OnCreate() override;

    Routine DeferredInitializationStatePoll();
    Routine RetryInitializationPeriodically();
    void StartStore();
    /// The running subscription of the bundle's group that buying it replaces; empty for none.
    std::string GetReplacedSubscriptionProductId(const IAPBundleConfig& bundle) const;

    bool m_hasDeferredInitialization = false;
    bool m_initializationFailed = false;
    bool m_callbacksReady = false;

    PurchaseSuccessHandler m_purchaseSuccess;
    FailureHandler m_purchaseFailure;
    Action m_consumeSuccess;
    FailureHandler m_consumeFailure;

    IStoreController* m_controller = nullptr;
    IGooglePlayStoreExtensions* m_googlePlayExtensions = nullptr;
    std::optional<std::vector<StoreProductDefinition>> m_storeConfiguration;
    StringMap<SubscriptionInfo> m_subscriptionInfos;
};
