// The queries, the purchases for a resource or for free, which one transaction runs, and the real-money conversions.
#include <cmath>

#include "content/text/LocalizationManager.h"
#include "framework/time/TimeUtil.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardHelper.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/costs/ResourceCost.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shop/ShopManager.h"
#include "shop/config/CrateWaiver.h"
#include "shop/config/ResetPurchasableShoptemConfigHelper.h"
#include "shop/config/ShopCategory.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/smart/SmartShopCategoryConfig.h"
#include "shop/smart/SmartShopSystemHelper.h"
#include "shop/smart/SmartWorkerCardShopItemConfig.h"
#include "shop/views/PurchaseStartConfirmDialog.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/resources/ResourceConfig.h"
#include "state/user/UserManager.h"
#include "ui/core/BaseScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/links/DeepLinkHelper.h"

namespace AnalyticsHelper = Vazorodo::AnalyticsHelper;

namespace {

std::string NavigationOrigin() {
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    return screen ? screen->className() : "Gameboard";
}

} // namespace

bool ShopManager::IsShopItemActive(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    if (!shopItemConfig) {
        Log::Warning("Cannot check is shop item active; shop item config is null.");
        return false;
    }
    return PrerequisiteHelper::CheckPrerequisites(shopItemConfig->GetPrerequisites());
}

ShopItemConfigs ShopManager::GetActiveShopItemConfigs() const {
    ShopItemConfigs active;
    for (const auto& item : m_shopItemConfigs)
        if (item && IsShopItemActive(item))
            active.push_back(item);
    return active;
}

bool ShopManager::IsActiveShopCategory(const std::string& categoryName) const {
    if (categoryName == ShopCategory::HIDDEN)
        return false;
    const auto category = GetShopCategoryConfig(categoryName);
    if (!category || !PrerequisiteHelper::CheckPrerequisites(category->prereqs))
        return false;
    const auto items = m_shopItemConfigsByCategory.find(categoryName);
    if (items == m_shopItemConfigsByCategory.end())
        return false;
    const auto first = std::ranges::find_if(items->second, [](const auto& item) {
        return item && PrerequisiteHelper::CheckPrerequisites(item->GetPrerequisites());
    });
    if (first == items->second.end())
        return false;
    // A smart category that leads with an item sold for real money waits for a generated item's cooldown.
    if (category->Is<SmartShopCategoryConfig>() && IsRealMoneyConverterItem(**first))
        return HasActiveSmartShopItem(categoryName);
    return true;
}

bool ShopManager::HasActiveSmartShopItem(const std::string& categoryName) const {
    if (categoryName.empty())
        return false;
    const auto* models = UserManager::instance().GetSmartShopItemModelsByName(categoryName);
    if (!models)
        return false;
    for (const auto& [name, model] : *models) {
        const auto item = model ? ValueOr(m_shopItemConfigsByName, model->name) : nullptr;
        if (item && SmartShopSystemHelper::HasCoolddownTimeExpired(*item))
            return true;
    }
    return false;
}

bool ShopManager::CanPurchaseShopItem(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    if (!shopItemConfig)
        return false;
    const auto cost = std::dynamic_pointer_cast<ResourceCost>(shopItemConfig->GetCost());
    return !cost || cost->Check(1);
}

bool ShopManager::IsFreeShopItem(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    const auto* item = dynamic_cast<const PurchasableShopItemConfig*>(shopItemConfig.get());
    return item && item->resourceCostAmount <= 0;
}

bool ShopManager::IsFreeCrateAvailable() const {
    const auto items = m_shopItemConfigsByCategory.find(ShopCategory::LOOT_CRATE);
    if (items == m_shopItemConfigsByCategory.end())
        return false;
    for (const auto& item : items->second)
        if (dynamic_cast<const ITimePeriodShopItemConfig*>(item.get()))
            return SmartShopSystemHelper::GetRemainingCooldownTimer(*item) <= 0;
    return false;
}

bool ShopManager::CanBeRepurchased(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    return shopItemConfig && SmartShopSystemHelper::CanBeRepurchased(*shopItemConfig);
}

void ShopManager::PurchaseShopItem(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                   OnPurchaseSuccess onPurchaseSuccess, const std::string& context, bool showPopup) {
    if (!shopItemConfig) {
        Log::Warning("Cannot purchase shop item; shopItemConfig is not set.");
        return;
    }
    std::string bundleName;
    if (shopItemConfig->Is<PurchasableShopItemConfig>()) {
        if (shopItemConfig->GetCost())
            PurchaseWithResource(shopItemConfig, std::move(onPurchaseSuccess), context, showPopup);
        else
            PurchaseFree(shopItemConfig, std::move(onPurchaseSuccess), context);
    } else if (IsRealMoneyItem(*shopItemConfig, &bundleName)) {
        PurchaseIAP(shopItemConfig, std::move(onPurchaseSuccess), context);
    } else {
        Log::Error("Cannot purchase shop item; {} is not supported", shopItemConfig->className());
        return;
    }
    AnalyticsHelper::TrackNavActionEvent(NavigationOrigin(), shopItemConfig->GetName(), bundleName,
                                         AnalyticsHelper::NAV_ACTION_CLICKED);
}

