/*
 * Takes a real-money purchase from the shop's request to the store's answer and keeps the counters
 * that describe past purchases. Start-up first indexes the configured bundles, then brings up the
 * store and keeps a pointer to its product list, which price and availability queries read.
 * Purchase fills a single pending slot, writes a record of what was sold into the save, and hands
 * the store that record's key. The store answers through OnPurchaseSuccess, which starts the
 * grant, or OnPurchaseFailure, which puts the save's record back and completes the purchase as not
 * granted. Both read the slot, so it must be filled before the store is called.
 */
#include "shop/iap/IAPManager.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/time/TimeManager.h"
#include "framework/util/StringUtil.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/diagnostics/LogManager.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "state/models/UserModel.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "ui/dialogs/BaseDialog.h"

DESCRIBE_MANAGER(IAPManager);

namespace AnalyticsHelper = Vazorodo::AnalyticsHelper;

namespace {

const std::string PELLAVANCE_ENVIRONMENT = "pellavance";

// The save of the default game mode, or null while no user is loaded. Records and granted
// transaction ids are looked up here, whichever mode the bundle belongs to.
std::shared_ptr<UserModel> MainUser() {
    return UserManager::instance().HasUser() ? UserManager::instance().GetUser(GameMode::Default) : nullptr;
}

/// The purchases started and not yet granted, by product id; null without a save.
ModelMap<IAPPurchaseRecordModel>* PurchaseRecords(bool create) {
    const auto user = MainUser();
    // Without `create`, a save that has no record map yet also gives null, so callers that only
    // read or undo don't add an empty map to it.
    if (!user || (!user->iapPurchaseRecords && !create))
        return nullptr;
    return &(user->iapPurchaseRecords ? *user->iapPurchaseRecords : user->iapPurchaseRecords.emplace());
}

// OnPurchaseFailure recognises a reason only when the store's error equals this text exactly. A
// change of wording here must be matched wherever that error is produced, or pending payments
// would be handled as plain failures and the player would be told nothing.
std::string FailureText(StorePurchaseFailure reason) {
    return fmt::format("Purchase failed: {}", GetStorePurchaseFailureName(reason));
}

} // namespace

void IAPManager::OnCreate() {
    Listen(IAPPlatformManager::lateInitialization, &IAPManager::OnLateInitialization);
    Listen(BaseDialog::OnDialogClosed, &IAPManager::OnDialogClosed);
}

Routine IAPManager::PreInitialize() {
    // A missing config leaves m_config null, which Initialize and the config-based queries check
    // for.
    m_config = ConfigManager::instance().GetConfig<IAPConfig>();
    if (!m_config)
        co_return StopAllRoutines();
    for (const auto& bundle : m_config->GetBundleConfigs()) {
        // Null entries are dropped here, which lets the later loops over m_bundleConfigs
        // dereference each bundle without a check.
        if (!bundle)
            continue;
        if (!Contains(m_bundleConfigs, bundle))
            m_bundleConfigs.push_back(bundle);
        // The first bundle of a name keeps it: emplace doesn't overwrite. A later bundle with the
        // same name is still in m_bundleConfigs, so it can be found by product id but not by name.
        if (!m_bundleConfigsByName.emplace(bundle->name, bundle).second)
            Log::Warning("Duplicate bundle name {}", bundle->name);
        if (bundle->isStorePromoted)
            Log::Error("Promotional purchases are unsupported. Triggered by IAPBundleConfig \"{}\".", bundle->name);
        // Marks the bundle's rewards as paid for with real money before anything can be bought or
        // recorded.
        for (const auto& reward : bundle->rewards)
            if (reward)
                reward->SetIsInAppPurchase(true);
    }
    co_await NextFrame();
}

