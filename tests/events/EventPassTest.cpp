/*
 * Plays a small town as if it were a live event and checks how its pass hands out, refills, spends
 * and expires perks. The fixture points the game mode record at a pass file and lets the event's
 * save be the town's own; Initialize and Reset then load the pass, and the flag "Pass" decides
 * whether it is on. Tests move the server clock and let the checks run, by hand or by frames,
 * since expired perks go only at a check. The later tests follow perks into buildings, workers,
 * offline production and shop cells.
 */
#include "events/UserEventManager.h"
#include "events/pass/ChestPerk.h"
#include "events/pass/EventPassManager.h"
#include "events/pass/GachaPerk.h"
#include "framework/config/JsonUtil.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "production/TownTest.h"
#include "production/boosts/AbilityManager.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/ResourceReward.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopItemKinds.h"
#include "shop/views/ShopItemCell.h"
#include "state/prerequisites/IPrerequisite.h"
#include "state/user/EventSaves.h"
#include "state/user/UserManager.h"

using testing::ElementsAre;

namespace {

constexpr const char* GOLEMS = "AutomationPerk";
constexpr const char* CHESTS = "ChestPerk";

/// Golems earned every 10 minutes up to three, each working for an hour; two crates' worth of chests for an hour; a
/// free pull and a marker that last. All of it once the save's flag "Pass" is set.
constexpr const char* PASS = R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "Pass", "value": true}], "perks": [
    {"perkId": "AutomationPerk", "cooldownTime": 600, "isStackeable": 3, "initialStacks": 1, "automationTime": 3600},
    {"perkId": "ChestPerk", "cooldownTime": 3600, "initialStacks": 2},
    {"perkId": "GachaPerk", "isPermanent": true, "initialStacks": 1},
    {"perkId": "MilestonePerk", "isPermanent": true}]})";

} // namespace

/// The small town played as a live event's: its save stands for the event's, and the event's template names the pass.
class EventPassTest : public TownTest {
protected:
    EventPassTest() {
        SetConfig("user_events/Pass", PASS);
        // The town's one level, numbered as a level is numbered; each building is automated by Ann at level 2.
        std::string entries;
        for (const char* name : {"Shop", "Cart", "Farm", "Mine"})
            entries +=
                fmt::format(R"({}{{"name": "{}", "automation": {{"unlockCost": 2500, "workerLevels": {{"Ann": 2}}}}}})",
                            entries.empty() ? "" : ",", name);
        SetConfig("prestige/Levels",
                  R"([{"name": "One", "prestige": 1, "maxWorkerLevel": 2, "investments": [)" + entries + "]}]");
    }
    // The mode record and the event saves are reached through static current() calls, not held by
    // the fixture, so they are put back here to keep one test's event out of the next.
    ~EventPassTest() override {
        GameModeRecord& record = GameModeRecord::current();
        record.ClearEvents();
        EventSaves::current() = {};
        record.gameMode = GameMode::Default;
    }

    /// Starts the town on the save, then switches into the event, whose pass is on unless `withPass` is false.
    void StartInEvent(const std::string& save = "{}", bool withPass = true, const std::string& passFile = "Pass") {
        // The flag is set between loading the save and switching, so Initialize and Reset already
        // see whether the pass is on.
        Start(save);
        UserManager::instance().SetFlag("Pass", withPass);
        SwitchInto(passFile);
    }

    void SwitchInto(const std::string& passFile) {
        // The live events' manager keeps the record while it lives: it comes first, and the event's save is the town's.
        UserEventManager::instance();
        GameModeRecord& record = GameModeRecord::current();
        record.gameMode = GameMode::UserEvent;
        record.hasActivatedEvent = true;
        record.activatedScheduleName = "001;fair_event";
        record.activatedConfigFileNames = {{"eventPass", passFile}};
        // The user is looked up at each call, so a flag or worker changed in the town's save is at
        // once changed in the event's.
        EventSaves::current().activatedEventUserModel = [] {
            return UserManager::instance().GetUser(GameMode::Default);
        };
        ASSERT_TRUE(Finish(pass().Initialize()));
        ASSERT_TRUE(Finish(pass().Reset()));
    }

    /// Moves the server's clock to so many seconds after the start, and runs a frame and then the pass's checks.
    void At(int seconds) {
        TimeManager::instance().SetServerTime(START_TIME + seconds);
        Step();
        pass().Tick();
        golems().RemoveExpiredPerks();
    }