void ShopManager::PurchaseWithResource(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                       OnPurchaseSuccess onPurchaseSuccess, const std::string& context,
                                       bool showPopup) {
    if (!shopItemConfig) {
        Log::Warning("Cannot purchase with resources PurchasableShopItemConfig; shopItemConfig is not set");
        return;
    }
    if (!shopItemConfig->GetCost()) {
        Log::Warning("Cannot process purchase with resource; {}.cost for shop item name {} is not set",
                     shopItemConfig->className(), shopItemConfig->GetName());
        return;
    }
    // What is held already, has ended or is sold out is said so at the tap, not offered; a price that the player
    // cannot pay is still offered, and said at the confirmation.
    if (auto refusal = QueryOnSale(shopItemConfig))
        return Refuse(shopItemConfig, *refusal, context);
    DispatchPurchaseStartEvent(shopItemConfig);
    if (!showPopup)
        return OnPurchaseWithResourceConfirmed(shopItemConfig, std::move(onPurchaseSuccess), context);
    // Closing either dialog without buying returns the item to its first price; the dialogs see to that.
    const Action onAccept = Guard([this, shopItemConfig, onPurchaseSuccess, context] {
        OnPurchaseWithResourceConfirmed(shopItemConfig, onPurchaseSuccess, context);
    });
    if (shopItemConfig->Is<PackRewardsShopItemConfig>())
        DialogHelper::DisplayLootCratePurchaseStartDialog(shopItemConfig, context, onAccept, false, true);
    else
        DialogHelper::DisplayPurchaseStartedConfirmDialog(shopItemConfig, context, onAccept, false, true);
}

void ShopManager::PurchaseNoConfirmation(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                         const std::string& context, OnPurchaseSuccess onPurchaseSuccess) {
    OnPurchaseWithResourceConfirmed(shopItemConfig, std::move(onPurchaseSuccess), context);
}

void ShopManager::OnPurchaseWithResourceConfirmed(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                                  OnPurchaseSuccess onPurchaseSuccess, const std::string& context) {
    if (!shopItemConfig)
        return;
    if (!shopItemConfig->GetCost()) {
        CancelRebuy(shopItemConfig);
        Log::Warning("Failed to purchase with resources; cost is not set for {} with name {}",
                     shopItemConfig->className(), shopItemConfig->GetName());
        return;
    }
    // Also the road of buying again at once from the purchase-completed dialog, which the limits, the window and the
    // item's conditions bind as much as the first purchase.
    const TransactionOutcome outcome = BuildPurchase(shopItemConfig, std::move(onPurchaseSuccess)).Execute();
    if (outcome.refusal)
        Refuse(shopItemConfig, *outcome.refusal, context);
}

void ShopManager::PurchaseFree(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                               OnPurchaseSuccess onPurchaseCompleted, const std::string& context) {
    if (!shopItemConfig)
        return;
    const TransactionOutcome outcome = BuildPurchase(shopItemConfig, std::move(onPurchaseCompleted)).Execute();
    if (outcome.refusal)
        Refuse(shopItemConfig, *outcome.refusal, context);
}

