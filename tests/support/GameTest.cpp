/*
 * Runs the whole game for a test, over configuration files held in memory. Patches gather in
 * `files` and reach the game at the next Launch, so they must be made before it. The constructor
 * switches off what would open over the board by itself, and the methods ending in AsShipped bring
 * it back. Quit and Kill hand the clock's time to `options`, from which the next launch goes on.
 * The remaining helpers act as the player would and wait for the managers to show the result.
 */
#include "support/GameTest.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/core/DateTime.h"
#include "framework/game/GameManager.h"
#include "meta/news/NewsDialog.h"
#include "progression/prestige/PrestigeManager.h"
#include "shop/ShopManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// The manager that a warning says the build lacks, if it says so.
std::optional<std::string> MissingManager(std::string_view warning) {
    // "ShopManager does not have an instance property." gives "ShopManager"; a warning with
    // another ending gives nothing.
    constexpr std::string_view SUFFIX = " does not have an instance property.";
    if (!warning.ends_with(SUFFIX))
        return std::nullopt;
    return std::string(warning.substr(0, warning.size() - SUFFIX.size()));
}

// Objects on both sides are merged in depth; any other value, arrays included, is replaced whole.
// {"a": {"b": 1, "c": 2}} patched with {"a": {"b": null, "d": 3}} becomes {"a": {"c": 2, "d": 3}}.
void Merge(Json& target, const Json& patch) {
    for (const auto& [key, value] : patch.members()) {
        Json* present = target.Find(key);
        if (value.isNull())
            target.Remove(key);
        else if (present && present->isObject() && value.isObject())
            Merge(*present, value);
        else
            target.Set(key, value);
    }
}

} // namespace

GameTest::GameTest() {
    Log::SetConsole(false);
    options.game.dataFolder = m_folder.path();
    options.skipTutorials = true;
    // A timed sale announces itself over the bare board; a test that is about it says so.
    PatchConfig("ShopConfig", R"({"saleBundleInterstitialPrereqs": [{"$type": "DisabledPrerequisite"}]})");
    // The expedition offers its day over the board at every start; a test that is about it says so.
    PatchConfig("ExpeditionConfig", R"({"prereqs": [{"$type": "DisabledPrerequisite"}]})");
    // The shipped calendar has an event running or coming at every date, which offers itself over the board; a test
    // that is about the events says so.
    PatchConfig("UserEventsConfig", R"({"prereqs": [{"$type": "DisabledPrerequisite"}]})");
}

GameTest::~GameTest() {
    // Comes first, so that what the game logs while it is taken down is checked as well.
    Kill();
    EXPECT_THAT(log.errors, testing::IsEmpty());
    // A name in the manager lists that nothing answers is misspelt: every manager they name is built.
    for (const std::string& warning : log.warnings)
        EXPECT_FALSE(MissingManager(warning)) << warning;
}

void GameTest::PatchConfig(const std::string& name, const std::string& json) {
    const std::string path = ConfigPath(name);
    // Starts from the test's own version if there is one, so that patches add up, then from the
    // shipped file, and from an empty object if neither exists.
    Json config = Json::Parse(files.contains(path) ? files[path]
                                                   : ReadWholeFile(ProgramFolder() / "assets" / path).value_or("{}"));
    Merge(config, Json::Parse(json));
    files[path] = config.Dump();
}

void GameTest::AnnounceSalesAsShipped() {
    // Read from the shipped file, because `files` already holds the constructor's patch.
    const Json shipped =
        Json::Parse(ReadWholeFile(ProgramFolder() / "assets" / ConfigPath("ShopConfig")).value_or("{}"));
    const Json* prereqs = shipped.Find("saleBundleInterstitialPrereqs");
    // If the shipped file has no such member, null makes Merge remove the one that the constructor
    // put in.
    PatchConfig("ShopConfig", R"({"saleBundleInterstitialPrereqs": )" + (prereqs ? prereqs->Dump() : "null") + "}");
}

void GameTest::OfferTheExpeditionAsShipped() {
    const Json shipped =
        Json::Parse(ReadWholeFile(ProgramFolder() / "assets" / ConfigPath("ExpeditionConfig")).value_or("{}"));
    const Json* prereqs = shipped.Find("prereqs");
    PatchConfig("ExpeditionConfig", R"({"prereqs": )" + (prereqs ? prereqs->Dump() : "null") + "}");
}

void GameTest::OfferTheEventsAsShipped() {
    const Json shipped =
        Json::Parse(ReadWholeFile(ProgramFolder() / "assets" / ConfigPath("UserEventsConfig")).value_or("{}"));
    const Json* prereqs = shipped.Find("prereqs");
    PatchConfig("UserEventsConfig", R"({"prereqs": )" + (prereqs ? prereqs->Dump() : "null") + "}");
}

// For a template named "Fair", the domain "shop" copies ShopConfig to "user_events/FairShopConfig"
// and sets the template's "shop" to "FairShopConfig". The template must already have its name, and
// the caller puts the changed template into the configuration itself.
void GameTest::PlayTheMainTown(Json& eventTemplate, std::initializer_list<std::string> alsoDomains) {
    const std::string templateName = eventTemplate.Find("name")->AsString();
    const auto play = [&](const std::string& domain) {
        // "loot" is the one domain whose file is named otherwise: "LootsConfig".
        const std::string name =
            fmt::format("{:c}{}Config", std::toupper(domain[0]), domain == "loot" ? "oots" : domain.substr(1));
        const std::string path = ConfigPath(name);
        const auto text = files.contains(path) ? files[path] : ReadWholeFile(ProgramFolder() / "assets" / path);
        // A domain without a file is left out of the template too.
        if (text) {
            SetConfig("user_events/" + templateName + name, *text);
            eventTemplate.Set(domain, templateName + name);
        }
    };
    for (const std::string domain :
         {"abilities", "idle", "investments", "prestige", "shop", "traits", "trophies", "tutorials", "workers", "loot"})
        play(domain);
    for (const std::string& domain : alsoDomains)
        play(domain);
}

