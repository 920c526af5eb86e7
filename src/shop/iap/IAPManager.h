#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "framework/GameMode.h"
#include "framework/managers/BaseManager.h"
#include "rewards/transactions/Transaction.h"
#include "shop/iap/IAPConfig.h"

class BaseDialog;
class ConfirmDialog;
class IAPPurchaseRecordModel;
class IAPShopItemConfig;
class IShopItemConfig;
struct StoreProduct;
namespace Vazorodo {
struct EconomyAnalyticsEvent;
}

struct IAPPurchase;
using IAPPurchaseDelegate = std::function<void(const IAPPurchase&)>;

/// One purchase on its way from the store to the player.
struct IAPPurchase {
    /// The store's id of the bundle's product.
    std::string productId;
    /// Where it was started, for analytics: "DeferredProvision" for a delivery that was not asked for now.
    std::string context;
    /// Called once the purchase is granted, saved and confirmed; none for a queued delivery.
    IAPPurchaseDelegate purchaseCallback;
    /// The store's transaction, once delivered.
    std::string transactionId;
    /// The item sold, when it is known in this run.
    std::shared_ptr<IShopItemConfig> shopItem;
    /// Tells one purchase from another within a run.
    int serial = 0;
    /// What the purchase gave the store, as the delivery brought it back: the key of its purchase record.
    std::string payload;
};

/// Real-money purchases: one at a time, granted, written to the save, saved, and only then confirmed to the store.
/// Deliveries that nobody is waiting for (paid on another device, after a restart, restored) are queued and granted one
/// by one. A transaction is granted once: its id goes into the save with the grant, and a delivery of a granted id is
/// only confirmed. What an item grants is recorded in the save when its purchase starts, so that a late delivery pays
/// what the player bought.
class IAPManager : public BaseManager<IAPManager> {
public:
    using IAPPurchaseDelegate = ::IAPPurchaseDelegate;

    static constexpr const char* BUNDLE_COUNTER_PREFIX = "IAPPurchase_";
    static constexpr const char* IS_PAYER_FLAG = "isPayer";
    static constexpr const char* MOST_RECENT_PURCHASE_TIMER = "MostRecentPurchaseTime";
    static constexpr const char* REAL_MONEY_SPENT_COUNTER = "RealMoneySpent";
    static constexpr const char* DEFERRED_PROVISION_CONTEXT = "DeferredProvision";
    /// The purchases started in the main game's save, which numbers the keys of their records.
    static constexpr const char* PURCHASE_RECORD_COUNTER = "IAPPurchaseRecordCount";
    static constexpr float FALLBACK_RESTORE_COOLDOWN = 60;
    /// How many granted transactions the save remembers.
    static constexpr int MAX_GRANTED_TRANSACTION_IDS = 200;

    /// The store came up after start-up.
    static inline Event<> lateInitialization;

    Routine PreInitialize();
    Routine Initialize();

    // Purchases

    /// Whether the bundle can be bought now, and if not why: the store is up and lists it with a price, its last
    /// purchase is not left waiting for its payment, it is not a product the player keeps and owns, and it is not a
    /// subscription that runs and may not be bought again yet.
    std::optional<Refusal> QueryPurchase(const std::string& bundleName) const;
    /// Starts a purchase of the bundle; the callback runs once it is granted, saved and confirmed, never when it is
    /// refused or fails. A purchase that its query refuses, or that the store declines or leaves to be paid later, is
    /// told. `shopItem` is the item sold, when the caller has it: otherwise the one that sells the bundle.
    void Purchase(const std::string& bundleName, const std::string& context, IAPPurchaseDelegate purchaseCallback,
                  std::shared_ptr<IShopItemConfig> shopItem = nullptr);
    bool HasPendingPurchase() const { return m_pendingPurchase.has_value(); }
    bool IsPendingPurchaseOf(const std::string& productId) const {
        return m_pendingPurchase && m_pendingPurchase->productId == productId;
    }
    /// The callback gets the store's answer, or false at once while the cooldown runs.
    void RestoreTransactions(std::function<void(bool)> callback);
    /// Whether the save holds that transaction as granted.
    bool IsTransactionGranted(const std::string& transactionId) const;