Routine IAPManager::Initialize() {
    // With purchases turned off the manager still counts as initialized, so start-up isn't held
    // up. m_products stays null, so GetProduct finds nothing and no bundle is active.
    if (!m_config || m_config->disabled) {
        m_initialized = true;
        co_return;
    }
    IAPPlatformManager& store = IAPPlatformManager::instance();
    co_await store.Initialize(m_bundleConfigs);

    // INT_MIN stands for "no counter in this save", which a plain 0 could not be told from. The
    // total is then rebuilt once from the purchase counts, and needs the bundles that
    // PreInitialize collected. For a 499-cent bundle bought twice in the main game and once in the
    // event, the main counter becomes 998 + 499 = 1497 and the event's 499.
    if (GetRealMoneySpentCounter(GameMode::Default, INT_MIN) == INT_MIN) {
        SetRealMoneySpentCounter(CalculateRealMoneySpent(GameMode::Default) +
                                     CalculateRealMoneySpent(GameMode::UserEvent),
                                 GameMode::Default);
        // Without an event's save there is nothing to count there, nor anywhere to keep the count.
        if (UserManager::instance().GetCounters(GameMode::UserEvent))
            SetRealMoneySpentCounter(CalculateRealMoneySpent(GameMode::UserEvent), GameMode::UserEvent);
    }
    Log::Warning("IAP Store Promotion is disabled in iap.json");
    // The list belongs to the platform manager; only a pointer to it is kept.
    m_products = store.GetProducts();
    // May still be false here if the store isn't up yet. OnLateInitialization then finishes the
    // job.
    m_initialized = store.initialized();
    Log::Info("IAPManager initialized.");
}

// The products and the flag are set before the event is raised, so a listener can query prices at
// once.
void IAPManager::OnLateInitialization() {
    m_products = IAPPlatformManager::instance().GetProducts();
    m_initialized = true;
    Log::Info("IAPManager initialized.");
    lateInitialization();
}

// Purchases

void IAPManager::Purchase(const std::string& bundleName, const std::string& context,
                          IAPPurchaseDelegate purchaseCallback, std::shared_ptr<IShopItemConfig> shopItem) {
    // Ends a request before the store is involved. The purchase callback isn't run, and the slot
    // and the save are left as they were. The error is always logged, but it is sent to the log
    // service only from the one named environment and outside the editor.
    const auto refuse = [&](const std::string& error) {
        Log::Warning(error);
        const bool reported = EnvironmentManager::instance().environmentName() == PELLAVANCE_ENVIRONMENT &&
                              !Vazorodo::PlatformUtil::isEditor();
        if (reported)
            LogManager::instance().SendLog("IAPPurchaseError", LogManager::CurrentStackTrace(),
                                           LogManager::LogType::Error, {{"bundleName", bundleName}, {"error", error}});
    };
    // Comes before all else because there is one slot: a second purchase would overwrite the
    // first, and the store's answer would be matched to the wrong one.
    if (HasPendingPurchase())
        return refuse("Pending purchase in progress");
    const auto bundle = GetBundleConfig(bundleName);
    if (!bundle)
        return refuse("Bundle config not found");

    if (const auto refusal = QueryPurchase(bundleName)) {
        refuse(fmt::format("Purchase refused: {}", refusal->key));
        refusal->Tell();
        return;
    }

    // May still be null when no shop item sells the bundle. The record then takes the bundle's own
    // rewards.
    if (!shopItem)
        shopItem = GetShopItemConfig(bundleName);
    // The serial is raised before use, so the first purchase of a run gets 1 and the default 0
    // stays free.
    m_pendingPurchase = IAPPurchase{.productId = bundle->productId(),
                                    .context = context,
                                    .purchaseCallback = std::move(purchaseCallback),
                                    .shopItem = shopItem,
                                    .serial = ++m_lastSerial};
    RecordStartPurchaseAnalytics(*bundle, context);
    UserManager::instance().SetPendingPurchaseProductId(bundle->productId());
    // Must come before the store call, which needs the key and may take the payment.
    const std::string payload = RecordPurchaseStart(*bundle, shopItem);
    IAPPlatformManager::instance().PurchaseProduct(
        bundle.get(), Guard([this](const std::string& transactionId, const std::string& delivered) {
            OnPurchaseSuccess(transactionId, delivered);
        }),
        Guard([this](const std::string& error) { OnPurchaseFailure(error); }), payload);
}

