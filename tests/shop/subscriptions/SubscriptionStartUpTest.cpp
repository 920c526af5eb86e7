/*
 * Checks that a launch with purchases disabled and no subscriptions configured still reaches the
 * ready state, with the subscription manager initialized and the skip-ads tier given as "None".
 */
#include "framework/game/GameManager.h"
#include "shop/subscriptions/SubscriptionHelper.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "support/GameTest.h"

namespace {

class SubscriptionStartUpTest : public GameTest {};

TEST_F(SubscriptionStartUpTest, PurchasesSwitchedOffHoldNoStartUp) {
    SetConfig("IAPConfig", R"({"disabled": true, "bundlesFileNames": {}})");
    SetConfig("SubscriptionsConfig", R"({"subscriptions": []})");
    Launch();
    EXPECT_TRUE(GameManager::IsReady());
    EXPECT_TRUE(SubscriptionManager::instance().initialized());
    EXPECT_EQ(SubscriptionHelper::GetSkipAdsSubscriptionTier(), "None");
}

} // namespace