    static EventPassManager& pass() { return EventPassManager::instance(); }
    // Dereferences without a check: call it only once the pass has made its automation behaviour.
    static AutomationPerk& golems() { return *pass().GetAutomationPerk(); }
    // Gives a copy, so ask again after each change; writing to it changes nothing. A perk that is
    // not in the save reads as a default PerkModel, so use PerkIsActive where absence matters.
    static PerkModel Perk(const std::string& name) {
        const auto model = pass().FindPerk(name);
        return model ? *model : PerkModel{};
    }
    // Gives -1 for a worker that does not exist, which keeps it apart from a real level.
    static int Worker(const std::string& name) {
        const auto worker = WorkerManager::instance().GetWorker(name);
        return worker ? worker->level : -1;
    }
};

TEST_F(EventPassTest, GolemsRefillToTheMostWithTimeAndAStackUsedRestartsTheWait) {
    StartInEvent();
    ASSERT_TRUE(pass().IsEnabled());
    EXPECT_EQ(Perk(GOLEMS).stacks, 1);
    std::vector<int> seen;
    golems().Listen(golems().PerkStackEvent,
                    [&](const std::shared_ptr<PerkModel>& model) { seen.push_back(model->stacks); });

    // Two whole periods and a part: two golems, and the part is lost. The tick comes by itself within a second.
    TimeManager::instance().SetServerTime(START_TIME + 1250);
    RunFor(1.05);
    EXPECT_EQ(Perk(GOLEMS).stacks, 3);
    // The stamp is the time of the refill, not 1200, the end of the second period: the 50 seconds
    // left over are dropped.
    EXPECT_NEAR(Perk(GOLEMS).timeStamp, START_TIME + 1251, 1);
    // Two golems came in one refill, and the listener heard once, with the final count.
    EXPECT_THAT(seen, ElementsAre(3)) << "the views hear of it after the count has changed";
    const int full = Perk(GOLEMS).timeStamp;
    At(3000);
    EXPECT_EQ(Perk(GOLEMS).timeStamp, full) << "at the most the wait does not run";

    pass().ConsumePerk(GOLEMS);
    EXPECT_EQ(Perk(GOLEMS).stacks, 2);
    // The stamp was about 1750 seconds old, yet the wait is a full 600: using a golem at the
    // maximum starts the period anew at 3000, so the next one comes at 3600 and not at 3599.
    EXPECT_EQ(pass().GetPerkCooldownRemaining(GOLEMS), 600);
    At(3599);
    EXPECT_EQ(Perk(GOLEMS).stacks, 2);
    At(3600);
    EXPECT_EQ(Perk(GOLEMS).stacks, 3);
    At(3700);
    // The remaining time still counts down when the golems are full: 100 seconds after the refill
    // at 3600, 500 are left.
    EXPECT_EQ(pass().GetPerkCooldownRemaining(GOLEMS), 500);
    EXPECT_EQ(pass().GetPerkCooldownRemaining("Unknown"), -1);
}

TEST_F(EventPassTest, ATimedPerkExpiresAfterItsCooldownAndComesBackNewWhenActivatedAgain) {
    StartInEvent();
    ASSERT_EQ(Perk(CHESTS).stacks, 2);
    pass().ConsumePerk(CHESTS);
    At(3599);
    EXPECT_TRUE(pass().PerkIsActive(CHESTS));
    // Only the clock moves here, no check runs, so the expired perk is still there and reports
    // 3600 - 3700 = -100.
    TimeManager::instance().SetServerTime(START_TIME + 3700);
    EXPECT_EQ(pass().GetPerkCooldownRemaining(CHESTS), -100) << "not clamped";
    At(3700);
    EXPECT_FALSE(pass().PerkIsActive(CHESTS));
    EXPECT_TRUE(pass().PerkIsActive("GachaPerk")) << "a permanent perk stays";

    EXPECT_TRUE(pass().ActivatePerk(CHESTS));
    // One stack had been used before the perk expired, so 2 shows a new perk with its initial
    // stacks, not the old one revived.
    EXPECT_EQ(Perk(CHESTS).stacks, 2);
    EXPECT_EQ(Perk(CHESTS).timeStamp, START_TIME + 3700);
    EXPECT_FALSE(pass().ActivatePerk("Unknown"));
}