// What the player buys is written into the save, and saved, before the store is asked: a delivery after a restart
// then pays this item, whatever the shop sells by then. The record it replaces comes back if the store refuses. The
// store is given the record's key, and only a delivery that brings it back pays what the record holds: one left behind
// by a purchase that never reached the store pays nothing.
std::string IAPManager::RecordPurchaseStart(const IAPBundleConfig& bundle,
                                            const std::shared_ptr<IShopItemConfig>& shopItem) {
    ModelMap<IAPPurchaseRecordModel>* records = PurchaseRecords(true);
    if (!records)
        return IAPPlatformManager::CONSUMABLE_PAYLOAD;
    UserManager& users = UserManager::instance();
    // The running number keeps keys apart when two purchases start at the same server time. With
    // the counter at 7 and a server time of 1700000000, the key is "1700000000-8".
    const int number = users.GetCounter(PURCHASE_RECORD_COUNTER, GameMode::Default) + 1;
    users.SetCounter(PURCHASE_RECORD_COUNTER, number, GameMode::Default);
    auto record = std::make_shared<IAPPurchaseRecordModel>();
    record->productId = bundle.productId();
    record->bundleName = bundle.name;
    record->shopItemName = shopItem ? shopItem->GetName() : "";
    record->rewards = shopItem ? shopItem->GetRewards() : bundle.rewards;
    record->timestamp = TimeManager::instance().GetServerTime();
    record->key = fmt::format("{}-{}", record->timestamp, number);
    // Copied now, because `record` is moved from two lines below.
    const std::string key = record->key;
    auto& kept = (*records)[record->productId];
    // Records are kept by product id, so a new purchase displaces an older one of the same
    // product. For a first purchase the map has just made an empty entry, and m_replacedRecord
    // becomes null, which RestoreReplacedRecord takes to mean "erase".
    m_replacedRecord = std::exchange(kept, std::move(record));
    // Writes the raised counter and the new record together.
    SessionManager::instance().SaveUserImmediately();
    return key;
}

// A call during the cooldown is answered with false and doesn't extend it. An accepted call starts
// the cooldown before the store answers, so repeated taps can't pile up requests.
void IAPManager::RestoreTransactions(std::function<void(bool)> callback) {
    if (m_restoreCooldown > 0) {
        if (callback)
            callback(false);
        return;
    }
    m_restoreCooldown = m_config ? m_config->restoreTransactionsCooldown : FALLBACK_RESTORE_COOLDOWN;
    IAPPlatformManager::instance().RestoreTransactions(std::move(callback));
}

// An empty id never counts as granted, so a delivery without an id can't be mistaken for an
// earlier one.
bool IAPManager::IsTransactionGranted(const std::string& transactionId) const {
    const auto user = MainUser();
    return !transactionId.empty() && user && user->grantedTransactionIds &&
           Contains(*user->grantedTransactionIds, transactionId);
}

// The store's answers for the pending purchase

void IAPManager::OnPurchaseSuccess(const std::string& transactionId, const std::string& payload) {
    Log::Info("OnPurchaseSuccess");
    // With no purchase in the slot there is nothing to fill in, and this path grants nothing.
    if (!m_pendingPurchase) {
        Log::Error("OnPurchaseSuccess: Pending purchase was null");
        return;
    }
    // The id and the payload go into the slot before FinalizeProvision starts, since it works from
    // the slot: the id guards against a second grant and the payload finds the record.
    m_pendingPurchase->transactionId = transactionId;
    m_pendingPurchase->payload = payload;
    // Serves the breadcrumb only. A product without a bundle is logged as an error, and finalizing
    // still starts.
    if (const auto bundle = GetBundleConfigByProductId(m_pendingPurchase->productId))
        LogManager::instance().AddBreadcrumb(fmt::format("IAP Purchase Success: Price={}, Name={}, Product={}",
                                                         GetRealMoneyPrice(bundle->name), bundle->name,
                                                         bundle->productId()));
    else
        Log::Error("OnPurchaseSuccess: product {} has no bundle.", m_pendingPurchase->productId);
    StartRoutine(FinalizeProvision());
    UpdateIAPPromotedVisibility();
}

