/*
 * Launches the game with differing environments, configurations and platforms, and checks what the
 * publisher manager derives from them. Settings are patched between launches, so a changed value
 * is looked at after the next Launch.
 */
#include "services/publisher/PellavanceManager.h"
#include "support/GameTest.h"

namespace {

using PellavanceManagerTest = GameTest;

TEST_F(PellavanceManagerTest, AttributionNamesComeFromTheEnvironmentAndTheTermsFromTheConfiguration) {
    Launch();
    const PellavanceManager* publisher = &PellavanceManager::instance();
    for (const std::string& name :
         {publisher->adjustOfferwall(), publisher->adjustRewardVideo(), publisher->adjustFirstIAP(),
          publisher->adjustWatched5Ads(), publisher->adjustFirstOfferwall()})
        EXPECT_EQ(name, "") << "there is no attribution";
    EXPECT_EQ(publisher->GetTermsOfUseUrl(), "");

    PatchConfig("environment", R"({"pellavance": {"adjust": {"rewardvideo": "rv1", "firstIAPEventToken": "iap1",
        "watched5AdsEventToken": "w5", "firstOfferwallEventToken": "ow1"}}})");
    PatchConfig("PellavanceConfig", R"({"termsOfUseUrl": "https://example.org/terms"})");
    Launch();
    // The instance is fetched again after the second launch instead of carrying the pointer over
    // from the first.
    publisher = &PellavanceManager::instance();
    // A name is "adjust." followed by its token, so "rv1" gives "adjust.rv1" and a missing token
    // leaves the bare prefix. Without the adjust section, as in the first launch, the whole name
    // is empty.
    EXPECT_EQ(publisher->adjustOfferwall(), "adjust.") << "an attribution without that entry";
    EXPECT_EQ(publisher->adjustRewardVideo(), "adjust.rv1");
    EXPECT_EQ(publisher->adjustFirstIAP(), "adjust.iap1");
    EXPECT_EQ(publisher->adjustWatched5Ads(), "adjust.w5");
    EXPECT_EQ(publisher->adjustFirstOfferwall(), "adjust.ow1");
    EXPECT_EQ(publisher->GetTermsOfUseUrl(), "https://example.org/terms");
}

TEST_F(PellavanceManagerTest, OnlyTheWebBuildTakesTheReadySdkForItsLoadedWebStore) {
    Launch();
    EXPECT_TRUE(PellavanceManager::instance().IsReady());
    EXPECT_FALSE(PellavanceManager::instance().webStoreLoaded());
    // The SDK is ready on both platforms, which leaves the platform as the one thing that changes
    // the answer.
    options.game.platform = Platform::Web;
    Launch();
    EXPECT_TRUE(PellavanceManager::instance().webStoreLoaded());
}

} // namespace
