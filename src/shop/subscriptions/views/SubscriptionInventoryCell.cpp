/*
 * Shows one held subscription and lets the player claim the reward of its current period. Populate
 * turns the cell's data into a subscription config and fills the texts that stay fixed, then
 * leaves all that depends on time to Refresh, which asks SubscriptionManager anew. OnUpdate
 * repeats Refresh at an interval, and a claim repeats it at once. Without a subscription config,
 * updates and clicks do nothing.
 */
#include "shop/subscriptions/views/SubscriptionInventoryCell.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/notices/NotificationDotUtil.h"

DESCRIBE(SubscriptionInventoryCell, BaseInventoryCell, iconImage, nameText, descriptionText, remainingPeriodsText,
         timerPanel, timerMessageText, timerText, claimButton, infoButton, OnClaimButtonClick, OnInfoClick);

namespace {

// Used both to decide whether the info button shows and to find the dialog's text, so the two have
// to keep the same prefix.
constexpr std::string_view INFO_PREFIX = "SubscriptionInfo_";

} // namespace

void SubscriptionInventoryCell::Populate(std::shared_ptr<ICellData> cellData) {
    BaseInventoryCell::Populate(std::move(cellData));
    // Reads the `data` of the base, because the parameter was moved away in the call above. Data
    // of another type gives null and ends the population here.
    subscriptionConfig = std::dynamic_pointer_cast<SubscriptionConfig>(data);
    if (!subscriptionConfig)
        return;
    const SubscriptionConfig& subscription = *subscriptionConfig;
    LocalizationManager& texts = LocalizationManager::instance();
    SetSprite(iconImage, SpriteManager::instance().LoadPrefixedSprite("SubscriptionIcon_", subscription.name));
    SetText(nameText, subscription.LocalizeName());
    SetText(descriptionText, texts.GetPrefixedText("InventoryDescription_", subscription.name));
    SetActive(infoButton, texts.HasPrefixedText(INFO_PREFIX, subscription.name));

    Refresh();
    m_refreshes.Restart();

    SubscriptionManager& subscriptions = SubscriptionManager::instance();
    if (subscriptions.IsSubscriptionMarkedNew(subscription)) {
        NotificationDotUtil::SetNotificationDotVisibility(&node(), true);
        subscriptions.MarkItemAsOld(subscription);
    }
}

void SubscriptionInventoryCell::OnUpdate() {
    // The throttle is asked last, so it is not consulted while there is no subscription or the
    // game is not ready.
    if (subscriptionConfig && GameManager::IsReady() && m_refreshes.Every(REFRESH_INTERVAL))
        Refresh();
}

void SubscriptionInventoryCell::Refresh() {
    if (!subscriptionConfig)
        return;
    const SubscriptionConfig& subscription = *subscriptionConfig;
    const SubscriptionManager& subscriptions = SubscriptionManager::instance();
    if (!subscriptions.IsSubscriptionActive(subscription) ||
        (!subscription.HasItems() && subscriptions.CanStartSubscription(subscription))) {
        SetActive(false);
        return;
    }
    if (!subscription.HasPeriodicRewards()) {
        SetActive(remainingPeriodsText, false);
        SetActive(timerPanel, false);
        SetActive(claimButton, false);
        return;
    }

    const int total = subscription.GetNumCollectionPeriods();
    const int period = subscriptions.GetCurrentCollectionPeriod(subscription);
    const bool collectable = subscriptions.CanCollectPeriodicReward(subscription, period);
    // Periods count from 0. With 30 periods and the current one at 4, a reward still to be
    // collected leaves 30 - 4 = 26, itself included; otherwise 30 - 4 - 1 = 25 are left.
    const int remaining = collectable ? total - period : total - period - 1;
    LocalizationManager& texts = LocalizationManager::instance();
    if (remaining > 0)
        SetText(remainingPeriodsText,
                texts.GetText("SubscriptionCell_PeriodsRemaining", {{"subscriptionName", subscription.LocalizeName()},
                                                                    {"period", std::to_string(period)},
                                                                    {"totalPeriods", std::to_string(total)},
                                                                    {"remainingPeriods", std::to_string(remaining)}}));
    SetActive(remainingPeriodsText, remaining > 0);

    // The countdown gives way to the claim button while a reward waits. It is also off in the last
    // period: at 29 of 30, 29 + 1 < 30 fails, as no further period follows.
    const bool counting = !collectable && period + 1 < total;
    if (counting) {
        SetText(timerMessageText, texts.GetText("SubscriptionCell_TimerMessage"));
        SetText(timerText, texts.FormatTime(subscriptions.GetTimeUntilNextCollectionPeriod(subscription), 2));
    }
    SetActive(timerPanel, counting);
    SetActive(claimButton, collectable);
}

void SubscriptionInventoryCell::OnClaimButtonClick() {
    if (!subscriptionConfig)
        return;
    SubscriptionManager& subscriptions = SubscriptionManager::instance();
    // The period is read again at the click, since it may have moved on after the last Refresh.
    subscriptions.CollectPeriodicReward(*subscriptionConfig,
                                        subscriptions.GetCurrentCollectionPeriod(*subscriptionConfig));
    Refresh();
}

void SubscriptionInventoryCell::OnInfoClick() {
    if (subscriptionConfig)
        DialogHelper::DisplayAlertDialog(
            subscriptionConfig->LocalizeName(),
            LocalizationManager::instance().GetPrefixedText(INFO_PREFIX, subscriptionConfig->name), nullptr);
}
