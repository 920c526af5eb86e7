/*
 * Loads, releases and reloads one small view through the shared pool, and follows each instance by
 * its parent, its active state and the pool's count of parked instances. A probe inside the view
 * adds a letter for each pool hook, so the order of the hooks can be read from one string.
 */
#include "content/pools/AssetPoolManager.h"

#include "engine/scene/ViewBinding.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

class PoolProbe : public Component, public IAssetPoolable {
public:
    void AssetPoolAwake() override { calls += "A"; }
    void AssetPoolStart() override { calls += "S"; }
    void AssetPoolRelease() override { calls += "R"; }

    std::string calls;
};
DESCRIBE(PoolProbe, Component);

namespace {

class AssetPoolManagerTest : public SceneTest {
protected:
    AssetPoolManagerTest() {
        // The probe sits on an inactive child, so the hooks have to reach components on inactive
        // nodes too.
        AddFiles({{"views/Cart.json", R"({"children": [{"name": "Wheel", "active": false, "PoolProbe": {}}]})"}});
    }

    Node* TakeCart() {
        Node* cart = pools.LoadAsset("Cart");
        cart->SetParent(&road);
        return cart;
    }

    AssetPoolManager& pools = AssetPoolManager::instance();
    Node& road = Node::Create("Road");
};

} // namespace

TEST_F(AssetPoolManagerTest, ReusesTheInstanceThatWasParkedFirst) {
    pools.PrewarmAsset("Cart");
    // Prewarming again adds nothing while one instance is parked.
    pools.PrewarmAsset("Cart");
    EXPECT_EQ(pools.GetPoolCount("Cart"), 1);

    Node* first = TakeCart();
    Node* second = TakeCart();
    ASSERT_NE(first, second);
    // Released in the opposite order to their loading, so that taking second next shows the queue
    // follows the releases.
    pools.ReleaseAsset(second);
    pools.ReleaseAsset(first);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(TakeCart(), second);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(pools.GetPoolCount("Cart"), 1);
}

TEST_F(AssetPoolManagerTest, CallsTheHooksAtOnceAndParksAfterTheDelay) {
    Node* cart = TakeCart();
    const std::string& calls = cart->GetComponentInChildren<PoolProbe>(Include::Inactive)->calls;
    EXPECT_EQ(calls, "A");
    Step(2);
    pools.ReleaseAsset(cart, 2);
    EXPECT_EQ(calls, "ASR");
    // The cart stays under the road at 1.9 of the 2 seconds and is parked by 2.1.
    RunFor(1.9);
    EXPECT_EQ(cart->parent(), &road);
    RunFor(0.2);
    EXPECT_EQ(pools.GetPoolCount("Cart"), 1);
}

TEST_F(AssetPoolManagerTest, SurvivesAnInstanceThatIsDestroyedWhileItWaits) {
    pools.ReleaseAsset(TakeCart(), 1);
    // The cart is the road's child and goes with it before its delay is over, so the late parking
    // finds no instance.
    road.Destroy();
    RunFor(1.1);
    EXPECT_EQ(pools.GetPoolCount("Cart"), 0);
    EXPECT_THAT(log.warnings, ElementsAre("Cannot add to pool; asset instance is null."));
}
