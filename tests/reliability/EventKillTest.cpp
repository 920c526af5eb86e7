// The process dies by SIGKILL while the player goes into the running festival and back, and just after a grant of
// the festival's own: a craft in the workshop, a golem set to work, the pass bought in the festival's shop. Whatever
// the next launch finds, each craft comes with what it granted, once; the pass comes with its price, which the main
// save holds; nothing that was acknowledged as saved is lost; and the festival's save and the main save each hold their
// own and nothing of the other's.
#include "content/text/LocalizationManager.h"
#include "events/UserEventManager.h"
#include "events/crafting/CraftingManager.h"
#include "events/pass/EventPassManager.h"
#include "events/pass/EventPassReward.h"
#include "production/investments/InvestmentManager.h"
#include "reliability/PlayTest.h"
#include "reliability/Victim.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"

namespace {

/// A recipe of the workshop that costs a point and makes a trinket, a resource of the festival that nothing else
/// grants.
const std::string RECIPE = "Trinkets";
const std::string TRINKET = "Trinket";
/// The flag of the festival's save that its pass sets.
const std::string PASS = "EventPass";
/// Each save numbers its saves in a counter of its own, and the festival's save counts its golems.
const std::string MAIN_SERIAL = "mainSerial";
const std::string EVENT_SERIAL = "eventSerial";
const std::string GOLEMS = "golemsStarted";
/// What the pass costs in the festival's shop: a resource of the main game that nothing else grants or takes. Each
/// player is given one, and the main save counts it given.
const std::string VOUCHER = "Voucher";
const std::string VOUCHERS_GIVEN = "vouchersGiven";

/// Turns between two switches of the mode, two crafts and two golems; and from which turn on the pass is bought. The
/// golems, whose perk comes back after hours, are set to work only where they are the moment.
constexpr int SWITCH_TURNS = 60;
constexpr int CRAFT_TURNS = 7;
constexpr int GOLEM_TURNS = 25;
constexpr int PASS_TURN = 45;
/// Of the victim's turns, for it to get to its moment: far more than the slowest kind takes.
constexpr long MOST_TURNS = 3000;

/// Each player begins with the pass, which the golems need.
enum class Moment { Pass, Enter, Leave, Craft, Golem, Count };

/// What the victim has got to.
struct Report : VictimProgress {
    /// What the last acknowledged save held when it began; the festival's part of it only where it was written.
    std::atomic<int> mainSerial = 0;
    std::atomic<int> eventSerial = 0;
    std::atomic<int> crafts = 0;
    std::atomic<int> golems = 0;
    std::atomic<bool> pass = false;
    /// The pass came once as a delivery outside the festival, which costs no voucher.
    std::atomic<bool> passDelivered = false;
    /// The crafts that were made at all: none may be granted twice.
    std::atomic<int> craftsMade = 0;
};

/// A save as it lies in storage.
struct Stored {
    Json save;

