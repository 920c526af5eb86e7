// The game skips a member that it does not know, so a misspelt one would go unnoticed. Here it fails.
#include "town/ShippedContent.h"

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "ads/gacha/GachaBoxConfig.h"
#include "ads/offerwall/OfferWallConfig.h"
#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/audio/AudioConfig.h"
#include "content/pools/ParticleSystemManager.h"
#include "content/text/LocalizationFontsConfig.h"
#include "engine/reflect/Codec.h"
#include "events/UserEventsConfig.h"
#include "events/leaderboards/LeaderboardConfig.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/time/TimeConfig.h"
#include "meta/expedition/ExpeditionConfig.h"
#include "meta/homebase/HomebaseConfig.h"
#include "platform/backend/GiftCalendar.h"
#include "production/boosts/AbilityConfig.h"
#include "production/boosts/TraitManager.h"
#include "production/idle/IdleConfig.h"
#include "production/investments/InvestmentConfig.h"
#include "progression/prestige/PrestigeConfig.h"
#include "progression/prestige/PrestigeLevelConfig.h"
#include "progression/statistics/StatisticManager.h"
#include "progression/trophies/ITrophyConfig.h"
#include "progression/trophies/TrophiesConfig.h"
#include "progression/workers/WorkerConfig.h"
#include "progression/workers/WorkersConfig.h"
#include "rewards/GrantHelper.h"
#include "rewards/RewardsConfig.h"
#include "rewards/loot/LootsConfig.h"
#include "services/achievements/PlatformAchievementManager.h"
#include "services/backend/PlayFabConfig.h"
#include "services/experiments/ExperimentsConfig.h"
#include "services/gamenews/GameNewsConfig.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/publisher/PellavanceManager.h"
#include "services/ratings/RatingsConfig.h"
#include "services/session/SessionConfig.h"
#include "shop/config/ShopConfig.h"
#include "shop/iap/IAPConfig.h"
#include "shop/popup/GameboardPopupConfig.h"
#include "shop/subscriptions/SubscriptionConfig.h"
#include "state/items/ItemConfig.h"
#include "state/resources/ResourceConfig.h"
#include "state/user/UserConfig.h"
#include "tutorials/TutorialConfig.h"
#include "ui/help/GameHelpManager.h"
#include "ui/notices/ToasterConfig.h"

#include <gtest/gtest.h>

namespace {

using Reader = void (*)(const Json&);

// Works by its effect alone: the record that FromJson builds is not kept, and a file that does not
// fit shows itself by the JsonError thrown on the way. Each instance has the signature of Reader,
// whatever T is, so readers of different records fit into one map.
template <class T>
void ReadStrictly(const Json& json) {
    JsonReader reader;
    // Must be set before the reader is handed to FromJson. Without it this test would be as
    // lenient as the game and let a misspelt member pass.
    reader.rejectUnknown = true;
    FromJson<T>(json, reader);
}

// Takes the key and the reader from the same type, so the two cannot drift apart: a renamed record
// looks for a renamed file. The key is const because that is the element type of the map that the
// pair initialises.
template <class T>
std::pair<const std::string, Reader> FileOf() {
    return {std::string(ClassNameOf<T>()), &ReadStrictly<T>};
}

// Entries made with FileOf go by the name of the record's class; the others spell out a key that
// differs from it. Case counts, so `PrestigeConfig` is one file and `prestige` a folder of
// PrestigeLevelConfigs. Files under `environment` are accepted whatever they hold, since their
// reader does nothing.
TEST(ShippedConfigTest, HoldOnlyWhatTheirRecordsKnow) {
    // By the name of the file or, for a file in a folder, of that folder.
    const std::map<std::string, Reader> readers{
        FileOf<AbilitiesConfig>(),
        FileOf<AdHocRewardConfig>(),
        FileOf<AdPlatformConfig>(),
        FileOf<AudioConfig>(),
        FileOf<DeviceScreenConfig>(),
        FileOf<ExpeditionConfig>(),
        FileOf<ExperimentsConfig>(),
        FileOf<GachaBoxesConfig>(),
        FileOf<GameHelpConfig>(),
        FileOf<GameNewsConfig>(),
        FileOf<GameboardPopupConfig>(),
        FileOf<GrantsConfig>(),
        FileOf<HomebaseConfig>(),
        FileOf<IAPConfig>(),
        FileOf<IdleConfig>(),
        FileOf<InvestmentsConfig>(),
        FileOf<ItemsConfig>(),
        FileOf<LeaderboardConfig>(),
        FileOf<LocalizationFontsConfig>(),
        FileOf<LootsConfig>(),
        FileOf<NotificationsConfig>(),
        FileOf<OfferWallConfig>(),
        FileOf<OperatorGiftsConfig>(),
        FileOf<ParticleSystemsConfig>(),
        FileOf<PellavanceConfig>(),
        FileOf<PlatformAchievementsConfig>(),
        FileOf<PlayFabConfig>(),
        FileOf<PrestigeConfig>(),
        FileOf<ProgressionLeaderboardConfig>(),
        FileOf<ProgressionLeaderboardConfig>(),
        FileOf<RatingsConfig>(),
        FileOf<ResourcesConfig>(),
        FileOf<RewardsConfig>(),
        FileOf<RewardVideosConfig>(),
        FileOf<SessionConfig>(),
        FileOf<ShopConfig>(),
        FileOf<StatisticsConfig>(),
        FileOf<SubscriptionsConfig>(),
        FileOf<TimeConfig>(),
        FileOf<ToasterConfig>(),
        FileOf<TraitsConfig>(),
        FileOf<TrophiesConfig>(),
        FileOf<TutorialsConfig>(),
        FileOf<UserConfig>(),
        FileOf<UserEventsConfig>(),
        FileOf<WorkersConfig>(),
        {"environment", [](const Json&) {}},
        {"gacha_boxes", &ReadStrictly<GachaBoxConfig>},
        {"iap_bundles", &ReadStrictly<IAPBundlesConfig>},
        {"investment_templates", &ReadStrictly<InvestmentTemplateConfig>},
        {"investment_types", &ReadStrictly<InvestmentTypeConfig>},
        {"prestige", &ReadStrictly<PrestigeLevelConfigs>},
        {"shop_categories", &ReadStrictly<ShopCategoryFileConfig>},
        {"trophies", &ReadStrictly<TrophyConfigs>},
        {"workers", &ReadStrictly<WorkerConfigs>},
    };
    for (const auto& [path, json] : ShippedContent::Get().configs) {
        // An event's file is read by the domain that its template names it for: ShippedEventsTest.
        if (path.starts_with("user_events/"))
            continue;
        // Without a slash find() returns npos, and substr() then keeps the whole path:
        // `AudioConfig` stays as it is, while `prestige/Levels` becomes `prestige`. One entry thus
        // serves a whole folder.
        const auto reader = readers.find(path.substr(0, path.find('/')));
        // A new file must bring its reader along or the test fails. The reverse is not asked: a
        // reader may have no file.
        if (reader == readers.end()) {
            ADD_FAILURE() << path << ".json: add its record to this test";
            continue;
        }
        // Caught file by file, so that one bad file does not keep the others from being read.
        // Within a file the first error ends the reading, so another may come to light once that
        // one is mended.
        try {
            reader->second(json);
        } catch (const JsonError& error) {
            ADD_FAILURE() << path << ".json: " << error.what();
        }
    }
}

} // namespace
