/*
 * Prepares the game state that the benchmarks run on. The first board built without a time to
 * resume at has a separate game play the fixture save through the main game and the festival,
 * checks what the features left behind, and keeps the resulting records in memory for the rest of
 * the process. Each board of that kind writes those records into storage before its own game
 * starts, a few seconds after they were saved. A board given a time skips all this and starts from
 * what its folder holds. Setup that goes wrong ends in a PlaytestError.
 */
#include "FullBoard.h"

#include <fmt/ranges.h>

#include "engine/assets/AssetSource.h"
#include "engine/render/Renderer.h"
#include "events/UserEventManager.h"
#include "framework/game/GameManager.h"
#include "playtest/StoredSave.h"
#include "production/investments/InvestmentManager.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "ui/core/ViewManager.h"

namespace {

// The constructor compares for equality, so a save with more automated generators is refused as
// well as one with fewer.
constexpr int GENERATORS = 8;
/// A day and a half into the shipped calendar's third festival, which the late save may enter.
constexpr double INSIDE_AN_EVENT = 1'800'360'000;
/// Between the late save's last write and the start of a board that loads it.
constexpr double AWAY = 5;

/// The late save once every feature has left its records in it, by the keys of their storage: the main save, the
/// festival's beside it and the operators' inbox.
struct EveryFeatureSave {
    StringMap<std::string> records;
    double savedAt = 0;
};

bool AnyMember(const Json& object, const std::function<bool(const std::string&, const Json&)>& test) {
    return object.isObject() &&
           std::ranges::any_of(object.members(), [&](const auto& m) { return test(m.first, m.second); });
}

// Holds for containers only: a number, a text or a flag counts as empty, which is why the counters
// are compared through IntOr instead.
bool NotEmpty(const Json& value) {
    return (value.isObject() && !value.members().empty()) || (value.isArray() && !value.items().empty());
}

/// What each feature leaves in the saves; the names of those that left nothing.
std::vector<std::string> FeaturesMissing(const Json& main, const Json& event, const Json& operatorsInbox) {
    // The returned test keeps a view of the prefix, not a copy, so the text must outlive it; the
    // literals used here do.
    const auto starts = [](std::string_view prefix) {
        return [prefix](const std::string& name, const Json&) { return name.starts_with(prefix); };
    };
    const auto ends = [](std::string_view suffix) {
        return [suffix](const std::string& name, const Json&) { return name.ends_with(suffix); };
    };
    const std::pair<const char*, bool> features[] = {
        {"a purchase with gems", main["counters"]["Purchase_TimeWarp1h"].IntOr(0) > 0},
        {"a purchase through the store", NotEmpty(main["grantedTransactionIds"])},
        {"a subscription", NotEmpty(main["subscriptions"])},
        {"the operators' gifts", NotEmpty(operatorsInbox["inboxItems"])},
        {"the news seen", AnyMember(main["timers"], starts("NewsMessageSeenTime_"))},
        {"the boxes pulled", NotEmpty(main["gachaBoxes"])},
        {"the videos watched", main["counters"]["WatchedAds"].IntOr(0) > 0},
        {"the offer wall's credit", main["counters"]["offerWallCreditsPosted"].IntOr(0) > 0},
        {"the homebase decorated", NotEmpty(main["homebaseModel"]["items"])},
        {"a district of the map claimed", AnyMember(main["flags"], ends("_Claimed"))},
        {"a day of the expedition claimed", NotEmpty(main["expeditionModel"]["courses"])},
        {"the festival's pass and perks", NotEmpty(event["eventPass"])},
        {"a craft", AnyMember(event["counters"], starts("CraftingRecipe_"))},
    };
    std::vector<std::string> missing;
    for (const auto& [feature, present] : features)
        if (!present)
            missing.emplace_back(feature);
    return missing;
}

// Keeps references only, so the game and the stream must outlive it. The stream has to be the one
// the game prints to, or Run would have nothing to return.
class FeaturePlayer {
public:
    explicit FeaturePlayer(Playtest& game, std::ostringstream& output) : m_game(game), m_output(output) {}

    /// Runs a command of the driver, and gives what it printed.
    std::string Run(const std::string& line) {
        // Emptied first, so that the answer holds nothing of earlier commands. What is printed
        // during the wait below is part of it.
        m_output.str({});
        if (!m_game.Run(line))
            throw PlaytestError("the late save could not play \"" + line + "\"");
        m_game.Wait(2);
        return m_output.str();
    }

    void CloseDialogs() {
        ViewManager::instance().CloseAllDialogs();
        m_game.Wait(1);
    }

    // An unknown name skips the purchase, so `bought` stays false and the wait runs out into the
    // same error as a purchase that never completes.
    void Buy(const std::string& name) {
        ShopManager& shop = ShopManager::instance();
        const auto item = shop.GetShopItemConfig(name);
        bool bought = false;
        if (item)
            shop.PurchaseShopItem(item, [&](const auto&, const Rewards&) { bought = true; }, "bench", false);
        if (!m_game.WaitUntil([&] { return bought; }, 10))
            throw PlaytestError(name + " could not be bought");
        CloseDialogs();
    }

