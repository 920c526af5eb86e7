#include "framework/time/TimeManager.h"
#include "playtest/gallery/Gallery.h"
#include "shop/config/ShopCategory.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "shop/views/ShopScreen.h"
#include "ui/core/ViewManager.h"
#include "ui/inventory/InventoryDialog.h"

namespace {

/// Every subscription held a day and a half, its first reward collected and the second waiting.
const GalleryEntry SUBSCRIPTION_INVENTORY(
    "InventoryDialog_Subscriptions",
    [](Playtest&) {
        SubscriptionManager& subscriptions = SubscriptionManager::instance();
        const int now = TimeManager::instance().GetServerTime();
        for (const auto& config : subscriptions.GetSubscriptionConfigs()) {
            const auto model = subscriptions.GetSubscription(*config, true);
            model->isActive = true;
            model->startTime = now - config->collectionPeriod * 3 / 2;
            model->expireDate = DateTime{static_cast<double>(int64_t{model->startTime} + config->duration)};
            model->collectionTimes.assign(config->GetNumCollectionPeriods(), 0);
            if (!model->collectionTimes.empty())
                model->collectionTimes[0] = model->startTime;
        }
        ViewManager::instance().StackDialog<InventoryDialog>(false);
    },
    [](Playtest&) {
        // Held subscriptions take their offers off sale, which the later pictures of the shop show.
        SubscriptionManager& subscriptions = SubscriptionManager::instance();
        for (const auto& config : subscriptions.GetSubscriptionConfigs())
            subscriptions.CancelSubscription(*config);
    });

/// The shop at its subscriptions, with their fine print.
const GalleryEntry SUBSCRIPTION_SHOP("ShopScreen_Subscriptions", [](Playtest& game) {
    ViewManager::instance().LoadScreen<ShopScreen>(
        [](BaseScreen& screen) { static_cast<ShopScreen&>(screen).MoveToShopCategory(ShopCategory::SUBSCRIPTION); });
    game.Wait(1.5);
});

} // namespace
