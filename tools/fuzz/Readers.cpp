/*
 * Feeds arbitrary bytes to the readers of saves, templates, tables and event configurations, and
 * throws through Require when one breaks its promise. Most follow one path: read the bytes, accept
 * a refusal only with a reason, else write the result, read it again and compare the two.
 * ReadEventFiles sends the same bytes down that path once for each domain in a table. ReadTemplate
 * instead builds a scene of its own around the input and draws it, and ReadCsv walks the records
 * while it looks them up in two tables.
 */
#include "fuzz/Readers.h"

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "ads/gacha/GachaBoxConfig.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/tables/CsvReader.h"
#include "content/tables/KeyTable.h"
#include "content/text/LocalizationTable.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "events/UserEventTemplateConfig.h"
#include "events/UserEventsConfig.h"
#include "events/crafting/CraftingConfig.h"
#include "events/leaderboards/LeaderboardConfig.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "events/pass/EventPassConfig.h"
#include "framework/config/JsonUtil.h"
#include "fuzz/ReaderSupport.h"
#include "production/boosts/AbilityConfig.h"
#include "production/boosts/TraitManager.h"
#include "production/idle/IdleConfig.h"
#include "production/investments/InvestmentConfig.h"
#include "progression/prestige/PrestigeConfig.h"
#include "progression/trophies/TrophiesConfig.h"
#include "progression/workers/WorkersConfig.h"
#include "rewards/RewardsConfig.h"
#include "rewards/loot/LootsConfig.h"
#include "services/session/SessionConfig.h"
#include "shop/config/ShopConfig.h"
#include "shop/subscriptions/SubscriptionConfig.h"
#include "state/items/ItemConfig.h"
#include "state/models/UserModel.h"
#include "state/resources/ResourceConfig.h"
#include "tutorials/TutorialConfig.h"

#include <map>

using namespace FuzzSupport;

namespace {

/// Reads a file as the game reads the configuration `T`, and holds it to what a reader of the game promises.
template <class T>
void ReadConfigAs(std::string_view bytes) {
    // Has to exist before the read, as it counts the log lines written during its life.
    ErrorCount errors;
    const auto config = JsonUtil::DeserializeObject<T>(bytes, "Fuzzed.json");
    // No result is in order for empty bytes, after a logged error, or for a file whose JSON is
    // null, which holds no configuration to complain about.
    if (!config)
        return Require(bytes.empty() || errors.count > 0 || ParseOrNone(bytes).value_or(Json()).isNull(),
                       "an event's file was refused without an error");

    // The input itself is not compared, as its spacing or left-out members may rightly differ from
    // what the game writes. The first writing is the reference, and a second reading and writing
    // must give the same text.
    const std::string written = JsonUtil::SerializeObject(*config);
    const auto again = JsonUtil::DeserializeObject<T>(written);
    Require(again != nullptr, "the game wrote an event's file that it cannot read");
    Require(JsonUtil::SerializeObject(*again) == written, "an event's file changed by being read");
}

/// The reader of each domain's file, by the domain's member in an event's template.
const std::map<std::string, void (*)(std::string_view), std::less<>>& EventFileReaders() {
    // Built once, on the first call. The std::less<> lets a domain be looked up by another string
    // type without making a std::string. A new domain in an event's template needs a line here, or
    // ReadEventFiles throws.
    static const std::map<std::string, void (*)(std::string_view), std::less<>> readers{
        {"abilities", ReadConfigAs<AbilitiesConfig>},
        {"adHocReward", ReadConfigAs<AdHocRewardConfig>},
        {"crafting", ReadConfigAs<CraftingConfig>},
        {"eventPass", ReadConfigAs<EventPassConfig>},
        {"gachaBoxes", ReadConfigAs<GachaBoxesConfig>},
        {"idle", ReadConfigAs<IdleConfig>},
        {"investments", ReadConfigAs<InvestmentsConfig>},
        {"items", ReadConfigAs<ItemsConfig>},
        {"leaderboard", ReadConfigAs<LeaderboardConfig>},
        {"loot", ReadConfigAs<LootsConfig>},
        {"prestige", ReadConfigAs<PrestigeConfig>},
        {"progressionLeaderboard", ReadConfigAs<ProgressionLeaderboardConfig>},
        {"resources", ReadConfigAs<ResourcesConfig>},
        {"rewardVideos", ReadConfigAs<RewardVideosConfig>},
        {"rewards", ReadConfigAs<RewardsConfig>},
        {"session", ReadConfigAs<SessionConfig>},
        {"shop", ReadConfigAs<ShopConfig>},
        {"subscriptions", ReadConfigAs<SubscriptionsConfig>},
        {"traits", ReadConfigAs<TraitsConfig>},
        {"trophies", ReadConfigAs<TrophiesConfig>},
        {"tutorials", ReadConfigAs<TutorialsConfig>},
        {"workers", ReadConfigAs<WorkersConfig>},
    };
    return readers;
}

} // namespace

void Fuzz::ReadSave(std::string_view bytes) {
    ErrorCount errors;
    const auto user = UserModel::Deserialize(bytes);
    // Stricter than for the configurations: any bytes but empty ones need a logged error to be
    // refused, even a JSON null.
    if (!user)
        return Require(bytes.empty() || errors.count > 0, "a save was refused without an error");

    const std::string written = user->Serialize();
    const auto again = UserModel::Deserialize(written);
    Require(again != nullptr, "the game wrote a save that it cannot read");
    // Compared as JSON values and not as texts, so a difference in spacing alone is no change.
    Require(Json::Parse(again->Serialize()) == Json::Parse(written), "a save changed by being loaded");
}