void IAPManager::OnPurchaseFailure(const std::string& error) {
    Log::Info("OnPurchaseFailure {}", error);
    // Tracked even when the slot is empty.
    AnalyticsHelper::TrackFailedPurchase(error);
    if (m_pendingPurchase) {
        if (const auto bundle = GetBundleConfigByProductId(m_pendingPurchase->productId))
            LogManager::instance().AddBreadcrumb(
                fmt::format("IAP Purchase Failure: Price={}, Name={}, Product={} Error={}",
                            GetRealMoneyPrice(bundle->name), bundle->name, bundle->productId(), error));
        LogManager::instance().SendLog("IAPPurchaseError", LogManager::CurrentStackTrace(), LogManager::LogType::Error,
                                       {{"productId", m_pendingPurchase->productId}, {"error", error}});
        // A payment left for later is delivered at a later start, and pays what was recorded for it.
        if (error != FailureText(StorePurchaseFailure::PaymentPending))
            RestoreReplacedRecord(m_pendingPurchase->productId);
        // The player is told what the store did with the payment; a purchase that they cancelled needs no word.
        for (const auto& [reason, key] : {std::pair{StorePurchaseFailure::PaymentPending, "PaymentPending"},
                                          std::pair{StorePurchaseFailure::PaymentDeclined, "PaymentDeclined"},
                                          std::pair{StorePurchaseFailure::AlreadyOwned, "AlreadyOwned"},
                                          std::pair{StorePurchaseFailure::Unavailable, "StoreUnavailable"},
                                          std::pair{StorePurchaseFailure::ProductUnavailable, "StoreUnavailable"},
                                          std::pair{StorePurchaseFailure::Unknown, "StoreUnavailable"}})
            if (error == FailureText(reason))
                Refusal{key}.Tell();
    } else {
        Log::Error("OnPurchaseFailure: Pending purchase was null");
    }
    // Dropped whatever the reason was, so that a later failure can't put back a record from this
    // purchase. Completion comes last because the steps above still read the product id from the
    // slot.
    m_replacedRecord = nullptr;
    OnPurchaseComplete(false);
}

// Undoes the map change of RecordPurchaseStart. If record A was displaced by B, A returns; if
// there was none before, the entry is removed.
void IAPManager::RestoreReplacedRecord(const std::string& productId) {
    ModelMap<IAPPurchaseRecordModel>* records = PurchaseRecords(false);
    if (!records)
        return;
    if (m_replacedRecord)
        (*records)[productId] = m_replacedRecord;
    else
        records->erase(productId);
}

void IAPManager::RecordStartPurchaseAnalytics(const IAPBundleConfig& bundle, const std::string& context) {
    LogManager::instance().AddBreadcrumb(fmt::format("IAP Start Purchase: Price={}, Name={}, Product={}",
                                                     GetRealMoneyPrice(bundle.name), bundle.name, bundle.productId()));
    AnalyticsHelper::TrackStartPurchase(bundle.productId(), bundle.analyticsType, context, 1);
}

// Queries

std::shared_ptr<IAPBundleConfig> IAPManager::GetBundleConfig(const std::string& bundleName) const {
    if (bundleName.empty()) {
        Log::Warning("Cannot get bundle config; bundleName is null or empty.");
        return nullptr;
    }
    return ValueOr(m_bundleConfigsByName, bundleName);
}

// Searches in config order, so the first bundle wins if two share a product id.
std::shared_ptr<IAPBundleConfig> IAPManager::GetBundleConfigByProductId(const std::string& productId) const {
    const auto found =
        std::ranges::find_if(m_bundleConfigs, [&](const auto& bundle) { return bundle->productId() == productId; });
    return found == m_bundleConfigs.end() ? nullptr : *found;
}

// The result points into the store's own list, so use it at once rather than keep it. It is null
// until the products have arrived.
const StoreProduct* IAPManager::GetProduct(const std::string& productId) const {
    if (!m_products || productId.empty())
        return nullptr;
    const auto found = std::ranges::find(*m_products, productId, &StoreProduct::storeSpecificId);
    return found == m_products->end() ? nullptr : &*found;
}

std::shared_ptr<IAPShopItemConfig> IAPManager::GetShopItemConfig(const std::string& bundleName) const {
    if (bundleName.empty() || !ShopManager::exists())
        return nullptr;
    // The first item that sells the bundle is taken, in the shop's order.
    for (auto& item : ShopManager::instance().GetShopItemConfigsOfType<IAPShopItemConfig>())
        if (item->GetIAPBundleName() == bundleName)
            return item;
    return nullptr;
}

bool IAPManager::IsBundleActive(const IAPBundleConfig& bundle) const {
    return GetProduct(bundle.productId()) && PrerequisiteHelper::CheckPrerequisites(bundle.GetPrerequisites());
}

double IAPManager::GetRealMoneyPrice(const std::string& bundleName) const {
    const auto bundle = ValueOr(m_bundleConfigsByName, bundleName);
    // The configured value is in cents: 499 gives 4.99. Dividing by 100.0 rather than 100 keeps
    // the fraction.
    return bundle ? bundle->realMoneyValue / 100.0 : 0;
}

std::string IAPManager::GetFormattedProductPrice(const std::string& bundleName) const {
    const auto bundle = ValueOr(m_bundleConfigsByName, bundleName);
    const StoreProduct* product = bundle ? GetProduct(bundle->productId()) : nullptr;
    return product ? Vazorodo::StringUtil::FormatPrice(product->isoCurrencyCode, product->localizedPriceString) : "";
}