    explicit Stored(const std::string& key) {
        const std::string text = StoredSave::Read(key);
        save = text.empty() ? Json::MakeObject({}) : Json::Parse(text);
    }
    int Counter(const std::string& key) const { return save["counters"][key].IntOr(0); }
    double Resource(const std::string& key) const { return save["resources"][key].DoubleOr(0); }
    bool Flag(const std::string& key) const { return save["flags"][key].BoolOr(false); }
    bool HasCounter(const std::string& key) const { return save["counters"].Find(key) != nullptr; }
};

class EventKillTest : public PlayTest {
protected:
    EventKillTest() {
        options.now = INSIDE_A_FESTIVAL;
        OfferTheEventsAsShipped();
        const auto shipped = [](const std::string& name) {
            return Json::Parse(ReadWholeFile(ProgramFolder() / ("assets/data/config/" + name + ".json")).value());
        };
        const std::string resources = "user_events/LanternfestResources";
        Json stock = shipped(resources);
        stock.Find("resources")->Add(Json::Parse(R"({"name": "Trinket", "tags": ["Event"]})"));
        SetConfig(resources, stock.Dump());
        files[LocalizationManager::TABLE_FILE] =
            ReadWholeFile(ProgramFolder() / "assets" / LocalizationManager::TABLE_FILE).value() +
            "ResourceName_Trinket,Trinkets,Schmuckstücke,小饰品\nResourceName_Voucher,Voucher,Gutschein,兑换券\n";
        const std::string crafting = "user_events/LanternfestCrafting";
        Json workshop = shipped(crafting);
        workshop.Find("recipes")->Add(Json::Parse(R"({"name": "Trinkets", "recipeType": "Resource",
            "maxTiers": 1000000, "costs": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1}],
            "rewards": [{"$type": "ResourceReward", "resourceName": "Trinket", "amount": 1}]})"));
        SetConfig(crafting, workshop.Dump());
        Json main = shipped("ResourcesConfig");
        main.Find("resources")->Add(Json::Parse(R"({"name": "Voucher", "gameMode": "Default"})"));
        SetConfig("ResourcesConfig", main.Dump());
        Json passes = shipped("shop_categories/EventPass");
        for (Json& item : passes.Find("shopItemsConfig")->Find("items")->items())
            if (item["name"].StringOr() == PASS) {
                item.Set("resourceCostName", VOUCHER);
                item.Set("resourceCostAmount", 1);
            }
        SetConfig("shop_categories/EventPass", passes.Dump());
    }

    static bool InEvent() { return GameManager::CurrentMode() == GameMode::UserEvent; }

    /// Plays in the festival and out of it, until it is killed. An error ends it. At the moment of the pass it buys the
    /// pass, outside the festival or, the `second` time, inside it; at the golem's, it is killed just after the start
    /// of a golem or, the `second` time, just after the start was acknowledged as saved.
    void BeVictim(Moment moment, bool second) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch();
            UserManager& users = UserManager::instance();
            if (users.GetCounter(VOUCHERS_GIVEN, GameMode::Default) == 0) {
                ResourceManager::instance().ModifyResourceAmount(VOUCHER, 1, false, GameMode::Default);
                users.IncrementCounter(VOUCHERS_GIVEN, GameMode::Default);
            }
            m_crafts =
                UserManager::instance().GetCounter(CraftingManager::GetCraftingCounterKey(RECIPE), GameMode::UserEvent);
            std::optional<Autoplayer> player(std::in_place, game());
            for (int turn = 1; log.errors.empty(); ++turn) {
                bool reached = false;
                if (turn % SWITCH_TURNS == 0 && settled()) {
                    const bool entering = !InEvent();
                    // Killed somewhere in the switch, or just after it.
                    report->atMoment = report->atMoment || moment == (entering ? Moment::Enter : Moment::Leave);
                    player.reset();
                    if (!(entering ? EnterTheFestival() : LeaveTheFestival()))
                        throw PlaytestError("the festival cannot be entered or left");
                    player.emplace(game());
                }
                if (turn % CRAFT_TURNS == 0 && settled() && InEvent() && Craft()) {
                    ++m_crafts;
                    ++report->craftsMade;
                    reached = moment == Moment::Craft;
                }
                if (moment == Moment::Golem && turn % GOLEM_TURNS == 0 && settled() && InEvent() && StartGolem()) {
                    m_golem = UserManager::instance().IncrementCounter(GOLEMS, GameMode::UserEvent);
                    reached = !second;
                }
                reached = reached || (m_golem > 0 && report->golems >= m_golem);
                // A pass that a kill took before it was saved is bought again.
                if (settled() && !m_passBought &&
                    (moment == Moment::Pass ? turn >= PASS_TURN && InEvent() == second
                                            : InEvent() && !EventPassManager::instance().IsEnabled())) {
                    // Bought in the festival's shop; outside, delivered as a purchase delivers it there.
                    if (InEvent())
                        BuyThePass();
                    else {
                        report->passDelivered = true;
                        EventPassReward pass;
                        pass.name = PASS;
                        pass.Apply();
                    }
                    m_passBought = true;
                    reached = moment == Moment::Pass;
                }
                if (settled())
                    SaveNextSerial();
                try {
                    player->TakeTurn();
                } catch (const PlaytestError&) {
                    // Nothing left to do on the festival's board: the player waits there a while.
                    if (!InEvent())
                        throw;
                    player.reset();
                    game().Wait(60);
                    player.emplace(game());
                }
                report->now = game().clock().UnixTime();
                report->turns = turn;
                report->gaveUp = report->gaveUp || turn > MOST_TURNS;
                report->atMoment = report->atMoment || reached || report->gaveUp;
            }
        });
    }

    static bool Craft() {
        CraftingManager& crafting = CraftingManager::instance();
        return crafting.IsEnabled() && crafting.CraftRecipe(crafting.GetCraftingRecipeConfig(RECIPE), 1) == 1;
    }

    static void BuyThePass() {
        ShopManager& shop = ShopManager::instance();
        const auto pass = shop.GetShopItemConfig(PASS);
        if (!pass || !shop.CanPurchaseShopItem(pass))
            throw PlaytestError("the pass cannot be bought in the festival's shop");
        shop.PurchaseNoConfirmation(pass);
        if (!EventPassManager::instance().IsEnabled())
            throw PlaytestError("the pass bought in the festival's shop is not on");
    }

    static bool StartGolem() {
        EventPassManager& pass = EventPassManager::instance();
        if (!pass.IsEnabled())
            return false;
        for (const std::string& investment : InvestmentManager::instance().GetActiveInvestmentNames())
            if (!pass.IsInvestmentAutomatedByPerk(investment) && pass.StartAutomation(investment))
                return true;
        return false;
    }

    void SaveNextSerial() {
        SessionManager& session = SessionManager::instance();
        if (session.isSaveQueued() || session.savingUser())
            return;
        UserManager& users = UserManager::instance();
        const bool inEvent = InEvent();
        const int mainSerial = users.IncrementCounter(MAIN_SERIAL, GameMode::Default);
        const int eventSerial = inEvent ? users.IncrementCounter(EVENT_SERIAL, GameMode::UserEvent) : 0;
        const int golems = inEvent ? users.GetCounter(GOLEMS, GameMode::UserEvent) : 0;
        session.SaveUser([this, inEvent, mainSerial, eventSerial, golems, crafts = m_crafts, pass = m_passBought] {
            report->mainSerial = mainSerial;
            report->pass = report->pass || pass;
            if (!inEvent)
                return;
            report->eventSerial = eventSerial;
            report->crafts = crafts;
            report->golems = golems;
        });
    }

    /// False when the victim ended in any other way.
    bool PlayAndKill(Moment moment, bool second) {
        const bool killed = ::PlayAndKill(*report, [&] { BeVictim(moment, second); }, m_random, 150'000);
        options.now = std::max<double>(options.now, report->now);
        return killed;
    }

    void StartAnotherPlayer() {
        std::filesystem::remove_all(options.game.dataFolder);
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        report->mainSerial = report->eventSerial = report->crafts = report->golems = report->craftsMade = 0;
        report->pass = report->passDelivered = false;
        ++options.seed;
    }

    SharedReport<Report> report;

private:
    Random m_random{23};
    /// Crafted, counting those that the festival's save held at the launch.
    int m_crafts = 0;
    bool m_passBought = false;
    /// The number of the golem that this victim set to work.
    int m_golem = 0;
};

