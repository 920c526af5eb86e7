#include "fuzz/Readers.h"

#include "ads/adhoc/config/AdHocOfferConfig.h"
#include "ads/gacha/GachaBoxConfig.h"
#include "ads/offerwall/OfferWallManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "content/tables/CsvReader.h"
#include "content/tables/KeyTable.h"
#include "content/text/LocalizationTable.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "events/UserEventTemplateConfig.h"
#include "events/UserEventsConfig.h"
#include "events/crafting/CraftingConfig.h"
#include "events/leaderboards/GlobalTierServerDataConfig.h"
#include "events/leaderboards/LeaderboardConfig.h"
#include "events/leaderboards/ProgressionLeaderboardConfig.h"
#include "events/pass/EventPassConfig.h"
#include "framework/config/JsonUtil.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "meta/news/NewsManager.h"
#include "platform/LocalServices.h"
#include "platform/backend/Rivals.h"
#include "platform/store/LocalStore.h"
#include "playtest/Playtest.h"
#include "production/boosts/AbilityConfig.h"
#include "production/boosts/TraitManager.h"
#include "production/idle/IdleConfig.h"
#include "production/investments/InvestmentConfig.h"
#include "progression/prestige/PrestigeConfig.h"
#include "progression/trophies/TrophiesConfig.h"
#include "progression/workers/WorkersConfig.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardsConfig.h"
#include "rewards/loot/LootsConfig.h"
#include "services/backend/LeaderboardRecords.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionConfig.h"
#include "shop/config/ShopConfig.h"
#include "shop/iap/IAPPlatformManager.h"
#include "shop/subscriptions/SubscriptionConfig.h"
#include "state/items/ItemConfig.h"
#include "state/models/UserModel.h"
#include "state/resources/ResourceConfig.h"
#include "tutorials/TutorialConfig.h"
#include "ui/core/ViewManager.h"

#include <climits>
#include <cmath>
#include <sstream>

namespace {

/// Counts the lines of the log at `level` and above.
struct ErrorCount : LogSink {
    explicit ErrorCount(LogLevel level = LogLevel::Error) : level(level) {}

    LogLevel level;
    int count = 0;