    /// The first word of each printed line that holds `mark`.
    std::string FirstWith(const std::string& printed, const std::string& mark) {
        std::istringstream lines(printed);
        // The first matching line wins. With the mark "craftable;", a line "Plank: craftable; 3"
        // gives "Plank"; a line with neither space nor colon is returned whole, because substr
        // takes npos as up to the end.
        for (std::string line; std::getline(lines, line);)
            if (line.find(mark) != std::string::npos)
                return line.substr(0, line.find_first_of(" :"));
        throw PlaytestError("the late save found no \"" + mark + "\" in\n" + printed);
    }

    void PlayTheMainGame() {
        Run("ads answer watch");
        Run("video StackableAdVideoReward");
        for (const auto& box : {"HarvestCrate", "MerchantChest", "RoyalHoard"})
            Run(fmt::format("gacha pull {} 2", box));
        Run("gacha free HarvestCrate");
        Run("pigeon");
        Run("offerwall");
        m_game.Tap("LocalOfferWall/Close");
        Run("ads credit 30");
        m_game.Wait(40);
        CloseDialogs();

        // FeaturesMissing looks for this very item's counter, `Purchase_TimeWarp1h`, so the two
        // names have to change together.
        Buy("TimeWarp1h");
        Buy("WorkersSmall");
        Run("store answer buy");
        Buy("GemsPouch");
        Buy("VipWeekly");

        Run("operators gift Premium 50");
        Run("operators gift Premium 20");
        InboxManager& inbox = InboxManager::instance();
        // Each poll reads the operators' document again, and an inbox that gives no list counts as
        // empty. Waiting for two gifts also guarantees that front() below has an item; as one is
        // claimed here, the save holds a claimed gift beside an unclaimed one.
        if (!m_game.WaitUntil([&] {
                inbox.ReadAdminInboxAgain();
                return inbox.GetUnclaimedInboxItems().value_or(InboxItems()).size() >= 2;
            }))
            throw PlaytestError("the operators' gifts did not reach the inbox");
        inbox.ClaimInboxItemInternal(inbox.GetUnclaimedInboxItems()->front(), false);
        // Goes past this class's Run, so a refused command does not throw here. FeaturesMissing
        // still demands a stamp of news seen at the end.
        if (m_game.Run("news"))
            m_game.Wait(2);
        CloseDialogs();

        Run("homebase grant Keep");
        Run("homebase grant Garden");
        Run("expedition claim");
        CloseDialogs();
        // The inner Run returns a copy of the listing, so the outer one may empty the stream.
        Run("map claim " + FirstWith(Run("map"), ", claimable"));
        CloseDialogs();
        ViewManager::instance().UnloadActiveScreen();
        m_game.Wait(2);
    }

    // Pass, perk and craft need the festival entered, and the caller saves only after it has been
    // left again. The leaderboard has no test of its own in FeaturesMissing; just a refused
    // command would show.
    void PlayTheEvent() {
        Run("event enter");
        m_game.Wait(5);
        CloseDialogs();
        Run("pass grant");
        Run("pass perk ChestPerk");
        Run("craft " + FirstWith(Run("craft"), "craftable;"));
        Run("leaderboard progression refresh");
        CloseDialogs();
        Run("event leave");
        m_game.Wait(5);
        CloseDialogs();
    }

private:
    Playtest& m_game;
    std::ostringstream& m_output;
};

/// The late save as if it had been made a few seconds before `now`, all its time stamps moved alike: no absence is
/// credited, and its season still runs.
std::string LateSaveMadeBefore(double now) {
    const auto file = ProgramFolder() / "../../tests/fixtures/saves/late.json";
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text)
        throw PlaytestError("cannot read " + file.string());
    Json save = Json::Parse(*text);
    Json* timers = save.Find("timers");
    if (!timers)
        throw PlaytestError(file.string() + " has no time stamps");
    // Worked out before the loop, which moves `savedAt` too. If that were 1'700'000'000 and `now`
    // 1'800'360'000, the shift would be 100'359'995: `savedAt` lands five seconds before `now`,
    // and a stamp 1000 seconds older than it stays 1000 seconds older.
    const int64_t shift = static_cast<int64_t>(now - AWAY) - (*timers)["savedAt"].AsInt64();
    // Stamps of zero or less are left alone; shifted, they would turn into real moments.
    for (auto& [name, stamp] : timers->members())
        if (stamp.AsInt64() > 0)
            stamp = stamp.AsInt64() + shift;
    return save.Dump();
}