    /// Deliveries waiting to be granted, oldest first.
    std::deque<IAPPurchase> pendingProvisionQueue;

    // Queries

    std::shared_ptr<IAPBundleConfig> GetBundleConfig(const std::string& bundleName) const;
    const std::vector<std::shared_ptr<IAPBundleConfig>>& GetBundleConfigs() const { return m_bundleConfigs; }
    std::shared_ptr<IAPBundleConfig> GetBundleConfigByProductId(const std::string& productId) const;
    /// By the store's own id.
    const StoreProduct* GetProduct(const std::string& productId) const;
    std::shared_ptr<IAPShopItemConfig> GetShopItemConfig(const std::string& bundleName) const;
    /// The store knows its product and its conditions pass.
    bool IsBundleActive(const IAPBundleConfig& bundle) const;
    /// In currency units; 0 for a bundle that is not configured.
    double GetRealMoneyPrice(const std::string& bundleName) const;
    /// The store's price text; empty when the bundle or its product is unknown.
    std::string GetFormattedProductPrice(const std::string& bundleName) const;
    std::shared_ptr<IAPBundleConfig> GetDynamicIAPBundleForPrice(int price) const;
    bool IsDynamicBundleName(const std::string& name) const;
    const IAPConfig* config() const { return m_config.get(); }

    // Bookkeeping

    bool GetIsPayer() const;
    void SetIsPayer(const IAPBundleConfig& bundle);
    void SetMostRecentPurchaseTime(const IAPBundleConfig& bundle);
    static std::string GetBundlePurchaseCounterKey(const std::string& bundleName);
    int GetBundlePurchaseCounter(const std::string& bundleName, GameMode gameMode) const;
    bool SetBundlePurchaseCounter(const std::string& bundleName, int value, GameMode gameMode);
    void IncrementBundlePurchasedCounter(const std::string& bundleName, int increment, GameMode gameMode);
    int GetRealMoneySpentCounter(GameMode gameMode, int defaultValue = 0) const;
    void SetRealMoneySpentCounter(int cents, GameMode gameMode);
    void IncrementRealMoneySpentCounter(int cents, GameMode gameMode);
    int CalculateRealMoneySpent(GameMode gameMode) const;

    // Promotion on the store's own page, which this platform does not support.

    bool IsIAPStorePromotionEnabled() const;
    bool HasDeferredPromotionalPurchase() const { return false; }
    bool CanProcessDeferredIAPPromotion() const { return false; }
    bool TryDisplayDeferredIAPPromotionDialog() { return false; }
    bool OnFetchIAPStoreVisibilitySuccess(const std::string& /*productId*/) { return false; }
    void ProcessDeferredIAPPromotion() {}
    void UpdateIAPPromotedVisibility() {}

    // The adapter's answers.

    void OnPurchaseSuccess(const std::string& transactionId, const std::string& payload = {});
    void OnPurchaseFailure(const std::string& error);
    /// The store's answers when it is asked to confirm a purchase; each is handed the purchase it answers for.
    void OnConsumeSuccess(const IAPPurchase& purchase);
    void OnConsumeFailure(const IAPPurchase& purchase, const std::string& reason);

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnLateInitialization();