TEST_F(EventPassTest, WithoutItsFlagThePassIsOffAndOutsideAnEventTooThoughLoaded) {
    StartInEvent("{}", false);
    EXPECT_FALSE(pass().IsEnabled());
    EXPECT_FALSE(pass().ActivatePerk(GOLEMS));
    EXPECT_FALSE(pass().StartAutomation("Farm"));
    EXPECT_EQ(pass().GetEventPassModel()->size(), 0u);

    UserManager::instance().SetFlag("Pass", true);
    // Setting the flag alone does not hand out the perks; this call announces the pass, and the
    // frame after it lets the waiting behaviour add its first golem.
    pass().EventPassEnable();
    Step();
    EXPECT_TRUE(pass().IsEnabled());
    EXPECT_EQ(Perk(GOLEMS).stacks, 1) << "the golems' behaviour waited for the pass";
    ASSERT_NE(pass().GetAutomationPerk(), nullptr);

    // Only the mode changes. The pass stays loaded, but outside an event it must give out neither
    // its state nor its behaviours.
    GameModeRecord::current().gameMode = GameMode::Default;
    EXPECT_FALSE(pass().IsEnabled());
    EXPECT_EQ(pass().GetPerkBehaviour(GOLEMS), nullptr);
}

TEST_F(EventPassTest, AGolemAutomatesABuildingForItsTimeAndThenUndoesWhatItWasGivenAndWhatWasBought) {
    StartInEvent(R"({"investments": {"Farm": {"level": 3}}, "workers": {"Ann": {"level": 1}}})");
    Give(100);
    // Taken before the golem starts, to show at the end that the worker's raised level leaves no
    // trace in the speed.
    const double speed = investments().GetInvestmentCurrentProductionSpeed("Farm");
    std::vector<std::string> heard;
    // Both events write to one list, so a single "Farm" means started and a second one means
    // expired as well.
    for (auto* event : {&golems().AutomationStartEvent, &golems().AutomationExpiredEvent})
        golems().Listen(*event, [&](const auto&, const std::string& name) { heard.push_back(name); });

    ASSERT_TRUE(pass().StartAutomation("Farm"));
    EXPECT_EQ(Perk(GOLEMS).stacks, 0);
    EXPECT_TRUE(investments().IsAutomationUnlocked("Farm"));
    EXPECT_EQ(Worker("Ann"), 2) << "raised to what the automation asks";
    EXPECT_TRUE(pass().IsWorkerBlockedForGolem("Ann"));
    // The unlock cost of 2500 is far above the 100 the player has, so the automation can only
    // start if the price is granted first; the two cancel out.
    EXPECT_EQ(Amount(), 100) << "its price was given and then paid";
    EXPECT_THAT(heard, ElementsAre("Farm"));

    // A condition on the building's automation counts the golem's as well as its own.
    investments().GetInvestment("Farm")->automated = false;
    const auto automated = JsonUtil::DeserializeObject<IPrerequisite>(
        R"({"$type": "InvestmentAutomationPrerequisite", "name": "Farm", "automated": true})");
    // The building's own flag has just been cleared, so only the golem can make this true.
    EXPECT_TRUE(automated->Check());

    // Raises the farm from 3 to 5. The golem's end must take it back to 3 and still leave the
    // storage alone.
    ASSERT_TRUE(investments().PurchaseInvestment("Farm", 2));
    investments().GetInvestment("Farm")->storage = 500;
    At(3599);
    EXPECT_EQ(pass().GetAutomationTimeLeft("Farm"), 1);
    EXPECT_EQ(golems().GetRemainingTime("Farm"), 1);
    // Sets the clock without a check, to show the moment between running out and being removed: no
    // time is left, but the automation still stands. The pass's own tick then ends it.
    TimeManager::instance().SetServerTime(START_TIME + 3600);
    EXPECT_EQ(pass().GetAutomationTimeLeft("Farm"), 0);
    EXPECT_TRUE(pass().HasAutomationPerk("Farm")) << "until the next check";
    RunFor(1.05);

    EXPECT_FALSE(pass().HasAutomationPerk("Farm"));
    EXPECT_FALSE(investments().IsAutomationUnlocked("Farm"));
    EXPECT_FALSE(automated->Check());
    EXPECT_EQ(investments().GetInvestment("Farm")->level, 3) << "the levels bought while it worked are undone";
    EXPECT_EQ(investments().GetInvestment("Farm")->storage, 500) << "what it made stays";
    EXPECT_EQ(Worker("Ann"), 1);
    EXPECT_EQ(investments().GetInvestmentCurrentProductionSpeed("Farm"), speed);
    EXPECT_FALSE(pass().IsWorkerBlockedForGolem("Ann"));
    EXPECT_THAT(heard, ElementsAre("Farm", "Farm"));
}

