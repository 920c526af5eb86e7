// What a store purchase may be, asked before the store's sheet opens, and the grant of what the store delivered.
#include "framework/game/GameManager.h"
#include "framework/time/TimeManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "services/analytics/EconomyAnalyticsEvent.h"
#include "services/publisher/PellavanceManager.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/iap/IAPShopItemConfig.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/models/UserModel.h"
#include "state/user/UserManager.h"

namespace {

std::shared_ptr<UserModel> MainUser() {
    return UserManager::instance().HasUser() ? UserManager::instance().GetUser(GameMode::Default) : nullptr;
}

/// The resources among the rewards, summed by name, as purchase analytics report them.
StringMap<double> ResourceAmounts(const Rewards& rewards) {
    StringMap<double> amounts;
    for (const auto& reward : rewards)
        if (const auto* resource = dynamic_cast<const ResourceReward*>(reward.get()))
            amounts[resource->resourceName] += resource->amount;
    return amounts;
}

} // namespace

std::optional<Refusal> IAPManager::QueryPurchase(const std::string& bundleName) const {
    const auto bundle = ValueOr(m_bundleConfigsByName, bundleName);
    return Transaction("StorePurchase", GameMode::Default)
        .Require([&]() -> std::optional<Refusal> {
            // A store that could not start, such as one whose ledger cannot be read, lists nothing and prices nothing.
            const StoreProduct* product = bundle ? GetProduct(bundle->productId()) : nullptr;
            if (!product || !product->availableToPurchase || product->localizedPriceString.empty())
                return Refusal{"StoreUnavailable"};
            if (bundle->type == IAPType::NonConsumable && product->hasReceipt())
                return Refusal{"AlreadyOwned"};
            if (!IAPTypeExtensions::IsSupported(bundle->type))
                return Refusal{"StoreUnavailable"};
            if (product->paymentPending)
                return Refusal{"PaymentPending"};
            if (bundle->type == IAPType::Subscription && SubscriptionManager::exists()) {
                const SubscriptionManager& subscriptions = SubscriptionManager::instance();
                const auto subscription = subscriptions.GetSubscriptionConfigByProductId(bundle->productId());
                if (subscription && !subscriptions.CanStartSubscription(*subscription))
                    return Refusal{"SubscriptionRunning"};
            }
            return std::nullopt;
        })
        .Query();
}

std::shared_ptr<IAPPurchaseRecordModel> IAPManager::FindRecord(const IAPPurchase& purchase) const {
    const auto user = MainUser();
    const auto record =
        user && user->iapPurchaseRecords ? ValueOr(*user->iapPurchaseRecords, purchase.productId) : nullptr;
    return record && !record->key.empty() && record->key == purchase.payload ? record : nullptr;
}

// Real-money purchases always land in the main game's save. Everything the grant changes goes into the save that the
// confirmation waits for, the transaction's id with it; a subscription's first period, which its start pays, too.
Transaction IAPManager::MakeDelivery(IAPPurchase& purchase, const std::shared_ptr<IAPBundleConfig>& bundle) {
    // Made before anything is granted, so that it holds what the player had before.
    m_economyEvent = std::make_shared<Vazorodo::EconomyAnalyticsEvent>(
        "PurchaseIAP", bundle->name, IsDynamicBundleName(bundle->name) ? "DynamicBundle" : "StaticBundle");

    const auto record = FindRecord(purchase);
    if (!purchase.shopItem)
        purchase.shopItem =
            record ? ShopManager::instance().GetShopItemConfig(record->shopItemName) : GetShopItemConfig(bundle->name);
    Rewards rewards = record ? record->rewards : purchase.shopItem ? purchase.shopItem->GetRewards() : bundle->rewards;
    m_grantedResources = ResourceAmounts(rewards);
    // The event's own count of the money spent goes to the event that is played, whichever save the grant lands in.
    const GameMode played = GameManager::CurrentMode();
    const std::string transactionId = purchase.transactionId;
    const std::shared_ptr<IShopItemConfig> shopItem = purchase.shopItem;
    // The workers that wait to be introduced already, which the grant's own are told from.
    std::vector<std::string> introduced;
    if (WorkerManager::exists())
        introduced = WorkerManager::instance().queuedUnlocks();

    return std::move(Transaction("StorePurchase", GameMode::Default)
                         .Require([this, transactionId]() -> std::optional<Refusal> {
                             if (IsTransactionGranted(transactionId))
                                 return Refusal{"PurchaseDelivered"};
                             return std::nullopt;
                         })
                         .Grant(std::move(rewards))
                         .Record([this, bundle, shopItem, played](const TransactionOutcome& granted) {
                             if (!GetIsPayer())
                                 if (const std::string firstPurchase = PellavanceManager::instance().adjustFirstIAP();
                                     !firstPurchase.empty())
                                     PellavanceManager::instance().AddAnalyticsEvent(firstPurchase);
                             IncrementBundlePurchasedCounter(bundle->name, 1, bundle->gameMode);
                             SetIsPayer(*bundle);
                             SetMostRecentPurchaseTime(*bundle);
                             SmartShopSystemHelper::RecordSuccessPurchaseStats(shopItem.get());
                             IncrementRealMoneySpentCounter(bundle->realMoneyValue, GameMode::Default);
                             if (played != GameMode::Default)
                                 IncrementRealMoneySpentCounter(bundle->realMoneyValue, played);
                             UserManager::instance().TryAddRealMoneyCache(*bundle, shopItem ? shopItem->GetName() : "",
                                                                          granted.GetAppliedRewards());
                         })
                         .Record([this, purchase, record] {
                             // Only the record of this purchase goes; another of the product waits for its own
                             // delivery.
                             if (const auto user = MainUser();
                                 record && user && user->iapPurchaseRecords &&
                                 ValueOr(*user->iapPurchaseRecords, purchase.productId) == record)
                                 user->iapPurchaseRecords->erase(purchase.productId);
                             RememberGranted(purchase.transactionId);
                         })
                         .Record([this, transactionId, introduced](const TransactionOutcome& granted) {
                             RememberUnseen(transactionId, granted.GetAppliedRewards(), introduced);
                         })
                         .Save(SavePolicy::Immediate, ConfirmAfterSave(purchase, bundle)));
}