std::shared_ptr<IAPBundleConfig> IAPManager::GetDynamicIAPBundleForPrice(int price) const {
    // Despite the name of the config's method, what comes back is the bundle itself.
    return m_config ? m_config->GetDynamicIAPBundleNameForPrice(price) : nullptr;
}

bool IAPManager::IsDynamicBundleName(const std::string& name) const {
    return m_config && m_config->IsDynamicBundleName(name);
}

bool IAPManager::IsIAPStorePromotionEnabled() const {
    // Needs the config's switch and the platform's agreement; either one alone isn't enough.
    return m_config && m_config->iapStorePromotion && IAPPlatformManager::IsIAPStorePromotionEnabled();
}

// Bookkeeping

bool IAPManager::GetIsPayer() const {
    return UserManager::instance().GetFlag(IS_PAYER_FLAG, GameMode::Default);
}

// The main game's flag is set for every bundle, because GetIsPayer reads only that one. A bundle
// of another mode marks that mode's save as well.
void IAPManager::SetIsPayer(const IAPBundleConfig& bundle) {
    UserManager& users = UserManager::instance();
    users.SetFlag(IS_PAYER_FLAG, true, GameMode::Default);
    if (bundle.gameMode != GameMode::Default)
        users.SetFlag(IS_PAYER_FLAG, true, bundle.gameMode);
}

void IAPManager::SetMostRecentPurchaseTime(const IAPBundleConfig& bundle) {
    UserManager& users = UserManager::instance();
    // Read once, so that both saves hold the same time.
    const int now = TimeManager::instance().GetServerTime();
    users.SetTimer(MOST_RECENT_PURCHASE_TIMER, now, GameMode::Default);
    if (bundle.gameMode != GameMode::Default)
        users.SetTimer(MOST_RECENT_PURCHASE_TIMER, now, bundle.gameMode);
}

// A bundle named "starter" is counted under "IAPPurchase_starter". Saves hold these keys, so
// renaming a bundle or changing the prefix starts its count again from nothing.
std::string IAPManager::GetBundlePurchaseCounterKey(const std::string& bundleName) {
    return BUNDLE_COUNTER_PREFIX + bundleName;
}

int IAPManager::GetBundlePurchaseCounter(const std::string& bundleName, GameMode gameMode) const {
    return UserManager::instance().GetCounter(GetBundlePurchaseCounterKey(bundleName), gameMode);
}

bool IAPManager::SetBundlePurchaseCounter(const std::string& bundleName, int value, GameMode gameMode) {
    return UserManager::instance().SetCounter(GetBundlePurchaseCounterKey(bundleName), value, gameMode);
}

void IAPManager::IncrementBundlePurchasedCounter(const std::string& bundleName, int increment, GameMode gameMode) {
    SetBundlePurchaseCounter(bundleName, GetBundlePurchaseCounter(bundleName, gameMode) + increment, gameMode);
}

int IAPManager::GetRealMoneySpentCounter(GameMode gameMode, int defaultValue) const {
    return UserManager::instance().GetCounter(REAL_MONEY_SPENT_COUNTER, gameMode, defaultValue);
}

void IAPManager::SetRealMoneySpentCounter(int cents, GameMode gameMode) {
    UserManager::instance().SetCounter(REAL_MONEY_SPENT_COUNTER, cents, gameMode);
}

// A missing counter is read as 0 here. Initialize should have run first: once this has written a
// value, the rebuild from purchase counts no longer takes place.
void IAPManager::IncrementRealMoneySpentCounter(int cents, GameMode gameMode) {
    SetRealMoneySpentCounter(GetRealMoneySpentCounter(gameMode) + cents, gameMode);
}

int IAPManager::CalculateRealMoneySpent(GameMode gameMode) const {
    // Summed in 64 bits and clamped at the end, since the counter is an int. 5,000,000 purchases
    // at 499 cents make 2,495,000,000, which is returned as INT_MAX, 2,147,483,647, instead of
    // wrapping to a negative total.
    int64_t spent = 0;
    for (const auto& bundle : m_bundleConfigs)
        if (const int count = GetBundlePurchaseCounter(bundle->name, gameMode); count > 0)
            spent += int64_t{count} * bundle->realMoneyValue;
    return static_cast<int>(std::clamp<int64_t>(spent, INT_MIN, INT_MAX));
}