/// What the player did to the worker while the golem worked, and the level it has at the end (-1: gone).
struct WorkerAtTheEnd {
    const char* workers;
    std::function<void(WorkerModel&)> meanwhile;
    int level;
};

class GolemWorkerTest : public EventPassTest, public testing::WithParamInterface<WorkerAtTheEnd> {};

TEST_P(GolemWorkerTest, AtTheGolemsEndAWorkerKeepsWhatThePlayerGaveItAndOneMadeForItGoes) {
    const auto& [workers, meanwhile, level] = GetParam();
    StartInEvent(fmt::format(R"({{"investments": {{"Farm": {{"level": 1}}}}, "workers": {}}})", workers));
    ASSERT_TRUE(pass().StartAutomation("Farm"));
    // This must follow the start: where the save has no Ann, the golem's automation is what
    // creates her, and the pointer is used unchecked.
    meanwhile(*WorkerManager::instance().GetWorker("Ann"));
    At(3600);
    EXPECT_EQ(Worker("Ann"), level);
}

// The golem lifts Ann to 2. Raised to 3 by the player, she stays at 3; given cards, she keeps 2
// instead of falling to 1. An Ann made for the golem goes at its end, unless she has received a
// card, and then she stays at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GolemWorkerTest,
    testing::Values(WorkerAtTheEnd{R"({"Ann": {"level": 1}})", [](WorkerModel& ann) { ann.level = 3; }, 3},
                    WorkerAtTheEnd{R"({"Ann": {"level": 1}})", [](WorkerModel& ann) { ann.cards = 4; }, 2},
                    WorkerAtTheEnd{"{}", [](WorkerModel&) {}, -1},
                    WorkerAtTheEnd{"{}", [](WorkerModel& ann) { ann.cards = 1; }, 2}));

TEST_F(EventPassTest, AGolemIsSpentOnlyWhenItsAutomationHasStarted) {
    StartInEvent(R"({"investments": {"Farm": {"level": 1}, "Mine": {"level": 1}}})");
    // One period adds a golem to the initial one. With two in hand, a refusal below cannot be put
    // down to having none left.
    At(600);
    ASSERT_EQ(Perk(GOLEMS).stacks, 2);
    // The cart is permanent, the pond is on no level of the town, and nobody has heard of the rest.
    for (const char* name : {"Cart", "Pond", "Nowhere"})
        EXPECT_FALSE(pass().StartAutomation(name)) << name;
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("can't automate Pond doesn't exist"));
    EXPECT_EQ(Perk(GOLEMS).stacks, 2);

    ASSERT_TRUE(pass().StartAutomation("Farm"));
    // The refusal must come before a golem is taken, so the count stays at 1 and is still enough
    // for the mine.
    EXPECT_FALSE(pass().StartAutomation("Farm")) << "a golem is at work there already";
    EXPECT_EQ(Perk(GOLEMS).stacks, 1);
    ASSERT_TRUE(pass().StartAutomation("Mine"));
    EXPECT_FALSE(pass().StartAutomation("Well")) << "no golem is left";
    EXPECT_EQ(Perk(GOLEMS).stacks, 0);
    EXPECT_FALSE(golems().HasAutomationPerk("Well"));
}

TEST_F(EventPassTest, AnAbsenceInChunksCreditsTheGolemsTimeOnce) {
    SetConfig("AbilitiesConfig", R"({"abilities": [{"name": "Rush"}]})");
    StartInEvent(
        fmt::format(R"({{"timers": {{"lastIdle": {}}}, "investments": {{"Farm": {{"level": 1}}}}}})", START_TIME));
    ASSERT_TRUE(pass().StartAutomation("Farm"));
    ASSERT_TRUE(AbilityManager::instance().ActivateAbility("Rush", 1800));
    // Lets a frame run before the storage is read, so that "before" already includes what that
    // frame produces.
    Step();
    const double before = investments().GetInvestmentStorage("Farm");

    // The rush ends half an hour in, which cuts the two hours into two chunks; the golem has an hour of them. With Ann
    // at level 2 the farm makes 40 a second.
    log.infos.clear();
    Away(7200);
    // The first chunk uses 1800 of the golem's 3600 seconds, so the second, 5400 long, may credit
    // only the other 1800. That makes 144000; crediting both chunks in full would give 288000. The
    // tolerance is one second's production.
    EXPECT_NEAR(investments().GetInvestmentStorage("Farm") - before, 40 * 3600, 40);
    EXPECT_THAT(log.infos, testing::IsSupersetOf({"Event pass - Offline duration: 1800 seconds",
                                                  "Event pass - Adjusted offline duration for Farm: 1800 seconds",
                                                  "Event pass - Offline duration: 5400 seconds",
                                                  "Event pass - Adjusted offline duration for Farm: 1800 seconds"}));
}

