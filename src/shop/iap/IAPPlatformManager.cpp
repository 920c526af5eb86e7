/*
 * Starts the in-app store and carries purchases, confirmations and restores between the game and
 * it. Initialize hands the product list to the store, whose answer comes back through
 * OnInitialized or OnInitializeFailed as flags that the start-up routines look at. A purchase
 * parks its handlers in members until ProcessPurchase or OnPurchaseFailed takes them, so one can
 * be pending at a time. Deliveries are answered as pending, and ConsumeProduct later confirms them
 * to the store. Subscription terms are read at start, on confirmation and on refresh, and dropped
 * when the subscription ends.
 */
#include "shop/iap/IAPPlatformManager.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "framework/managers/ManagerRegistry.h"
#include "shop/iap/IAPBundleConfig.h"
#include "shop/iap/IAPManager.h"
#include "shop/subscriptions/SubscriptionManager.h"

DESCRIBE_MANAGER(IAPPlatformManager);

namespace {

// Pause between two looks at m_callbacksReady while Initialize waits for OnCreate.
constexpr float CALLBACKS_READY_WAIT_SECS = 0.3f;

/// The text member of a receipt's level, when that level is a JSON object and the member a non-empty text; none,
/// throwing nothing, for a level that cannot be read.
std::optional<Json> ReadInner(const std::string& text) {
    try {
        Json json = Json::Parse(text);
        // Valid JSON that is not an object, such as a bare number or a list, counts as unreadable
        // too, so MemberText can index what it gets by name.
        return json.isObject() ? std::optional(std::move(json)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Takes the optional as it comes from ReadInner, so reads of nested levels can be chained without
// a check between them.
std::string MemberText(const std::optional<Json>& json, std::string_view member) {
    return json ? (*json)[member].StringOr() : "";
}

} // namespace

void IAPPlatformManager::OnCreate() {
    Listen(SubscriptionManager::subscriptionModifiedEvent, &IAPPlatformManager::OnSubscriptionModified);
    // Set after the listener is in place, so changes of subscriptions are heard before Initialize
    // goes on and terms are stored.
    m_callbacksReady = true;
}

Routine IAPPlatformManager::Initialize(std::vector<std::shared_ptr<IAPBundleConfig>> bundleConfigs) {
    while (!m_callbacksReady)
        co_await Seconds(CALLBACKS_READY_WAIT_SECS);

    // Kept in a member because a retry hands the same list to the store again. A second call of
    // Initialize replaces the list.
    auto& products = m_storeConfiguration.emplace();
    for (const auto& bundle : bundleConfigs) {
        if (!bundle)
            continue;
        // The game's own id stands beside the id that each store uses. The cast needs the values
        // of GetStoreProductType to keep the same numbers as StoreProductType.
        products.push_back({.id = bundle->productId(),
                            .type = static_cast<StoreProductType>(IAPTypeExtensions::GetStoreProductType(bundle->type)),
                            .storeSpecificIds = {{GOOGLE_PLAY_STORE, bundle->fullAndroidProductId()},
                                                 {APPLE_APP_STORE, bundle->fulliOSProductId()}}});
    }
    StartStore();

    // Looked at every frame, so that the start goes on in the frame in which the store answers; a silent store holds
    // it for the threshold, and is then waited for in the background.
    const double deadline = Time::time() + DEFERRED_INITIALIZATION_THRESHOLD_SECS;
    co_await Until([&] { return m_initialized || m_initializationFailed || Time::time() >= deadline; });
    // Set before a background routine starts, so a listener of lateInitialization finds
    // hasDeferredInitialization true.
    m_hasDeferredInitialization = true;
    // A failure goes to the retry routine and a silent store to the poll. A store that came up in
    // time needs neither, and lateInitialization is then not raised.
    if (m_initializationFailed)
        StartRoutine(RetryInitializationPeriodically());
    else if (!m_initialized)
        StartRoutine(DeferredInitializationStatePoll());
}

void IAPPlatformManager::StartStore() {
    // Must come before the call: a store that fails inside Initialize sets the flag again, and
    // clearing it afterwards would lose that failure. The list has to be filled by then, as it is
    // dereferenced below.
    m_initializationFailed = false;
    Service<IStore>().Initialize(*m_storeConfiguration, *this);
}

// Watches a start that is still unanswered, without starting the store again. It ends with the
// answer: success raises lateInitialization, failure hands over to
// RetryInitializationPeriodically.
Routine IAPPlatformManager::DeferredInitializationStatePoll() {
    while (true) {
        if (m_initialized && !m_initializationFailed) {
            lateInitialization();
            co_return;
        }
        if (m_initializationFailed) {
            StartRoutine(RetryInitializationPeriodically());
            co_return;
        }
        co_await Seconds(INITIALIZATION_POLL_INTERVAL_SECS);
    }
}

// Starts the store at once, then looks for its answer every 0.2 seconds. While the store is silent
// no new start is made; after a failure the next one waits 10 seconds. A store that fails
// immediately is therefore started about every 10.2 seconds, until one start succeeds.
Routine IAPPlatformManager::RetryInitializationPeriodically() {
    StartStore();
    while (true) {
        if (m_initialized && !m_initializationFailed) {
            lateInitialization();
            co_return;
        }
        if (m_initializationFailed) {
            co_await Seconds(INITIALIZATION_RETRY_DELAY_SECS);
            StartStore();
        }
        co_await Seconds(INITIALIZATION_POLL_INTERVAL_SECS);
    }
}

const std::vector<StoreProduct>* IAPPlatformManager::GetProducts() const {
    // Points into the controller's own list, so the result is no copy to keep.
    return m_controller && !m_controller->products().empty() ? &m_controller->products() : nullptr;
}

// The checks come before the handlers are stored, so a refused call leaves the handlers of a
// pending purchase as they were.
void IAPPlatformManager::PurchaseProduct(const IAPBundleConfig* bundle, PurchaseSuccessHandler onSuccess,
                                         FailureHandler onFailure, const std::string& payload) {
    const auto refuse = [&](const std::string& message) {
        Log::Warning(message);
        if (onFailure)
            onFailure(message);
    };
    if (!m_controller)
        return refuse("IAP backend has not been initialized. Cannot make purchase.");
    // Either stored handler marks a purchase as pending; ResetPurchaseCallbacks ends that state.
    if (m_purchaseSuccess || m_purchaseFailure)
        return refuse("Another purchase is pending.");
    if (!bundle)
        return refuse("IAPBundleConfig was null. Cannot make purchase.");
    if (!IAPTypeExtensions::IsSupported(bundle->type))
        return refuse(fmt::format("Unsupported type, purchase aborted: {}", EnumName(bundle->type)));

    // Stored before the store is called, because ProcessPurchase and OnPurchaseFailed read these
    // members and would find nothing if the answer came inside the call.
    m_purchaseSuccess = std::move(onSuccess);
    m_purchaseFailure = std::move(onFailure);
    const std::string replaced = GetReplacedSubscriptionProductId(*bundle);
    if (replaced.empty())
        return m_controller->InitiatePurchase(bundle->productId(), payload);
    // Replacing a running subscription goes through the Google Play extensions, which need the old
    // product's id as well as the new one.
    if (m_googlePlayExtensions)
        return m_googlePlayExtensions->UpgradeDowngradeSubscription(replaced, bundle->productId(), payload);

    const std::string message = "Google Play Store extensions is null, cannot initiate subscription up/downgrade.";
    Log::Warning(message);
    // Copied first, since the reset empties the member. With the slot free before the call, the
    // handler can start another purchase.
    const FailureHandler failure = m_purchaseFailure;
    ResetPurchaseCallbacks();
    if (failure)
        failure(message);
}

// Goes from the product to its subscription, and from that to the one running in the same group.
// With a monthly plan running, buying the yearly plan of its group gives the monthly product's id;
// buying the monthly plan again gives an empty id, and so a plain purchase.
std::string IAPPlatformManager::GetReplacedSubscriptionProductId(const IAPBundleConfig& bundle) const {
    if (bundle.type != IAPType::Subscription)
        return {};
    const SubscriptionManager& subscriptions = SubscriptionManager::instance();
    const auto subscription = subscriptions.GetSubscriptionConfigByProductId(bundle.productId());
    const auto running =
        subscription ? subscriptions.GetActiveSubscriptionConfigForGroup(subscription->subscriptionGroup) : nullptr;
    return running && running != subscription ? running->GetProductId() : "";
}

// Runs to its end within the call: success is reported once the confirmation has been handed to
// the store, with no answer awaited. An unknown product id frees the slot and then reports
// failure.
void IAPPlatformManager::ConsumeProduct(const std::string& productId, const std::string& transactionId,
                                        Action onSuccess, FailureHandler onFailure) {
    const auto refuse = [&](const std::string& message) {
        Log::Warning(message);
        if (onFailure)
            onFailure(message);
    };
    if (!m_controller)
        return refuse("IAP backend has not been initialized.");
    if (productId.empty())
        return refuse("Product ID was empty.");
    if (m_consumeSuccess || m_consumeFailure)
        return refuse("Another consumption is pending.");

    // While these are set, a subscriptionInfoUpdated listener that calls ConsumeProduct is refused
    // instead of overwriting them.
    m_consumeSuccess = std::move(onSuccess);
    m_consumeFailure = std::move(onFailure);
    // The handlers may start the next confirmation.
    const Action success = m_consumeSuccess;
    const FailureHandler failure = m_consumeFailure;
    const StoreProduct* product = m_controller->WithStoreSpecificId(productId);
    if (product) {
        if (product->definition.type == StoreProductType::Subscription)
            if (const auto info = m_controller->GetSubscriptionInfo(*product)) {
                // Stored before the event, so a listener that asks for the current terms gets the
                // new ones.
                m_subscriptionInfos[productId] = *info;
                subscriptionInfoUpdated(productId, *info);
            }
        // ProcessPurchase left the transaction open at the store; this closes it.
        m_controller->ConfirmPendingPurchase(*product, transactionId);
    }
    ResetConsumeCallbacks();
    if (!product) {
        if (failure)
            failure("Failed to get product definition.");
    } else if (success) {
        success();
    }
}

void IAPPlatformManager::RestoreTransactions(std::function<void(bool)> callback) {
    // The extensions arrive with OnInitialized, so before that the callback gets false within this
    // call.
    if (m_googlePlayExtensions)
        return m_googlePlayExtensions->RestoreTransactions(std::move(callback));
    Log::Warning("Failed to restore purchases, could not get store extensions.");
    if (callback)
        callback(false);
}

const SubscriptionInfo* IAPPlatformManager::GetCurrentSubscriptionInfo(const std::string& productId) const {
    // The result points into the map. RefreshSubscriptionInfo and OnSubscriptionModified can erase
    // the entry, so read it at once and do not keep it.
    return productId.empty() ? nullptr : Lookup(m_subscriptionInfos, productId);
}

// Replaces or erases the stored terms without raising subscriptionInfoUpdated, unlike
// ConsumeProduct.
void IAPPlatformManager::RefreshSubscriptionInfo(const std::string& productId) {
    const StoreProduct* product =
        m_controller && !productId.empty() ? m_controller->WithStoreSpecificId(productId) : nullptr;
    if (!product || product->definition.type != StoreProductType::Subscription)
        return;
    // A store that tells nothing more of it no longer holds it: the record's own expiry ends it then.
    if (const auto info = m_controller->GetSubscriptionInfo(*product))
        m_subscriptionInfos[productId] = *info;
    else
        m_subscriptionInfos.erase(productId);
}

// A receipt is JSON packed as text inside JSON. The outer level names the store and holds Payload;
// for Google Play that holds json, which holds developerPayload, which holds the trial members.
// Each level is parsed from the text of the one above, and the first gap ends the check with
// false.
bool IAPPlatformManager::IsProductAvailableForSubscriptionManager(const std::string& receipt) {
    const std::optional<Json> outer = ReadInner(receipt);
    const std::string store = MemberText(outer, "Store");
    const std::string payload = MemberText(outer, "Payload");
    if (store.empty() || payload.empty()) {
        Log::Info("The product receipt does not contain enough information");
        return false;
    }
    // For these stores a payload that is not empty is enough, and its inside is not read.
    if (store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore")
        return true;
    if (store != GOOGLE_PLAY_STORE)
        return false;

    // A level that cannot be read is one without the member, so it counts as no trial.
    const std::string purchase = MemberText(ReadInner(payload), "json");
    if (purchase.empty()) {
        Log::Info("The product receipt does not contain enough information, the 'json' field is missing");
        return false;
    }
    const std::string developerPayload = MemberText(ReadInner(purchase), "developerPayload");
    if (developerPayload.empty()) {
        Log::Info("The product receipt does not contain enough information, the 'developerPayload' field is missing");
        return false;
    }
    const std::optional<Json> trial = ReadInner(developerPayload);
    // The two members have to be present; their values are not read here.
    if (!trial || !trial->Find("is_free_trial") || !trial->Find("has_introductory_price_trial")) {
        Log::Info("The product receipt does not contain enough information, the product is not purchased using 1.19 "
                  "or later");
        return false;
    }
    return true;
}

// Follows Payload, json, developerPayload and payload down the nested texts without looking at the
// store's name. A break at one level leaves the levels below it empty too, so the result is empty.
std::string IAPPlatformManager::GetReceiptPayload(const std::string& receipt) {
    const std::string purchase = MemberText(ReadInner(MemberText(ReadInner(receipt), "Payload")), "json");
    return MemberText(ReadInner(MemberText(ReadInner(purchase), "developerPayload")), "payload");
}

// Frees the purchase slot. A caller that still needs a handler must copy it first.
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
    // Without the extensions the start counts as failed, which sends the waiting routine into its
    // retries.
    if (!m_googlePlayExtensions) {
        Log::Error("The store failed to initialize; its Google Play extensions are missing.");
        m_initializationFailed = true;
        return;
    }
    // Terms are asked for subscriptions that can be bought and have a receipt. The receipt is
    // tested before GetSubscriptionInfo is called, because the store's reader cannot work with
    // every receipt.
    for (const StoreProduct& product : controller.products())
        if (product.hasReceipt() && product.availableToPurchase && !product.definition.id.empty() &&
            product.definition.type == StoreProductType::Subscription &&
            IsProductAvailableForSubscriptionManager(product.receipt))
            if (const auto info = controller.GetSubscriptionInfo(product))
                m_subscriptionInfos[product.definition.id] = *info;
    // Set last, so whoever sees the store as up also finds the terms read above.
    m_initialized = true;
}

void IAPPlatformManager::OnInitializeFailed(StoreStartFailure reason) {
    Log::Warning("The store failed to initialize: {}", GetStoreStartFailureName(reason));
    // Sets the flag and nothing more; the start-up routine that sees it makes the next attempt.
    m_initializationFailed = true;
}

// Hands a delivery to the waiting purchase or queues it. If product A is being bought and an older
// delivery of B arrives, B is queued and A's handlers stay in place for A's own delivery.
PurchaseProcessingResult IAPPlatformManager::ProcessPurchase(const StorePurchase& purchase) {
    IAPManager& purchases = IAPManager::instance();
    const std::string& productId = purchase.product.definition.id;
    const std::string payload = GetReceiptPayload(purchase.receipt);
    // Only a purchase that waits for the store takes the delivery; any other delivery, and a transaction that was
    // granted already, waits in the queue.
    const bool awaited = m_purchaseSuccess && purchases.IsPendingPurchaseOf(productId) &&
                         !purchases.IsTransactionGranted(purchase.transactionId);
    if (awaited) {
        // Copied and reset before the call, so the handler can start the next purchase without
        // being refused as a second one.
        const PurchaseSuccessHandler success = m_purchaseSuccess;
        ResetPurchaseCallbacks();
        success(purchase.transactionId, payload);
    } else {
        purchases.pendingProvisionQueue.push_back({.productId = productId,
                                                   .context = IAPManager::DEFERRED_PROVISION_CONTEXT,
                                                   .transactionId = purchase.transactionId,
                                                   .payload = payload});
    }
    // Pending in both cases: the store keeps the transaction open until ConsumeProduct confirms
    // it, so one that has not been granted yet is not closed.
    return PurchaseProcessingResult::Pending;
}

void IAPPlatformManager::OnPurchaseFailed(const StoreProduct& /*product*/, StorePurchaseFailure reason) {
    // The slot is freed before the handler runs, so it may try again at once. With no purchase
    // waiting, nothing is called.
    const FailureHandler failure = m_purchaseFailure;
    ResetPurchaseCallbacks();
    if (failure)
        failure(fmt::format("Purchase failed: {}", GetStorePurchaseFailureName(reason)));
}

void IAPPlatformManager::OnSubscriptionModified(const SubscriptionConfig& subscription) {
    // An event for a subscription that is still active leaves its terms alone; the erase below is
    // for one that has ended.
    if (SubscriptionManager::instance().IsSubscriptionActive(subscription))
        return;
    if (const std::string productId = subscription.GetProductId(); !productId.empty())
        m_subscriptionInfos.erase(productId);
}