TEST_F(EventKillTest, EachGrantOfTheFestivalComesOnceAndNeitherSaveLosesOrTakesTheOthers) {
    StartAnotherPlayer();
    std::array<int, 4> highest{};
    bool paid = false;
    for (int round = 0; round < (IsLongRun() ? 60 : 2 * int(Moment::Count)); ++round) {
        SCOPED_TRACE(round);
        const auto moment = Moment(round % int(Moment::Count));
        ASSERT_TRUE(PlayAndKill(moment, round / int(Moment::Count) % 2 == 1))
            << "the victim ended or hung before moment " << int(moment);
        ASSERT_FALSE(report->gaveUp) << "the victim never got to moment " << int(moment);
        options.saveFile.clear();

        Launch();
        ASSERT_TRUE(GameManager::IsReady());
        const std::string event = UserEventManager::instance().GetEligibleScheduleName();
        ASSERT_FALSE(event.empty()) << "the festival is over";
        const Stored main("user");
        const Stored festival(event);
        EXPECT_GE(main.Counter(MAIN_SERIAL), report->mainSerial);
        EXPECT_GE(festival.Counter(EVENT_SERIAL), report->eventSerial);
        // Each save holds its own only.
        EXPECT_FALSE(main.HasCounter(EVENT_SERIAL));
        EXPECT_FALSE(festival.HasCounter(MAIN_SERIAL));
        EXPECT_EQ(main.Resource(TRINKET), 0) << "a craft of the festival reached the main save";
        EXPECT_FALSE(main.HasCounter(GOLEMS));
        // A craft, its count and what it granted are stored together or not at all.
        const int crafts = festival.Counter(CraftingManager::GetCraftingCounterKey(RECIPE));
        EXPECT_EQ(festival.Resource(TRINKET), crafts);
        EXPECT_GE(crafts, report->crafts);
        EXPECT_LE(crafts, report->craftsMade);
        EXPECT_GE(festival.Counter(GOLEMS), report->golems);
        // A pass that was saved is kept: in the festival's save, or in the main save until the festival is entered.
        if (report->pass)
            EXPECT_TRUE(festival.Flag(PASS) || main.Flag(std::string(EventPassManager::WAITING_FLAG_PREFIX) + PASS));
        // The pass and its price are stored together: a voucher spent, in the main save, has bought the pass in the
        // festival's save, and a pass that was not delivered was paid for.
        const double spent = main.Counter(VOUCHERS_GIVEN) - main.Resource(VOUCHER);
        EXPECT_TRUE(spent == 0 || spent == 1) << spent << " vouchers spent";
        if (spent > 0)
            EXPECT_TRUE(festival.Flag(PASS)) << "a voucher was spent on a pass that was lost";
        if (festival.Flag(PASS) && !report->passDelivered)
            EXPECT_EQ(spent, 1) << "the pass was not paid for";
        paid = paid || spent == 1;
        highest = {std::max<int>(highest[0], report->eventSerial), std::max<int>(highest[1], report->crafts),
                   std::max<int>(highest[2], report->golems), std::max<int>(highest[3], report->pass)};
        Kill();
        // The pass is bought once: a new player takes over the late town.
        if (moment == Moment::Golem)
            StartAnotherPlayer();
        if (HasFailure())
            break;
    }
    EXPECT_GT(highest[0], 0) << "no save of the festival was ever acknowledged";
    EXPECT_GT(highest[1], 0) << "no craft was ever saved";
    EXPECT_GT(highest[2], 0) << "no golem was ever saved";
    EXPECT_GT(highest[3], 0) << "no pass was ever saved";
    EXPECT_TRUE(paid) << "no pass bought in the festival's shop was ever saved";
}

} // namespace