TEST_F(EventPassTest, APerkBehaviourLeavesTheRegistryWhenDestroyedInAnyMode) {
    StartInEvent();
    const size_t registered = pass().perksBehaviours().size();
    for (const GameMode mode : {GameMode::UserEvent, GameMode::Default}) {
        // The behaviour is added in event mode in both rounds; only its destruction happens in the
        // mode under test. Cleaning up through a lookup that answers only inside an event would
        // leave a dangling entry in the second round.
        GameModeRecord::current().gameMode = GameMode::UserEvent;
        auto& gacha = Spawn<GachaPerk>();
        pass().AddPerkBehaviour(gacha);
        ASSERT_EQ(pass().perksBehaviours().size(), registered + 1);
        GameModeRecord::current().gameMode = mode;
        gacha.node().Destroy();
        // The registry is read only after a frame, which gives the destruction time to take
        // effect.
        Step();
        EXPECT_EQ(pass().perksBehaviours().size(), registered) << EnumName(mode);
    }
}

TEST_F(EventPassTest, EachEntryIntoAnEventTakesThatEventsPass) {
    SetConfig("user_events/Other", R"({"perks": [{"perkId": "ChestPerk", "isPermanent": true, "initialStacks": 5}]})");
    StartInEvent();
    EXPECT_TRUE(pass().PerkExists(GOLEMS));

    pass().ClearEventPass();
    SwitchInto("Other");
    EXPECT_FALSE(pass().PerkExists(GOLEMS));
    // The first pass gave 2 chests, so 5 can come only from the new file and not from a leftover
    // record.
    EXPECT_EQ(Perk(CHESTS).stacks, 5);

    SetConfig("user_events/Pass", R"({"perks": []})");
    // No configuration has this name. The failed load must leave the pass uninitialized, rather
    // than keep the one entered before.
    SwitchInto("Missing");
    log.TakeErrors();
    EXPECT_FALSE(pass().IsEnabled()) << "not the pass of the event before";
    EXPECT_FALSE(pass().initialized());
}

TEST_F(EventPassTest, TheChestPerkLiftsACratesCooldownWithoutWritingTheSharedRecord) {
    const auto crate = JsonUtil::DeserializeObject<PackRewardsShopItemConfig>(
        R"({"name": "Crate", "cooldownTime": 900, "usePerk": true})");
    // Has the same cooldown but no "usePerk", so the perk must not touch it.
    const auto plain =
        JsonUtil::DeserializeObject<PackRewardsShopItemConfig>(R"({"name": "Box", "cooldownTime": 900})");
    StartInEvent();
    auto* perk = static_cast<ChestPerk*>(pass().GetOrCreateChestPerk(Node::Create("Cell"), crate));
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(perk->cooldown, 900);

    // Each round checks and then uses a stack: at 2 and 1 the period is 0, at 0 it is back to 900.
    // The last round uses a stack that is not there, which must leave 0 and not -1. The configured
    // cooldownTime stays 900 throughout, since only the computed period may change.
    for (const int stacks : {2, 1, 0}) {
        SCOPED_TRACE(stacks);
        EXPECT_EQ(Perk(CHESTS).stacks, stacks);
        EXPECT_EQ(crate->GetCooldownPeriod(), stacks > 0 ? 0 : 900);
        EXPECT_EQ(crate->cooldownTime, 900);
        EXPECT_EQ(plain->GetCooldownPeriod(), 900);
        pass().ConsumePerk(CHESTS);
    }
    EXPECT_EQ(Perk(CHESTS).stacks, 0) << "nothing below none";
}