void Fuzz::ReadTemplate(std::string_view bytes) {
    // The input goes into a new Assets made over the shared built-in ones. The file is thus gone
    // with this call and cannot reach the next input, while the built-in folder is opened only
    // once.
    const auto assets = std::make_shared<Assets>(BuiltInAssets());
    assets->AddSource(std::make_shared<MemorySource>(MemorySource::Files{{"views/Fuzzed.json", std::string(bytes)}}));
    // The time moves only by the Advance calls below and the random numbers start from a fixed
    // seed, so an input that fails will fail again when it is replayed.
    const auto clock = std::make_shared<VirtualClock>();
    Services services;
    services.Provide<Clock>(clock);
    services.Provide<Random>(std::make_shared<Random>(1));
    services.Provide<Assets>(assets);
    // The scene takes the services before the lookup below, because Template::Find is handed
    // neither a scene nor assets.
    Scene scene(std::move(services));

    const Template fuzzed = Template::Find("Fuzzed");
    const std::string error = fuzzed.Check();
    // An empty error means a sound template. Any other has to contain ".json", so that whoever
    // reads it can tell which file to mend.
    Require(error.empty() || error.find(".json") != std::string::npos, "a template's error names no file");
    if (!error.empty())
        return;

    // A sound template comes to life, is laid out and drawn for a few frames, on a canvas small enough that one input
    // costs little more than the work that it asks for.
    fuzzed.Instantiate();
    const Bitmap canvas(54, 96, true);
    for (int frame = 0; frame < 3; ++frame) {
        // The clock moves before the step, so each of the three frames sees a sixtieth of a second
        // go by.
        clock->Advance(1.0 / 60);
        scene.Step();
        Renderer::Current().Draw(canvas);
    }
}

// The same bytes are loaded as texts and as keys, then walked record by record, with each record's
// first field looked up in both. The results of the lookups are not compared; they only have to
// come back.
void Fuzz::ReadCsv(std::string_view bytes) {
    LocalizationTable texts;
    texts.LoadCSV(bytes, "Fuzzed.csv");
    KeyTable keys("Fuzzed.csv", "fuzzed", "fuzzed");
    keys.LoadCSV(bytes);

    CsvReader reader(bytes, "Fuzzed.csv");
    // The count starts at 1, so the nth record needs at least n bytes: 5 bytes may give 5 records,
    // but a sixth means that the reader no longer moves forward.
    for (std::size_t count = 1; const auto record = reader.ReadRecord(); ++count) {
        Require(count <= bytes.size(), "a table does not end");
        // Has to come before the calls of front below, which are undefined on an empty record.
        Require(!record->empty(), "a record is empty");
        if (!texts.knownLanguages().empty())
            texts.SetLanguage(texts.knownLanguages().back());
        texts.Get(record->front());
        keys.Find(record->front());
    }
}

void Fuzz::ReadEventTemplates(std::string_view bytes) {
    ErrorCount errors;
    const auto events = JsonUtil::DeserializeObject<UserEventsConfig>(bytes, "UserEventsConfig.json");
    if (!events)
        return Require(bytes.empty() || errors.count > 0 || ParseOrNone(bytes).value_or(Json()).isNull(),
                       "the events' configuration was refused without an error");

    const std::string written = JsonUtil::SerializeObject(*events);
    const auto again = JsonUtil::DeserializeObject<UserEventsConfig>(written);
    Require(again != nullptr, "the game wrote an events' configuration that it cannot read");
    Require(JsonUtil::SerializeObject(*again) == written, "an events' configuration changed by being read");

    // The lists may hold null entries, which are passed over. The answers are dropped, since the
    // calls only have to return.
    for (const auto& schedule : events->schedules)
        if (schedule) {
            schedule->GetStartTimestamp();
            schedule->GetEndTimestamp();
        }
    for (const auto& eventTemplate : events->templates)
        if (eventTemplate)
            eventTemplate->GetConfigFileNames();
}

void Fuzz::ReadEventFiles(std::string_view bytes) {
    // A domain that a template may name and no reader here covers would leave its file unfuzzed.
    static const bool everyDomain = [] {
        // A template with nothing set is enough to list the domains. "name" and "narratorName" are
        // left out, as they have no reader in the table.
        for (const auto& [domain, file] : UserEventTemplateConfig().GetConfigFileNames())
            if (domain != "name" && domain != "narratorName" && !EventFileReaders().contains(domain))
                return false;
        return true;
    }();
    // The lambda runs once, but its answer is checked on each call, so a domain without a reader
    // fails every input and not just the first.
    Require(everyDomain, "a domain of an event's template has no reader");

    // The bytes do not say which domain they are for, so each reader gets them all and must refuse
    // or accept them by itself.
    for (const auto& [domain, read] : EventFileReaders())
        read(bytes);
    // A single box has a type of its own, apart from the "gachaBoxes" domain of the table, and so
    // is read separately.
    ReadConfigAs<GachaBoxConfig>(bytes);
}