    void OnLog(LogLevel written, std::string_view) override { count += written >= level; }
};

void Require(bool promise, const char* broken) {
    if (!promise)
        throw std::logic_error(broken);
}

std::shared_ptr<Assets> BuiltInAssets() {
    static const auto assets = [] {
        const auto opened = std::make_shared<Assets>();
        opened->AddSource(std::make_shared<FolderSource>(ProgramFolder() / "assets"));
        return opened;
    }();
    return assets;
}

/// Any text as JSON; none for one that does not parse.
std::optional<Json> ParseOrNone(std::string_view bytes) {
    try {
        return Json::Parse(bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The whole game, started once for the readers that need it running, with no tutorials in the way. What `EndGame`
/// does not end is left to the end of the process, as the statics that it uses would be gone before it.
std::unique_ptr<Playtest>& SharedGame() {
    static auto* const game = new std::unique_ptr<Playtest>();
    return *game;
}

Playtest& RunningGame() {
    static std::ostringstream ignored;
    auto& game = SharedGame();
    if (!game)
        game = std::make_unique<Playtest>(Playtest::Options{.skipTutorials = true}, ignored);
    ignored.str({});
    return *game;
}

/// The "Premium" of each credit that the main inbox holds, which it then forgets.
std::vector<double> TakeCreditsFromInbox() {
    std::vector<double> amounts;
    InboxManager& inbox = InboxManager::instance();
    const InboxItems* items = inbox.GetInbox(InboxType::Default);
    for (const auto& item : items ? *items : InboxItems()) {
        if (!item->HasTag(OfferWallManager::CREDIT_REWARD_TAG))
            continue;
        const auto* gems = dynamic_cast<const ResourceReward*>(item->reward.get());
        Require(gems && gems->resourceName == OfferWallManager::CREDIT_RESOURCE, "a credit posted something else");
        amounts.push_back(gems->amount);
        inbox.RemoveInboxItem(item);
    }
    return amounts;
}

/// The count that a credit's "credits" says, as a number or as its text; none when it says none.
std::optional<double> CountOf(const Json& credit) {
    const Json* credits = credit.isObject() ? credit.Find("credits") : nullptr;
    if (credits && credits->isNumber())
        return credits->AsDouble();
    if (credits && credits->isString()) {
        double value = 0;
        const std::string& text = credits->AsString();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return std::nullopt;
}

/// Every text in a JSON value, as far down as it goes.
void CollectTexts(const Json& json, std::vector<std::string>& texts) {
    if (json.isString())
        texts.push_back(json.AsString());
    else if (json.isArray())
        for (const Json& item : json.items())
            CollectTexts(item, texts);
    else if (json.isObject())
        for (const auto& [name, member] : json.members()) {
            texts.push_back(name);
            CollectTexts(member, texts);
        }
}

/// Reads a file as the game reads the configuration `T`, and holds it to what a reader of the game promises.
template <class T>
void ReadConfigAs(std::string_view bytes) {
    ErrorCount errors;
    const auto config = JsonUtil::DeserializeObject<T>(bytes, "Fuzzed.json");
    if (!config)
        return Require(bytes.empty() || errors.count > 0 || ParseOrNone(bytes).value_or(Json()).isNull(),
                       "an event's file was refused without an error");

    const std::string written = JsonUtil::SerializeObject(*config);
    const auto again = JsonUtil::DeserializeObject<T>(written);
    Require(again != nullptr, "the game wrote an event's file that it cannot read");
    Require(JsonUtil::SerializeObject(*again) == written, "an event's file changed by being read");
}

/// The reader of each domain's file, by the domain's member in an event's template.
const std::map<std::string, void (*)(std::string_view), std::less<>>& EventFileReaders() {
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

void Fuzz::EndGame() {
    SharedGame().reset();
}

void Fuzz::ReadSave(std::string_view bytes) {
    ErrorCount errors;
    const auto user = UserModel::Deserialize(bytes);
    if (!user)
        return Require(bytes.empty() || errors.count > 0, "a save was refused without an error");

    const std::string written = user->Serialize();
    const auto again = UserModel::Deserialize(written);
    Require(again != nullptr, "the game wrote a save that it cannot read");
    Require(Json::Parse(again->Serialize()) == Json::Parse(written), "a save changed by being loaded");
}

void Fuzz::ReadTemplate(std::string_view bytes) {
    const auto assets = std::make_shared<Assets>(BuiltInAssets());
    assets->AddSource(std::make_shared<MemorySource>(MemorySource::Files{{"views/Fuzzed.json", std::string(bytes)}}));
    const auto clock = std::make_shared<VirtualClock>();
    Services services;
    services.Provide<Clock>(clock);
    services.Provide<Random>(std::make_shared<Random>(1));
    services.Provide<Assets>(assets);
    Scene scene(std::move(services));

    const Template fuzzed = Template::Find("Fuzzed");
    const std::string error = fuzzed.Check();
    Require(error.empty() || error.find(".json") != std::string::npos, "a template's error names no file");
    if (!error.empty())
        return;

    // A sound template comes to life, is laid out and drawn for a few frames, on a canvas small enough that one input
    // costs little more than the work that it asks for.
    fuzzed.Instantiate();
    const Bitmap canvas(54, 96, true);
    for (int frame = 0; frame < 3; ++frame) {
        clock->Advance(1.0 / 60);
        scene.Step();
        Renderer::Current().Draw(canvas);
    }
}

void Fuzz::ReadCsv(std::string_view bytes) {
    LocalizationTable texts;
    texts.LoadCSV(bytes, "Fuzzed.csv");
    KeyTable keys("Fuzzed.csv", "fuzzed", "fuzzed");
    keys.LoadCSV(bytes);

    CsvReader reader(bytes, "Fuzzed.csv");
    for (std::size_t count = 1; const auto record = reader.ReadRecord(); ++count) {
        Require(count <= bytes.size(), "a table does not end");
        Require(!record->empty(), "a record is empty");
        if (!texts.knownLanguages().empty())
            texts.SetLanguage(texts.knownLanguages().back());
        texts.Get(record->front());
        keys.Find(record->front());
    }
}

void Fuzz::ReadReceipt(std::string_view bytes) {
    const std::string receipt(bytes);
    if (IAPPlatformManager::IsProductAvailableForSubscriptionManager(receipt)) {
        const Json json = Json::Parse(receipt);
        Require(!json["Store"].StringOr().empty() && !json["Payload"].StringOr().empty(),
                "a receipt without a store or a payload was taken");
    }

    // What the store's catalog throws is `JsonError` alone, for a file of another shape.
    if (const std::optional<Json> catalog = ParseOrNone(bytes)) {
        try {
            StoreCatalog::FromJson(*catalog);
        } catch (const JsonError&) {
        }
    }
}

void Fuzz::ReadOfferWallCredit(std::string_view bytes) {
    std::optional<Json> credit = ParseOrNone(bytes);
    if (!credit || !credit->isObject())
        return;
    Playtest& game = RunningGame();
    TakeCreditsFromInbox();
    const std::optional<double> count = CountOf(*credit);

    Service<LocalServices>().ads.AddCredit(*credit);
    AdPlatformManager::instance().PollOfferWall();
    game.Step(3);

    const std::vector<double> posted = TakeCreditsFromInbox();
    // What a credit shows is closed, so that the next one comes to the bare board.
    while (BaseDialog* dialog = ViewManager::instance().activeDialog())
        ViewManager::instance().CloseDialog(dialog);
    Require(posted.size() <= 1, "one credit posted more than once");
    if (!posted.empty()) {
        Require(count && std::trunc(*count) == posted.front(),
                "a credit posted another count than the whole credits it carries");
        Require(posted.front() >= 1 && posted.front() <= INT_MAX && posted.front() == std::floor(posted.front()),
                "a credit posted a count that is no whole number above 0");
    }
    const std::string unsaved = PlayerPrefsHelper::GetString(OfferWallManager::UNSAVED_CREDITS_KEY);
    Require(unsaved.empty() || ParseOrNone(unsaved).value_or(Json()).isArray(),
            "the credits kept on the device no longer read");
}

void Fuzz::ReadInbox(std::string_view bytes) {
    ErrorCount warnings(LogLevel::Warning);
    const auto inbox = InboxModel::Deserialize(bytes);
    if (!inbox)
        return Require(warnings.count > 0, "an inbox document was refused without a warning");
    Require(std::ranges::find(inbox->inboxItems, nullptr) == inbox->inboxItems.end(), "the inbox holds an empty item");

    const std::string written = InboxModel::Serialize(*inbox);
    const auto again = InboxModel::Deserialize(written);
    Require(again != nullptr, "the game wrote an inbox document that it cannot read");
    Require(InboxModel::Serialize(*again) == written, "an inbox document changed by being read");

    // As the running game takes it from the backend: each gift is claimed once, and a copy read again before the
    // claims are written leaves them claimed.
    RunningGame();
    InboxManager& inboxes = InboxManager::instance();
    inboxes.MergeAdminInbox(bytes);
    Require(inboxes.GetInbox(InboxType::Admin) != nullptr, "a document that reads was not taken");
    const InboxItems items = *inboxes.GetInbox(InboxType::Admin);
    InboxItems claimed;
    for (const auto& item : items) {
        if (item->IsClaimed() || !inboxes.ClaimInboxItemInternal(item, false))
            continue;
        Require(item->IsClaimed(), "a claimed gift is not marked claimed");
        Require(!inboxes.ClaimInboxItemInternal(item, false), "a gift was claimed twice");
        claimed.push_back(item);
    }
    inboxes.MergeAdminInbox(bytes);
    for (const auto& item : claimed)
        Require(item->IsClaimed() && Contains(*inboxes.GetInbox(InboxType::Admin), item),
                "a claim not yet written was lost when the document was read again");
    for (const auto& item : *inboxes.GetInbox(InboxType::Admin))
        Require(!item->IsClaimed() || !inboxes.ClaimInboxItemInternal(item, false), "a gift was claimed twice");
    inboxes.MergeAdminInbox({});
}

void Fuzz::ReadNews(std::string_view bytes) {
    const NewsManager::Payload news = NewsManager::ReadPayload(bytes);
    Require(news.messages.has_value() == news.crossPromotionMessages.has_value(), "only one list of messages was read");
    if (!news.messages)
        return;
    for (const auto& message : *news.messages)
        Require(message && !message->IsCrossPromotion(), "a cross-promotion is among the ordinary messages");
    for (const auto& message : *news.crossPromotionMessages)
        Require(message && message->IsCrossPromotion(), "an ordinary message is among the cross-promotions");
    if (news.config)
        for (const auto& message : *news.messages) {
            const int seconds = message->RepeatSeconds(news.config->defaultTimeToRepeatSeconds);
            Require(seconds == message->timeToRepeatSeconds || seconds == news.config->defaultTimeToRepeatSeconds,
                    "a message repeats after a period that nobody set");
        }
}

void Fuzz::ReadLeaderboard(std::string_view bytes) {
    const std::optional<Json> answer = ParseOrNone(bytes);
    if (!answer)
        return;

    if (const auto rows = ParseCloudScriptLeaderboardData(*answer))
        for (std::size_t index = 0; index < rows->size(); ++index) {
            const LeaderboardEntry& row = (*rows)[index];
            Require(row.Position == static_cast<int>(index), "the rows are not numbered in order");
            Require(row.PlayFabId.find('|') == std::string::npos && row.DisplayName.find('|') == std::string::npos,
                    "a row's id or name holds the separator");
        }
    ParseCloudScriptPlayerLeaderboardTier(*answer);

    // As the title data's tiers: what the game reads of them, and the rivals that the backend makes of them.
    const std::string text(bytes);
    const auto tiers = GlobalTierServerDataConfig::Parse(&text);
    const Rivals rivals(1, *answer);
    for (int size : {0, 1, 7, 100, 10000})
        for (int rank = -1; rank <= size && rank < 120; ++rank) {
            if (tiers) {
                const int tier = tiers->GetTierIndex(rank, size);
                Require(tier == 0 || (tier > 0 && tier <= tiers->GetTopTierIndex()), "a rank is given no tier");
            }
            const int tier = rivals.TierForRank(rank, size);
            Require(tier >= 0 && tier < rivals.tierCount(), "a rival's rank is given no tier");
        }

    std::vector<std::string> names;
    CollectTexts(*answer, names);
    names.resize(std::min<std::size_t>(names.size(), 4));
    const int topTier = tiers ? tiers->GetTopTierIndex() : rivals.tierCount() - 1;
    for (const std::string& name : names) {
        for (int tier = 0; tier <= std::min(topTier, 20); ++tier)
            Require(Rivals::TierOfStatistic(
                        GlobalTierServerDataConfig::GetTierStatisticName(name, tier, topTier, "1")) == tier,
                    "a tier's statistic does not name its tier");
        const std::vector<LeaderboardEntry> ranking = rivals.AddTo({}, name, std::nullopt, 0, 86400);
        for (std::size_t index = 0; index < ranking.size(); ++index) {
            Require(ranking[index].Position == static_cast<int>(index), "a ranking is not numbered in order");
            Require(index == 0 || ranking[index - 1].StatValue >= ranking[index].StatValue,
                    "a ranking is not best first");
        }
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
        for (const auto& [domain, file] : UserEventTemplateConfig().GetConfigFileNames())
            if (domain != "name" && domain != "narratorName" && !EventFileReaders().contains(domain))
                return false;
        return true;
    }();
    Require(everyDomain, "a domain of an event's template has no reader");

    for (const auto& [domain, read] : EventFileReaders())
        read(bytes);
    ReadConfigAs<GachaBoxConfig>(bytes);
}