TEST_F(EventPassTest, AGolemMadeWhileThePassWasOffServesTheNextEntryWithThePassOn) {
    StartInEvent(R"({"investments": {"Farm": {"level": 1}}})", false);
    ASSERT_FALSE(pass().IsEnabled());

    // The flag comes with the save, not with the reward, so no one announces the pass.
    UserManager::instance().SetFlag("Pass", true);
    // Enters again without calling EventPassEnable, so the switch itself has to bring the existing
    // golem behaviour into use.
    SwitchInto("Pass");
    ASSERT_TRUE(pass().IsEnabled());
    // The general lookup and the automation one must agree; otherwise the stacks could refill on
    // one behaviour while buildings are automated by another.
    EXPECT_EQ(pass().GetPerkBehaviour(GOLEMS), pass().GetAutomationPerk());
    EXPECT_EQ(Perk(GOLEMS).stacks, 1);
    EXPECT_TRUE(pass().StartAutomation("Farm"));
    EXPECT_TRUE(pass().IsInvestmentAutomatedByPerk("Farm"));
}

TEST_F(EventPassTest, ACrateCellShowsTheChestPerksStacksAndEachPurchaseOfEitherCrateUsesOne) {
    const auto crate = JsonUtil::DeserializeObject<PackRewardsShopItemConfig>(
        R"({"name": "Crate", "cooldownTime": 900, "usePerk": true, "resourceCostName": "Points", "resourceCostAmount": 10})");
    const auto other = JsonUtil::DeserializeObject<PackRewardsShopItemConfig>(
        R"({"name": "Chest", "cooldownTime": 900, "usePerk": true, "resourceCostName": "Points", "resourceCostAmount": 10})");
    SetConfig("user_events/Loot", "{}");
    SetConfig("user_events/Shop", "{}");
    StartInEvent();
    // The event's shop sells the crates. They have no loot pack, so a purchase grants nothing: the event's loot has no
    // tables.
    GameModeRecord::current().activatedConfigFileNames["loot"] = "Loot";
    GameModeRecord::current().activatedConfigFileNames["shop"] = "Shop";
    ASSERT_TRUE(Finish(ShopManager::instance().PreInitialize()));
    ASSERT_EQ(GameModeRecord::current().gameMode, GameMode::UserEvent) << "the shop loads the event's catalogue";
    Give(100);
    // Empties the pass's record, so the 2 the cells show comes from the configured initial stacks
    // and not from a saved perk.
    pass().ClearEventPass();
    auto& first = Spawn<ShopItemCell>("First");
    auto& second = Spawn<ShopItemCell>("Second");
    first.Populate(crate);
    second.Populate(other);
    EXPECT_FALSE(pass().PerkIsActive(CHESTS)) << "a shown cell writes nothing in the save";
    EXPECT_EQ(first.perkStackAmount, 2);
    EXPECT_EQ(second.perkStackAmount, 2);
    EXPECT_EQ(pass().perksBehaviours().size(), 2u);

    // The purchase's transaction spends the stack, and records the perk first; the cells only show it.
    const auto buy = [](const std::shared_ptr<IShopItemConfig>& item) {
        // Read as soon as the call returns, so this counts only a purchase whose callback runs
        // before then; the callback also holds a reference to this local and must not run later.
        bool bought = false;
        ShopManager::instance().PurchaseShopItem(
            item, [&](const auto&, const Rewards&) { bought = true; }, "test", false);
        return bought;
    };
    ASSERT_TRUE(buy(crate));
    ASSERT_TRUE(pass().PerkIsActive(CHESTS));
    EXPECT_EQ(Perk(CHESTS).stacks, 1);
    EXPECT_EQ(first.perkStackAmount, 1) << "every cell follows the shared stacks";
    EXPECT_EQ(second.perkStackAmount, 1);
    // One stack is left and still lifts the cooldown; the next purchase takes it, and the full 900
    // returns.
    EXPECT_EQ(crate->GetCooldownPeriod(), 0);

    ASSERT_TRUE(buy(other));
    EXPECT_EQ(Perk(CHESTS).stacks, 0);
    EXPECT_EQ(first.perkStackAmount, 0);
    EXPECT_EQ(other->GetCooldownPeriod(), 900);
    ASSERT_TRUE(buy(crate));
    EXPECT_EQ(Perk(CHESTS).stacks, 0) << "a purchase without stacks uses none";
    // Three purchases at 10 each were paid from the 100 given, the one without a stack included.
    EXPECT_EQ(Amount(), 70);

    // Hidden, a cell hears no more of the perk.
    first.node().SetActive(false);
    // Writes to the shared record directly; the activation after it is what lets the listening
    // cell catch up, while the hidden one keeps its old 0.
    pass().GetPerk(CHESTS, false)->stacks = 2;
    pass().ActivatePerk(CHESTS);
    EXPECT_EQ(first.perkStackAmount, 0);
    EXPECT_EQ(second.perkStackAmount, 2);
}
