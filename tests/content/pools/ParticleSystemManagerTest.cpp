/*
 * Plays configured effects on a node and checks which of them start, what is logged for one that
 * cannot, and when a finished one returns to the asset pool. The config must be added before
 * Initialize, which reads the effects' names and prefabs.
 */
#include "content/pools/ParticleSystemManager.h"

#include "content/pools/AssetPoolManager.h"
#include "engine/motion/ParticleSystem.h"
#include "support/PlatformTest.h"

using testing::ElementsAre;

using ParticleSystemManagerTest = PlatformTest;

TEST_F(ParticleSystemManagerTest, AnEffectGoesBackToItsPoolHalfASecondAfterItsEnd) {
    AddBuiltInAssets();
    AddFiles({{"data/config/ParticleSystemsConfig.json", R"({"particleSystems": [
                  {"name": "Smoke", "prefab": "Puff", "seedOnPlay": true},
                  {"name": "Off", "prefab": "Puff", "disableForLowEndDevices": true},
                  {"name": "Hollow", "prefab": "Shell"}]})"},
              {"views/Puff.json", R"({"ParticleSystem": {"duration": 2, "playOnEnable": false}})"},
              {"views/Shell.json", "{}"}});
    ParticleSystemManager& effects = ParticleSystemManager::instance();
    ASSERT_TRUE(Finish(effects.Initialize()));
    Node& chimney = Node::Create("Chimney");

    // Off gives null quietly: the only warning expected below is Hollow's, whose prefab has no
    // particle system.
    EXPECT_EQ(effects.Play("Off", &chimney), nullptr);
    effects.Play("Hollow", &chimney);
    EXPECT_EQ(chimney.childCount(), 0);
    EXPECT_THAT(log.warnings,
                ElementsAre("Cannot play particle system; Hollowdoes not have a particle system component."));

    // The prefab has playOnEnable off, so it is Play that starts it.
    EXPECT_TRUE(effects.Play("Smoke", &chimney)->GetComponent<ParticleSystem>()->isPlaying());
    // The duration of 2 and the extra 0.5 end at 2.5 seconds, between the two checks at 2.4 and
    // 2.6.
    RunFor(2.4);
    EXPECT_EQ(chimney.childCount(), 1);
    RunFor(0.2);
    EXPECT_EQ(AssetPoolManager::instance().GetPoolCount("Puff"), 1);
}