    void RecordStartPurchaseAnalytics(const IAPBundleConfig& bundle, const std::string& context);
    /// The key that the store is given, to hand back with the delivery; the plain payload without a save.
    std::string RecordPurchaseStart(const IAPBundleConfig& bundle, const std::shared_ptr<IShopItemConfig>& shopItem);
    void RestoreReplacedRecord(const std::string& productId);
    /// Frees the slot; the callback runs only after a grant.
    void OnPurchaseComplete(bool granted);
    /// Grants the purchase in the slot, saves, and then confirms it; or only confirms a transaction granted before.
    Routine FinalizeProvision();
    /// The grant of a delivered purchase, in the main game's save: its rewards, its bookkeeping and its id, with the
    /// confirmation once that is saved. Refused for a transaction that was granted already.
    Transaction MakeDelivery(IAPPurchase& purchase, const std::shared_ptr<IAPBundleConfig>& bundle);
    /// The purchase's record, when the delivery brought its key back.
    std::shared_ptr<IAPPurchaseRecordModel> FindRecord(const IAPPurchase& purchase) const;
    void RememberGranted(const std::string& transactionId);
    /// Keeps what the grant gave in the save until the player has been shown it, with the workers that it brought:
    /// those waiting to be introduced that were not before it.
    void RememberUnseen(const std::string& transactionId, Rewards rewards,
                        const std::vector<std::string>& introducedBefore);
    /// Hands the granted purchase to the caller that waits for it, which shows it.
    void Present(const IAPPurchase& purchase);
    void RevealUnseen();
    void LookForUnseen();
    /// The purchases stay unseen until the dialog that shows them has closed, whichever way it closes.
    void SeenOnClosing(BaseDialog& dialog, std::vector<std::string> transactionIds);
    /// The purchase stays unseen until what it brought has flown to its counters.
    Routine SeenOnLanding(RoutineHandle flight, std::string transactionId);
    void OnDialogClosed(BaseDialog& dialog);
    bool IsShowing(const std::string& transactionId) const;
    /// Takes the purchases out of those kept unseen, and saves that.
    void MarkSeen(const std::vector<std::string>& transactionIds);
    Action ConfirmAfterSave(const IAPPurchase& purchase, const std::shared_ptr<IAPBundleConfig>& bundle);
    void OnSaveFailed(const IAPPurchase& purchase, const std::shared_ptr<IAPBundleConfig>& bundle, bool refused);
    void Confirm(const IAPPurchase& purchase);
    /// Whether the purchase is the one in the slot, rather than a delivery that nobody waits for.
    bool HoldsSlot(const IAPPurchase& purchase) const;
    /// Completes a purchase that the store has answered for, whether or not it confirmed it.
    void OnConfirmed(const IAPPurchase& purchase);
    void ShowDeliveredAlert();

    std::shared_ptr<IAPConfig> m_config;
    std::vector<std::shared_ptr<IAPBundleConfig>> m_bundleConfigs;
    StringMap<std::shared_ptr<IAPBundleConfig>> m_bundleConfigsByName;
    const std::vector<StoreProduct>* m_products = nullptr;
    std::optional<IAPPurchase> m_pendingPurchase;
    bool m_provisionInProgress = false;
    bool m_mayShowProcessingAlert = true;
    /// The notice that purchases are on their way, while it is shown; the one that all have arrived waits for it.
    Ref<ConfirmDialog> m_processingAlert;
    bool m_deliveredAlertWaits = false;
    bool m_lookedForUnseen = false;
    /// A dialog in front of the player that shows purchases, and those purchases.
    struct Showing {
        /// Read as the dialog closes, when the reference already reads null.
        const BaseDialog* dialog = nullptr;
        Ref<BaseDialog> alive;
        std::vector<std::string> transactionIds;
    };
    std::vector<Showing> m_showing;
    /// The purchases whose rewards are flying to their counters.
    std::vector<std::string> m_landing;
    float m_restoreCooldown = 0;
    int m_lastSerial = 0;
    /// What the purchase in the slot replaced in the save, to be put back when the store refuses it.
    std::shared_ptr<IAPPurchaseRecordModel> m_replacedRecord;
    std::shared_ptr<Vazorodo::EconomyAnalyticsEvent> m_economyEvent;
    StringMap<double> m_grantedResources;
};