EveryFeatureSave PlayEveryFeature() {
    std::ostringstream output;
    Playtest game(
        {.now = INSIDE_AN_EVENT, .beforeStart = [] { StoredSave::Write(LateSaveMadeBefore(INSIDE_AN_EVENT)); }},
        output);
    game.Wait(3);
    FeaturePlayer player(game, output);
    player.CloseDialogs();
    player.PlayTheMainGame();
    player.PlayTheEvent();

    // The save is acknowledged through the callback, so storage is read only after the wait;
    // before it, the records could still lack the last steps.
    bool committed = false;
    SessionManager::instance().SaveUserImmediately([&] { committed = true; });
    if (!game.WaitUntil([&] { return committed; }))
        throw PlaytestError("the late save was not written");
    const std::string event = UserEventManager::instance().GetEligibleScheduleName();
    // Taken from the game's clock, not the machine's, because OptionsFor starts the later boards
    // relative to it.
    EveryFeatureSave save{.savedAt = game.clock().UnixTime()};
    for (const std::string& key :
         {std::string(SessionManager::USER_KEY), event, std::string(InboxManager::ADMIN_INBOX_KEY)})
        if (!key.empty())
            save.records[key] = StoredSave::Read(key);
    // An empty text never reaches the parser. Looking up an unknown key adds an empty record, but
    // without a festival's name its features are missing too, and the throw below discards the
    // save.
    const auto parsed = [&](const std::string& key) {
        const std::string& text = save.records[key];
        return text.empty() ? Json() : Json::Parse(text);
    };
    const std::vector<std::string> missing =
        FeaturesMissing(parsed(SessionManager::USER_KEY), parsed(event), parsed(InboxManager::ADMIN_INBOX_KEY));
    if (!missing.empty())
        throw PlaytestError(fmt::format("the late save holds nothing of {}", fmt::join(missing, ", ")));
    if (!game.errors().empty())
        throw PlaytestError("the late save's features logged errors: " + game.errors().front());
    game.Quit();
    return save;
}

// Played once, on the first call. If playing throws, the static stays uninitialised and the next
// call plays again. The reference holds until the process ends.
const EveryFeatureSave& EveryFeature() {
    static const EveryFeatureSave save = PlayEveryFeature();
    return save;
}

Playtest::Options OptionsFor(const std::filesystem::path& dataFolder, std::optional<double> resumeAt) {
    Playtest::Options options{.game = {.dataFolder = dataFolder}};
    // Returns before EveryFeature is called, so a resumed board neither plays the features nor
    // overwrites its folder's records.
    if (resumeAt) {
        options.now = *resumeAt;
        return options;
    }
    const EveryFeatureSave& save = EveryFeature();
    options.now = save.savedAt + AWAY;
    // Runs after this function has returned; the capture stays valid because it refers to the
    // static in EveryFeature.
    options.beforeStart = [&save] {
        for (const auto& [key, text] : save.records)
            StoredSave::Write(text, key);
    };
    return options;
}

} // namespace

// The stream is declared before the game in the class, so it exists when the game receives it.
// OptionsFor finishes first, so the game that played the features is gone before this one starts.
FullBoard::FullBoard(const std::filesystem::path& dataFolder, std::optional<double> resumeAt)
    : m_game(OptionsFor(dataFolder, resumeAt), m_output) {
    if (!m_game.errors().empty())
        throw PlaytestError("the late save logged an error: " + m_game.errors().front());
    if (InvestmentManager::instance().GetAutomatingInvestmentsCount(InvestmentType::Generator) != GENERATORS)
        throw PlaytestError("the late save did not give a full board");
}

bool FullBoard::Switch(GameMode mode) {
    GameManager& manager = GameManager::instance();
    const std::string event = UserEventManager::instance().GetEligibleScheduleName();
    // Refused before any routine is started, so the board stays in the mode it had.
    if (mode == GameMode::UserEvent && (event.empty() || !UserEventManager::instance().CanActivateEvent(event)))
        return false;
    const RoutineHandle run = manager.StartRoutine(mode == GameMode::UserEvent ? manager.SwitchModeToUserEvent(event)
                                                                               : manager.SwitchModeToDefault());
    // The routine's end alone is not enough: the game must also be ready, and the mode is compared
    // last because a routine can end without having reached it.
    return m_game.WaitUntil([&] { return !run.running() && GameManager::IsReady(); }) &&
           GameManager::CurrentMode() == mode;
}

// Ten seconds of play pass. The first five let greetings open, as closing earlier would miss later
// ones; the closing Draw leaves a complete picture for DrawChanges to build on.
void FullBoard::Settle() {
    m_game.Wait(5);
    ViewManager::instance().CloseAllDialogs();
    m_game.Wait(5);
    Draw();
}

void FullBoard::Draw() {
    Renderer::Current().Draw(m_screen);
}

double FullBoard::DrawChanges() {
    double area = 0;
    // Areas are added up as doubles: one rectangle of 54×96 is 5184 of 518'400 pixels, a share of
    // 0.01. No rectangles give 0, and overlapping ones would count twice.
    for (const Rect& rect : Renderer::Current().DrawChanges(m_screen))
        area += double(rect.width) * rect.height;
    return area / (double(m_screen.width()) * m_screen.height());
}