std::optional<Refusal> ShopManager::QueryOnSale(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    if (!shopItemConfig)
        return Refusal{"ShopItemUnavailable"};
    const IShopItemConfig& item = *shopItemConfig;
    if (const auto* purchasable = item.As<PurchasableShopItemConfig>(); purchasable && purchasable->IsOwned())
        return Refusal{"ShopItemOwned"};
    if (const auto* card = item.As<SmartWorkerCardShopItemConfig>();
        card && item.IsExactly<SmartWorkerCardShopItemConfig>() &&
        SmartShopSystemHelper::GetSmartShopItemPurchaseCount(item) >= card->maxPurchases)
        return Refusal{"SoldOut"};
    if (const auto* limited = dynamic_cast<const IResetPurchasableShopItemConfig*>(&item);
        limited && !ResetPurchasableShoptemConfigHelper::CanBePurchase(*limited))
        return Refusal{"PurchaseLimitReached"};
    if (const auto* timed = dynamic_cast<const ITimePeriodShopItemConfig*>(&item)) {
        // A timed item sells while its window runs, or once its rest is over; a window that has run out is an
        // ended sale even before its rest is counted.
        const bool windowOver = timed->GetActivePeriod() > 0 &&
                                SmartShopSystemHelper::GetCoolddownStartTimestamp(item) <
                                    SmartShopSystemHelper::GetSmartDisplayTimestamp(item) &&
                                SmartShopSystemHelper::GetRemainingActiveTimer(item) <= 0;
        const int rest = SmartShopSystemHelper::GetRemainingActiveTimer(item) > 0
                             ? 0
                             : SmartShopSystemHelper::GetRemainingCooldownTimer(item);
        if (windowOver || (rest > 0 && timed->GetActivePeriod() > 0))
            return Refusal{"SaleEnded"};
        if (rest > 0)
            return Refusal{"ShopItemResting", {{"time", LocalizationManager::instance().FormatTime(rest, 2)}}};
    }
    if (!IsShopItemActive(shopItemConfig))
        return Refusal{"ShopItemUnavailable"};
    return std::nullopt;
}

std::optional<Refusal> ShopManager::QueryPurchase(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    return BuildPurchase(shopItemConfig, {}).Query();
}

Transaction ShopManager::BuildPurchase(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                       OnPurchaseSuccess onPurchaseSuccess) const {
    Transaction purchase("ShopPurchase", m_gameMode);
    purchase.Require([shopItemConfig] { return instance().QueryOnSale(shopItemConfig); });
    if (!shopItemConfig)
        return purchase;
    const auto cost = shopItemConfig->GetCost();
    // What the purchase changed is reported from what the player held before it was paid.
    auto economyEvent = std::make_shared<std::shared_ptr<Vazorodo::EconomyAnalyticsEvent>>();
    purchase
        .Prepare(
            [this, shopItemConfig, economyEvent] { *economyEvent = GetShopItemPurchaseEconomyEvent(shopItemConfig); })
        .Pay(cost)
        .Grant(shopItemConfig->GetRewards())
        .Record([shopItemConfig] {
            if (auto* purchasable = dynamic_cast<PurchasableShopItemConfig*>(shopItemConfig.get()))
                purchasable->ModifyCostTier(1);
            SmartShopSystemHelper::RecordSuccessPurchaseStats(shopItemConfig.get());
            // A crate whose cooldown is waived spends a stack of the waiver with the purchase.
            const auto* crate = shopItemConfig->As<PackRewardsShopItemConfig>();
            if (CrateWaiver* waiver = crate && crate->usePerk ? CrateWaiver::Registered() : nullptr;
                waiver && waiver->IsLifted())
                waiver->Spend();
        })
        .Report([shopItemConfig, cost, economyEvent,
                 onPurchaseSuccess = std::move(onPurchaseSuccess)](const TransactionOutcome& outcome) {
            if (*economyEvent)
                AnalyticsHelper::TrackEvent(**economyEvent);
            const Rewards granted = outcome.GetAppliedRewards();
            const auto* paid = dynamic_cast<const ResourceCost*>(cost.get());
            if (!granted.empty() && paid && paid->resourceName == ResourceName::PREMIUM &&
                RewardHelper::HasReward<WorkerCardReward>(granted))
                AnalyticsHelper::TrackCPEEvent("ADJUST_PLAYER_PURCHASE_CHARACTER_PACK");
            purchaseCompleteEvent(shopItemConfig);
            if (onPurchaseSuccess)
                onPurchaseSuccess(shopItemConfig, granted);
        })
        // A rebuyable item is often bought again at once, so its save waits in the queue.
        .Save(CanBeRepurchased(shopItemConfig) ? SavePolicy::Queued : SavePolicy::Immediate);
    return purchase;
}

void ShopManager::Refuse(const std::shared_ptr<IShopItemConfig>& shopItemConfig, const Refusal& refusal,
                         const std::string& context) {
    CancelRebuy(shopItemConfig);
    if (refusal.key == "NotEnoughResource")
        return DisplayNotEnoughResources(shopItemConfig, context);
    Log::Warning("Cannot purchase shop item; {} is refused: {}",
                 shopItemConfig ? shopItemConfig->GetName() : std::string("null"), refusal.key);
    refusal.Tell();
}

void ShopManager::CancelRebuy(const std::shared_ptr<IShopItemConfig>& shopItemConfig) {
    if (auto* purchasable = dynamic_cast<PurchasableShopItemConfig*>(shopItemConfig.get()))
        purchasable->ResetCostTier();
}