// `members` goes in as raw text between two commas, so it must hold at least one member and
// neither begin nor end with a comma. The doubled braces are fmt's way to print single ones.
std::string EventSchedule(const std::string& name, double start, double end, const std::string& members) {
    return fmt::format(R"({{"name": "{}", {}, "prereqs": [{{"$type": "StartPrerequisite", "date": "{}"}},
                           {{"$type": "EndPrerequisite", "date": "{}"}}]}})",
                       name, members, DateTime{start}.ToString(), DateTime{end}.ToString());
}

void GameTest::Await(Routine routine) {
    const RoutineHandle run = GameManager::instance().StartRoutine(std::move(routine));
    // A failed ASSERT leaves only this method; the test itself runs on.
    ASSERT_TRUE(game().WaitUntil([&] { return !run.running() && GameManager::IsReady(); }));
}

void GameTest::Launch(Action beforeStart) {
    // Also stores the old game's time in `options.now`, so the new one starts at that moment.
    Quit();
    options.beforeStart = [this, beforeStart] {
        Service<Assets>().AddSource(std::make_shared<MemorySource>(files));
        // The news opens over the board at the start; a test that is about it says so, or sets its own.
        if (!m_newsAsShipped)
            local().backend.titleData.erase("NewsPayload");
        if (!m_rivalsAsShipped) {
            local().backend.rivalSeed.reset();
            local().backend.titleData.erase(LocalBackend::TIER_DATA_KEY);
        }
        if (!m_giftsAsShipped)
            local().backend.giftCalendar = {};
        // Runs last, so that a test can set news, rivals or gifts of its own after the clearing
        // above.
        if (beforeStart)
            beforeStart();
    };
    m_game.emplace(options, output);
}

void GameTest::PassTheSaleAnnouncement() {
    const ShopManager& shop = ShopManager::instance();
    const ViewManager& views = ViewManager::instance();
    const auto queued = [&] {
        return shop.GetShopItemForExpiredInterstitial() || shop.GetShopItemForNewInterstitial();
    };
    // Whatever comes first holds the announcement back: the test deals with it.
    game().WaitUntil(
        [&] {
            // Stops waiting as soon as the announcement is no longer queued, something is open, or
            // the game is busy.
            return !queued() || views.activeDialog() || views.activeScreen() || !GameManager::IsReady() ||
                   PrestigeManager::instance().resetting();
        },
        5);
    // The wait may have ended for another reason or run out, so anything but the sale's own dialog
    // is left to the test.
    if (!views.IsActiveDialog("SmartCategoryInterstitialDialog"))
        return;
    game().Wait(0.5);
    EXPECT_TRUE(game().Run("tap CancelButton")) << output.str();
    EXPECT_TRUE(game().WaitUntil([&] { return !views.activeDialog(); }));
}

void GameTest::ReadTheNews() {
    const ViewManager& views = ViewManager::instance();
    // Looks the dialog up afresh at each call, since it may close between two steps.
    const auto news = [&] {
        BaseDialog* dialog = views.activeDialog();
        return dialog ? dialog->As<NewsDialog>() : nullptr;
    };
    if (!news())
        return;
    game().Wait(0.5);
    // From the first of three messages this taps twice. An empty list goes straight to the button
    // that closes the news.
    while (news() && !news()->messages.empty() && news()->currentMessage != news()->messages.back()) {
        const auto page = news()->currentMessage;
        ASSERT_TRUE(game().Run("tap NextButton")) << output.str();
        // Waits for the page to change before the next tap; a page that does not turn ends the
        // method instead of looping on.
        ASSERT_TRUE(game().WaitUntil([&] { return !news() || news()->currentMessage != page; }, 2));
    }
    EXPECT_TRUE(game().Run("tap ContinueButton")) << output.str();
    EXPECT_TRUE(game().WaitUntil([&] { return !views.activeDialog(); }));
}

void GameTest::Quit() {
    if (m_game)
        m_game->Quit();
    Kill();
}

// Skips the game's own quitting, which Quit does first. The clock must be read before the game is
// destroyed. Without a game, nothing happens.
void GameTest::Kill() {
    if (m_game)
        options.now = m_game->clock().UnixTime();
    m_game.reset();
}

std::vector<Json> GameTest::AnalyticsEvents(std::string_view collection) {
    std::vector<Json> events;
    // Each recorded call holds its arguments in order: the collection, then the event's fields.
    for (const Json& call : local().publisher.journal().Read("AddEvent"))
        if (call.items().at(0).AsString() == collection)
            events.push_back(call.items().at(1));
    return events;
}

std::vector<Json> GameTest::PlayerEvents(std::string_view name) {
    std::vector<Json> bodies;
    for (const auto& event : local().backend.store().GetPlayerEvents())
        if (event.name == name)
            bodies.push_back(Json::Parse(event.body));
    return bodies;
}