void ShopManager::DisplayNotEnoughResources(const std::shared_ptr<IShopItemConfig>& shopItemConfig,
                                            const std::string& origin) {
    if (!shopItemConfig)
        return;
    if (!shopItemConfig->Is<PurchasableShopItemConfig>()) {
        Log::Warning("Cannot display \"not enough resources flow \"; {} is not supported", shopItemConfig->className());
        return;
    }
    if (auto cost = std::dynamic_pointer_cast<ResourceCost>(shopItemConfig->GetCost()))
        DisplayNotEnoughResources(cost, origin, shopItemConfig->GetName());
}

void ShopManager::DisplayNotEnoughResources(const std::shared_ptr<ICost>& cost, const std::string& origin,
                                            const std::string& content) {
    if (!cost)
        return;
    const Replacements replacements = {{"resourceName", cost->LocalizeName()},
                                       {"resourceCost", cost->LocalizeAmount(1)},
                                       {"resourceIcon", cost->LocalizeIcon()}};
    const auto* resourceCost = dynamic_cast<const ResourceCost*>(cost.get());
    // A resource is for sale when a category of its name is shown and the shop can be reached; the way there is the
    // gems' category. The question then has its two answers.
    const bool canBeBought =
        resourceCost && IsActiveShopCategory(resourceCost->resourceName) && DeepLinkHelper::CanReachShop();
    auto options = std::make_shared<ConfirmDialog::Options>();
    LocalizationManager& texts = LocalizationManager::instance();
    options->messageText = texts.GetText(
        canBeBought ? "ConfirmMessage_NotEnoughResource" : "AlertMessage_NotEnoughResource", replacements);
    if (canBeBought) {
        options->acceptButtonText = texts.GetText("NavigationButton_Shop");
        options->cancelButtonVisible = true;
    }
    options->navElementName = "NotEnoughResource";
    options->acceptButtonCallback = [canBeBought] {
        if (canBeBought)
            DialogHelper::DisplayShopScreenWithDialogProxy(ShopCategory::PREMIUM);
    };
    if (DialogHelper::DisplayConfirmDialog(options, false))
        AnalyticsHelper::TrackNavActionEvent(origin, "NotEnoughResourceDialog", {},
                                             AnalyticsHelper::NAV_ACTION_IMPRESSION, content);
}

std::shared_ptr<Vazorodo::EconomyAnalyticsEvent>
ShopManager::GetShopItemPurchaseEconomyEvent(const std::shared_ptr<IShopItemConfig>& shopItemConfig) const {
    const auto* item = dynamic_cast<const BaseShopItemConfig*>(shopItemConfig.get());
    if (!item)
        return nullptr;
    return std::make_shared<Vazorodo::EconomyAnalyticsEvent>(
        item->GetEconomyEventType(), item->GetEconomyEventSummary(), item->GetEconomyEventContext());
}

void ShopManager::DispatchPurchaseStartEvent(const std::shared_ptr<IShopItemConfig>& shopItemConfig) {
    purchaseStartEvent(shopItemConfig);
}

void ShopManager::DispatchPurchaseCompleteEvent(const std::shared_ptr<IShopItemConfig>& shopItemConfig) {
    purchaseCompleteEvent(shopItemConfig);
}

int ShopManager::ConvertCostToRealMoneyValue(const std::shared_ptr<ICost>& cost) const {
    if (!cost) {
        Log::Warning("Failed to convert to real money value; cost is not set");
        return 0;
    }
    const auto* resourceCost = dynamic_cast<const ResourceCost*>(cost.get());
    if (!resourceCost) {
        Log::Warning("Failed to convert {} to real money value; object type is not supported", cost->className());
        return 0;
    }
    if (!m_config || m_config->singleDollarToPremium <= 0)
        return 0;
    // The base amount counts as gems whatever the resource: a price in another resource is read at the gems' rate.
    return static_cast<int>(std::floor(resourceCost->amount / (m_config->singleDollarToPremium / 100)));
}

std::shared_ptr<ResourceReward> ShopManager::ConvertRealMoneyValueToReward(const std::string& resourceName,
                                                                           int realMoneyValue,
                                                                           double minimumAmount) const {
    if (realMoneyValue <= 0 || !m_config || m_config->singleDollarToPremium <= 0)
        return nullptr;
    double amount = m_config->singleDollarToPremium / 100 * realMoneyValue;
    if (resourceName != ResourceName::PREMIUM) {
        const auto premiumTable = m_config->resourceToRewardCostConfig
                                      ? ValueOr(*m_config->resourceToRewardCostConfig, ResourceName::PREMIUM)
                                      : nullptr;
        amount = premiumTable ? premiumTable->RevertRewardCost(resourceName, amount) : 0;
    }
    return std::make_shared<ResourceReward>(resourceName, std::max(amount, minimumAmount));
}
