// Every kind of purchase, claim and payout, run once in the main game and, where it can run there, inside the running
// festival, while the process dies by SIGKILL: at the moment it has run and asked for its save, while that save may be
// on its way, and once a save that followed it was acknowledged. Whatever the next launch finds, it was paid once and
// granted once, or not at all, and what it granted lies in the save of the feature that made it.
#include <csignal>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <unistd.h>

#include "ads/adhoc/AdHocRewardManager.h"
#include "content/text/LocalizationManager.h"
#include "events/crafting/CraftingManager.h"
#include "events/pass/EventPassManager.h"
#include "meta/expedition/ExpeditionClaims.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/homebase/HomebaseManager.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "reliability/PlayTest.h"
#include "reliability/Victim.h"
#include "rewards/costs/ResourceCost.h"
#include "rewards/transactions/Transaction.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "shop/subscriptions/SubscriptionManager.h"
#include "state/models/InboxItemModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// When the kill comes.
enum class Moment {
    /// A save asked for after it has been acknowledged. First, so that the amounts a probe learns are learned from a
    /// run that the save holds.
    Saved,
    /// It has run and asked for its save: nothing more happens.
    Executed,
    /// Within a few milliseconds after that, while the game plays on and its save is on its way.
    Saving,
    Count
};

constexpr const char* MOMENT_NAMES[] = {"saved", "executed", "saving"};

/// Where the player is when it runs.
enum class Place { Main, Festival };

/// A number of a stored save, such as "resources/Premium", and what one run of the transaction adds to it. A probe of
/// 0 says that nothing reaches that save there; one of `LEARNED` takes what the first saved run added, where that
/// depends on a draw of the town's, and must find it not 0.
constexpr double LEARNED = std::numeric_limits<double>::infinity();

struct Probe {
    GameMode save;
    std::string path;
    double once;
};

class TransactionKillTest;
struct Kind;
void PrintTo(const Kind& kind, std::ostream* out);

/// One kind of transaction, as the player's side of the game runs it.
struct Kind {
    std::string name;
    Place place;
    /// The fixture's assets, before any launch.
    std::function<void(TransactionKillTest&)> configure;
    /// In the victim, before the numbers are read: whatever the player needs to run it once.
    std::function<void(TransactionKillTest&)> arrange;
    /// Runs it by the operation that the player's tap calls: true when it went through.
    std::function<bool(TransactionKillTest&)> run;
    std::vector<Probe> probes;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

constexpr int MOST_PROBES = 8;

/// What the victim has got to.
struct Report : VictimProgress {
    /// The probes as the save acknowledged just before the run held them.
    std::array<std::atomic<double>, MOST_PROBES> before{};
    /// The festival's save, by its schedule's name.
    std::array<char, 128> festival{};
    std::atomic<bool> failedToRun = false;
};

/// Of the game's time, in seconds, for anything that the victim waits for.
constexpr double LONGEST_WAIT = 60;

class TransactionKillTest : public PlayTest, public testing::WithParamInterface<Kind> {
public:
    using GameTest::files;
    using GameTest::game;
    using GameTest::local;
    using GameTest::output;
    using GameTest::SetConfig;
    using PlayTest::LeaveTheFestival;
    using PlayTest::PlayTheFestival;

    TransactionKillTest() {
        options.now = INSIDE_A_FESTIVAL;
        options.skipTutorials = true;
        OfferTheEventsAsShipped();
        if (GetParam().configure)
            GetParam().configure(*this);
    }

    /// A number of a stored save; 0 where it has none.
    double Stored(const Probe& probe, const std::string& festival) const {
        const std::string key = probe.save == GameMode::Default ? "user" : festival;
        const std::string text = key.empty() ? std::string() : StoredSave::Read(key);
        return text.empty() ? 0 : Number(Json::Parse(text), probe.path);
    }

    /// The number at a path such as "resources/Premium"; a "*" sums over every member there, as "workers/*/cards"
    /// sums the cards, and a number is the place in a list. A true flag is 1, and a list or a record counts its
    /// members, such as the slots owned.
    static double Number(const Json& value, std::string_view path) {
        if (path.empty()) {
            if (value.isBool())
                return value.BoolOr(false) ? 1 : 0;
            if (value.isArray())
                return static_cast<double>(value.items().size());
            if (value.isObject())
                return static_cast<double>(value.members().size());
            return value.DoubleOr(0);
        }
        const size_t end = std::min(path.find('/'), path.size());
        const std::string_view part = path.substr(0, end);
        const std::string_view rest = path.substr(std::min(end + 1, path.size()));
        if (value.isArray()) {
            const size_t index = std::stoul(std::string(part));
            return index < value.items().size() ? Number(value.items()[index], rest) : 0;
        }
        if (!value.isObject())
            return 0;
        if (part == "*") {
            double sum = 0;
            for (const auto& [key, member] : value.members())
                sum += Number(member, rest);
            return sum;
        }
        const Json* member = value.Find(std::string(part));
        return member ? Number(*member, rest) : 0;
    }

    /// Saves at once, and waits until the save is acknowledged.
    void SaveAndWait() {
        bool saved = false;
        SessionManager& session = SessionManager::instance();
        if (!game().WaitUntil([&] { return !session.savingUser(); }, LONGEST_WAIT))
            throw PlaytestError("a save never ends");
        session.SaveUserImmediately([&] { saved = true; }, true);
        if (!game().WaitUntil([&] { return saved; }, LONGEST_WAIT))
            throw PlaytestError("the save was never acknowledged");
    }

    /// Runs a command of the playtest, which must not fail.
    void Command(const std::string& line) {
        if (!game().Run(line))
            throw PlaytestError("\"" + line + "\" failed");
    }

    /// Lets every dialog in front go, as a player who taps them away.
    void TapAway() {
        ViewManager::instance().CloseAllDialogs();
        game().Step(2);
        ViewManager::instance().CloseAllDialogs();
    }

protected:
    const Kind& kind() const { return GetParam(); }

    /// Launches, goes where the kind runs, runs it once and is killed at `moment`, or waits to be killed when it
    /// could not run.
    void BeVictim(Moment moment) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch();
            if (!game().WaitUntil(settled, LONGEST_WAIT))
                throw PlaytestError("the game never settles");
            if (kind().place == Place::Festival && !EnterTheFestival())
                throw PlaytestError("the festival cannot be entered");
            const std::string festival = UserEventManager::instance().GetEligibleScheduleName();
            std::ranges::copy(festival.substr(0, report->festival.size() - 1), report->festival.begin());
            TapAway();
            if (kind().arrange)
                kind().arrange(*this);
            SaveAndWait();
            report->now = game().clock().UnixTime();
            for (size_t probe = 0; probe < kind().probes.size(); ++probe)
                report->before[probe] = Stored(kind().probes[probe], festival);
            std::ofstream(m_before.path() / "user.json") << StoredSave::Read("user");
            std::ofstream(m_before.path() / "festival.json") << (festival.empty() ? "" : StoredSave::Read(festival));

            struct Watch : Tracked {
            } watch;
            watch.Listen(Transaction::executedEvent, [&](const std::string&, const TransactionOutcome& outcome) {
                if (outcome.executed() && moment == Moment::Executed)
                    HoldStill();
            });
            if (!kind().run(*this)) {
                report->failedToRun = true;
                HoldStill();
            }
            if (moment == Moment::Executed)
                HoldStill();
            if (moment == Moment::Saved) {
                SaveAndWait();
                HoldStill();
            }
            report->atMoment = true;
            for (long turn = 0;; ++turn) {
                game().Step();
                report->turns = turn;
                report->now = game().clock().UnixTime();
            }
        });
    }

    /// The victim stops where it is, and waits for its kill.
    void HoldStill() {
        report->now = game().clock().UnixTime();
        report->atMoment = true;
        for (;;)
            pause();
    }

    /// A new player on the late town, the same at each round, plays the victim. False when it ended in any other
    /// way than by the kill.
    bool PlayAndKill(Moment moment) {
        report->failedToRun = false;
        report->festival.fill(0);
        std::filesystem::remove_all(options.game.dataFolder);
        std::filesystem::create_directories(options.game.dataFolder);
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        options.now = INSIDE_A_FESTIVAL;
        report->now = 0;
        const bool killed = ::PlayAndKill(*report, [&] { BeVictim(moment); }, m_random, 20'000);
        options.saveFile.clear();
        return killed;
    }

    /// Launches as the player would after the kill, lets what the start delivers be delivered and saved, and answers
    /// what each probe's number has changed by since the run's own were read.
    std::vector<double> ChangesFound() {
        // Never before the victim's clock, which its run may have moved on.
        options.now = std::max<double>(options.now, report->now) + 1;
        Launch();
        EXPECT_TRUE(game().WaitUntil(settled, LONGEST_WAIT));
        IAPManager& iap = IAPManager::instance();
        game().WaitUntil([&] { return iap.pendingProvisionQueue.empty() && !iap.HasPendingPurchase(); }, 20);
        game().Wait(1);
        SaveAndWait();
        std::vector<double> changes;
        for (size_t probe = 0; probe < kind().probes.size(); ++probe)
            changes.push_back(Stored(kind().probes[probe], report->festival.data()) - report->before[probe]);
        return changes;
    }

    /// What changed in the stored saves since the run's own numbers were read, for a round that fails.
    std::string Changes() const {
        std::string changes;
        const std::string festival = report->festival.data();
        for (const auto& [name, now] : {std::pair("user", StoredSave::Read("user")),
                                        std::pair("festival", festival.empty() ? "" : StoredSave::Read(festival))}) {
            const std::string before = ReadWholeFile(m_before.path() / (std::string(name) + ".json")).value_or("");
            changes +=
                std::string(name) + ": " +
                Differences(Json::Parse(before.empty() ? "{}" : before), Json::Parse(now.empty() ? "{}" : now), "") +
                "\n";
        }
        return changes;
    }

    SharedReport<Report> report;

private:
    static std::string Differences(const Json& before, const Json& after, const std::string& path) {
        if (before.isObject() || after.isObject()) {
            std::string found;
            std::set<std::string> keys;
            for (const Json* side : {&before, &after})
                if (side->isObject())
                    for (const auto& [key, value] : side->members())
                        keys.insert(key);
            for (const std::string& key : keys) {
                const Json* was = before.isObject() ? before.Find(key) : nullptr;
                const Json* is = after.isObject() ? after.Find(key) : nullptr;
                found += Differences(was ? *was : Json(), is ? *is : Json(), path + "/" + key);
            }
            return found;
        }
        // What production and the clock change all the time says nothing of the transaction.
        if (before.Dump() == after.Dump() ||
            std::ranges::any_of(NOISE, [&](const char* word) { return path.find(word) != std::string::npos; }))
            return "";
        return path + " " + before.Dump().substr(0, 60) + " -> " + after.Dump().substr(0, 60) + "; ";
    }

    static constexpr const char* NOISE[] = {"statistics", "progress", "storage", "Points", "ime", "Viewed", "gameLogs"};

    Random m_random{31};
    TemporaryFolder m_before;
};

/// How often the kind ran, as each probe finds it by what one run adds (`once`): all of them alike, once or not at
/// all, and a probe of 0 finds nothing. Empty when they agree, else what is wrong.
std::string Judge(const Kind& kind, const std::vector<double>& once, const std::vector<double>& changes,
                  bool mustHaveRun, int& found) {
    std::string faults;
    std::optional<double> runs;
    for (size_t probe = 0; probe < changes.size(); ++probe) {
        const std::string where =
            std::string(kind.probes[probe].save == GameMode::Default ? "the main save's " : "the festival's save's ") +
            kind.probes[probe].path;
        if (once[probe] == 0) {
            if (changes[probe] != 0)
                faults += where + " changed by " + std::to_string(changes[probe]) + ", which it must not; ";
            continue;
        }
        const double these = changes[probe] / once[probe];
        if (!runs)
            runs = these;
        else if (these != *runs)
            faults += where + " finds it run " + std::to_string(these) + " times, the first probe " +
                      std::to_string(*runs) + " times; ";
    }
    found = runs && *runs == 1 ? 1 : 0;
    if (runs && *runs != 0 && *runs != 1)
        faults += "run " + std::to_string(*runs) + " times; ";
    if (mustHaveRun && found != 1)
        faults += "its acknowledged save was lost; ";
    return faults;
}

TEST_P(TransactionKillTest, IsPaidOnceAndGrantedOnceInTheSaveOfItsFeature) {
    std::vector<double> once;
    for (const Probe& probe : kind().probes)
        once.push_back(probe.once);
    int whole = 0;
    for (int round = 0; round < (IsLongRun() ? 30 : 2 * int(Moment::Count)); ++round) {
        const auto moment = Moment(round % int(Moment::Count));
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + ", killed " + MOMENT_NAMES[int(moment)]);
        ASSERT_TRUE(PlayAndKill(moment)) << "the victim ended or hung";
        ASSERT_FALSE(report->failedToRun) << kind().name << " did not run";
        const std::vector<double> changes = ChangesFound();
        for (size_t probe = 0; probe < once.size(); ++probe)
            if (once[probe] == LEARNED && moment == Moment::Saved) {
                ASSERT_NE(changes[probe], 0) << kind().probes[probe].path << " found nothing of a saved run\n"
                                             << Changes();
                once[probe] = changes[probe];
            }
        int found = 0;
        EXPECT_EQ(Judge(kind(), once, changes, moment == Moment::Saved, found), "") << Changes();
        whole += found;
        Kill();
        if (HasFailure())
            break;
    }
    EXPECT_GT(whole, 0) << "no run was ever saved";
}

// The kinds.

/// A resource of the main game and one of the festival that nothing but the fixture's transactions grant.
const std::string TOKEN = "Token";
const std::string TRINKET = "Trinket";
const std::string TOKEN_BOX = "Tokens";
const std::string TRINKET_RECIPE = "Trinkets";

Json Shipped(const std::string& name) {
    return Json::Parse(ReadWholeFile(ProgramFolder() / ("assets/data/config/" + name + ".json")).value());
}

/// Each kind's fixture has the token, the trinket, the box of tokens and the recipe of trinkets.
void AddTokens(TransactionKillTest& test) {
    Json main = Shipped("ResourcesConfig");
    main.Find("resources")->Add(Json::Parse(R"({"name": "Token", "gameMode": "Default"})"));
    test.SetConfig("ResourcesConfig", main.Dump());
    const std::string festival = "user_events/LanternfestResources";
    Json stock = Shipped(festival);
    stock.Find("resources")->Add(Json::Parse(R"({"name": "Trinket", "tags": ["Event"]})"));
    test.SetConfig(festival, stock.Dump());
    test.files[LocalizationManager::TABLE_FILE] =
        ReadWholeFile(ProgramFolder() / "assets" / LocalizationManager::TABLE_FILE).value() +
        "ResourceName_Token,Tokens,Marken,代币\nResourceName_Trinket,Trinkets,Schmuckstücke,小饰品\n";
    Json boxes = Shipped("GachaBoxesConfig");
    boxes.Find("gachaBoxFiles")->Add(Json(TOKEN_BOX));
    test.SetConfig("GachaBoxesConfig", boxes.Dump());
    test.SetConfig("gacha_boxes/Tokens", R"({"name": "Tokens", "pullCosts": [{"amount": 1, "singleCost":
        {"$type": "ResourceCost", "resourceName": "Premium", "amount": 25}}], "boxItems": [{"name": "Token",
        "rarity": "Common", "count": 1000000, "reward": {"$type": "ResourceReward", "resourceName": "Token",
        "amount": 1}}]})");
    const std::string crafting = "user_events/LanternfestCrafting";
    Json workshop = Shipped(crafting);
    workshop.Find("recipes")->Add(Json::Parse(R"({"name": "Trinkets", "recipeType": "Resource",
        "maxTiers": 1000000, "costs": [{"$type": "ResourceCost", "resourceName": "Points", "amount": 1}],
        "rewards": [{"$type": "ResourceReward", "resourceName": "Trinket", "amount": 1}]})"));
    test.SetConfig(crafting, workshop.Dump());
}

GameMode Other(GameMode save) {
    return save == GameMode::Default ? GameMode::UserEvent : GameMode::Default;
}

bool BuyFromTheShop(const std::shared_ptr<IShopItemConfig>& config) {
    ShopManager& shop = ShopManager::instance();
    if (!config || !shop.CanPurchaseShopItem(config))
        return false;
    shop.PurchaseNoConfirmation(config);
    return true;
}

bool BuyFromTheShop(const std::string& item) {
    return BuyFromTheShop(ShopManager::instance().GetShopItemConfig(item));
}

/// As the homebase's widget buys a slot, or an item.
bool BuyTheSlot(const std::string& slot) {
    const auto config = HomebaseManager::instance().GetSlotConfig(slot);
    return config && BuyFromTheShop(config->slotShopItemConfig);
}

bool BuyTheItem(const std::string& item) {
    const auto config = HomebaseManager::instance().GetItemConfig(item);
    return config && BuyFromTheShop(config->itemShopItemConfig);
}

Kind ShopPurchase(Place place, const std::string& item, std::vector<Probe> probes) {
    return {.name = "ShopPurchase",
            .place = place,
            .run = [item](TransactionKillTest&) { return BuyFromTheShop(item); },
            .probes = std::move(probes)};
}

/// Buys the bundle from the store, whose sheet says yes, and plays on until it is granted.
bool BuyFromTheStore(TransactionKillTest& test, const std::string& bundle) {
    IAPManager& iap = IAPManager::instance();
    test.local().store.answer = SheetAnswer::Buy;
    if (!test.game().WaitUntil([&] { return iap.initialized() && !iap.HasPendingPurchase(); }, LONGEST_WAIT))
        return false;
    const auto granted = [&] { return UserManager::instance().GetCounter("IAPPurchase_" + bundle, GameMode::Default); };
    const int before = granted();
    iap.Purchase(bundle, "Kill", {});
    return test.game().WaitUntil([&] { return granted() > before; }, LONGEST_WAIT);
}

Kind StorePurchase(Place place, const std::string& bundle, std::string name, std::vector<Probe> probes) {
    return {.name = std::move(name),
            .place = place,
            .run = [bundle](TransactionKillTest& test) { return BuyFromTheStore(test, bundle); },
            .probes = std::move(probes)};
}

Kind GachaPull(Place place) {
    return {.name = "GachaPull",
            .place = place,
            .configure = AddTokens,
            .run =
                [](TransactionKillTest& test) {
                    test.Command("gacha pull " + TOKEN_BOX + " 1");
                    return true;
                },
            .probes = {{GameMode::Default, "resources/Premium", -25},
                       {GameMode::Default, "resources/Token", 1},
                       {GameMode::UserEvent, "resources/Token", 0}}};
}

Kind ExpeditionClaim(Place place) {
    return {.name = "ExpeditionClaim",
            .place = place,
            .run =
                [](TransactionKillTest& test) {
                    // As the day's cell of the expedition's dialog claims it, which the festival's board opens too.
                    ExpeditionManager& expedition = ExpeditionManager::instance();
                    const auto courseModel = expedition.GetCurrentCourse();
                    const auto course = expedition.GetConfig()->GetCourse(expedition.GetCurrentCourseIndex());
                    if (!course || !courseModel)
                        return false;
                    const int today = expedition.GetCurrentDayIndex(*courseModel);
                    ExpeditionClaims claims;
                    return claims.ClaimDayReward(course->GetDay(today), courseModel->GetDay(today));
                },
            .probes = {{GameMode::Default, "resources/Workers", 20}, {GameMode::UserEvent, "resources/Workers", 0}}};
}

/// The operators' gift of tokens that waits in the inbox; null when there is none.
std::shared_ptr<InboxItemModel> UnclaimedTokens() {
    InboxItems* gifts = InboxManager::instance().GetInbox(InboxType::Admin);
    if (!gifts)
        return nullptr;
    for (const auto& gift : *gifts)
        if (!gift->IsClaimed() && gift->reward && gift->reward->Summarize().find("Token") != std::string::npos)
            return gift;
    return nullptr;
}

/// The operators' gift of so many tokens, claimed alone or with all the others.
Kind InboxClaim(Place place, bool all) {
    return {.name = all ? "InboxClaimAll" : "InboxClaim",
            .place = place,
            .configure = AddTokens,
            .arrange =
                [](TransactionKillTest& test) {
                    test.Command("operators gift Token 7");
                    InboxManager& inbox = InboxManager::instance();
                    inbox.ReadAdminInboxAgain();
                    if (!test.game().WaitUntil([&] { return UnclaimedTokens() != nullptr; }, LONGEST_WAIT))
                        throw PlaytestError("the operators' gift never reaches the inbox");
                },
            .run =
                [all](TransactionKillTest&) {
                    if (all)
                        InboxManager::instance().ClaimAndDisplayAllInboxItems();
                    else
                        InboxManager::instance().ClaimInboxItem(UnclaimedTokens());
                    return UnclaimedTokens() == nullptr;
                },
            .probes = {{GameMode::Default, "resources/Token", 7}, {GameMode::UserEvent, "resources/Token", 0}}};
}

Kind Craft() {
    return {.name = "Craft",
            .place = Place::Festival,
            .configure = AddTokens,
            .run =
                [](TransactionKillTest& test) {
                    test.Command("craft " + TRINKET_RECIPE);
                    return true;
                },
            .probes = {{GameMode::UserEvent, "resources/Trinket", 1},
                       {GameMode::UserEvent, "counters/" + CraftingManager::GetCraftingCounterKey(TRINKET_RECIPE), 1},
                       {GameMode::Default, "resources/Trinket", 0}}};
}

Kind SubscriptionPeriod(Place place) {
    return {.name = "SubscriptionPeriod",
            .place = place,
            .arrange =
                [](TransactionKillTest& test) {
                    SubscriptionManager::instance().StartSubscription("VipWeekly");
                    test.SaveAndWait();
                    test.Command("away 86400");
                    test.TapAway();
                },
            .run =
                [](TransactionKillTest&) {
                    // As the inventory's claim does.
                    SubscriptionManager& subscriptions = SubscriptionManager::instance();
                    const auto weekly = subscriptions.GetSubscriptionConfig("VipWeekly");
                    const int period = weekly ? subscriptions.GetCurrentCollectionPeriod(*weekly) : -1;
                    if (period < 1 || !subscriptions.CanCollectPeriodicReward(*weekly, period))
                        return false;
                    subscriptions.CollectPeriodicReward(*weekly, period);
                    return true;
                },
            .probes = {{GameMode::Default, "resources/Premium", 40}, {GameMode::UserEvent, "resources/Premium", 0}}};
}

Kind BlackMarket() {
    return {
        .name = "BlackMarket",
        .place = Place::Main,
        .run =
            [](TransactionKillTest&) {
                ShopManager& shop = ShopManager::instance();
                if (const ShopItemConfigs* market = shop.GetShopItemConfigsInCategory("BlackMarket"))
                    for (const auto& card : *market)
                        if (shop.CanPurchaseShopItem(card)) {
                            shop.PurchaseNoConfirmation(card);
                            return true;
                        }
                return false;
            },
        .probes = {{GameMode::Default, "workers/*/cards", LEARNED}, {GameMode::Default, "resources/Workers", LEARNED}}};
}

Kind HomebaseSlot() {
    return {.name = "HomebaseSlot",
            .place = Place::Main,
            .run = [](TransactionKillTest&) { return BuyTheSlot("Keep"); },
            .probes = {{GameMode::Default, "resources/Premium", -20}, {GameMode::Default, "homebaseModel/slots", 1}}};
}

Kind HomebaseItem() {
    return {.name = "HomebaseItem",
            .place = Place::Main,
            .arrange =
                [](TransactionKillTest& test) {
                    ResourceManager::instance().ModifyResourceAmount("CityCoin", 1000, false, GameMode::Default);
                    if (!BuyTheSlot("Keep"))
                        throw PlaytestError("the keep's slot is not for sale");
                },
            .run = [](TransactionKillTest&) { return BuyTheItem("Keep_Timber"); },
            .probes = {{GameMode::Default, "resources/CityCoin", -400}, {GameMode::Default, "homebaseModel/items", 1}}};
}

/// The first worker that the player can level up.
Kind WorkerLevel(Place place) {
    const GameMode save = place == Place::Main ? GameMode::Default : GameMode::UserEvent;
    return {.name = "WorkerLevel",
            .place = place,
            .arrange =
                [](TransactionKillTest&) {
                    // The first worker that is not at its last level has the cards and the workers for the next.
                    WorkerManager& workers = WorkerManager::instance();
                    for (const auto& worker : workers.workerConfigs())
                        if (!workers.IsLevelMaxed(worker->name)) {
                            workers.SetWorkerCards(worker->name, 10'000);
                            ResourceManager::instance().ModifyResourceAmount(WorkerManager::LEVEL_UP_RESOURCE, 1e9);
                            return;
                        }
                },
            .run =
                [](TransactionKillTest&) {
                    WorkerManager& workers = WorkerManager::instance();
                    for (const auto& worker : workers.workerConfigs())
                        if (workers.CanLevelUpWorker(worker)) {
                            workers.LevelUpWorker(worker);
                            return true;
                        }
                    return false;
                },
            .probes = {{save, "workers/*/level", 1},
                       {save, "workers/*/cards", LEARNED},
                       {save, "resources/Workers", LEARNED},
                       {Other(save), "workers/*/level", 0}}};
}

/// A level of the first investment that the player can buy one of.
Kind Investment(Place place) {
    const GameMode save = place == Place::Main ? GameMode::Default : GameMode::UserEvent;
    return {.name = "Investment",
            .place = place,
            .arrange = [](TransactionKillTest&) { ResourceManager::instance().ModifyResourceAmount("Points", 1e30); },
            .run =
                [place](TransactionKillTest&) {
                    InvestmentManager& investments = InvestmentManager::instance();
                    // The festival's town starts with none bought.
                    std::vector<std::string> names = investments.GetActiveInvestmentNames();
                    const Json festival = Shipped("user_events/LanternfestInvestments");
                    if (place == Place::Festival)
                        for (const Json& investment : festival["investments"].items())
                            names.push_back(investment["name"].StringOr());
                    return std::ranges::any_of(
                        names, [&](const std::string& name) { return investments.PurchaseInvestment(name, 1); });
                },
            .probes = {{save, "investments/*/level", 1}, {Other(save), "investments/*/level", 0}}};
}

/// The festival's end, settled once the player has played it, left it and the clock has passed its end.
Kind EventEnd() {
    return {.name = "EventEnd",
            .place = Place::Festival,
            .arrange =
                [](TransactionKillTest& test) {
                    test.PlayTheFestival(300);
                    if (!test.LeaveTheFestival())
                        throw PlaytestError("the festival cannot be left");
                    test.Command("event end");
                    test.TapAway();
                },
            .run =
                [](TransactionKillTest& test) {
                    test.Command("event payout");
                    return true;
                },
            .probes = {{GameMode::Default, "resources/Premium", LEARNED},
                       {GameMode::Default, "resources/Workers", LEARNED}}};
}

/// The first district of the map that has a reward to claim.
Kind MapDistrict() {
    return {.name = "MapDistrict",
            .place = Place::Main,
            .run =
                [](TransactionKillTest& test) {
                    // The news, the welcome back and the shop's offers come at the first free moments, and the map
                    // waits for them.
                    for (int quiet = 0, look = 0; quiet < 6 && look < 120; ++look) {
                        quiet = ViewManager::instance().activeDialog() ? 0 : quiet + 1;
                        test.TapAway();
                        test.game().Wait(0.5);
                    }
                    test.output.str("");
                    test.Command("map");
                    std::istringstream cells(test.output.str());
                    for (std::string line; std::getline(cells, line);)
                        if (line.ends_with(", claimable")) {
                            test.Command("map claim " + line.substr(0, line.find(':')));
                            return true;
                        }
                    return false;
                },
            .probes = {{GameMode::Default, "resources/Premium", LEARNED}}};
}

/// The expedition's course of the day, as its dialog finds it; null without one.
std::pair<std::shared_ptr<Course>, std::shared_ptr<CourseModel>> CurrentCourse() {
    ExpeditionManager& expedition = ExpeditionManager::instance();
    const auto config = expedition.GetConfig();
    return {config ? config->GetCourse(expedition.GetCurrentCourseIndex()) : nullptr, expedition.GetCurrentCourse()};
}

/// The first day is claimed and the second missed, then bought back as its cell does, through the shop's
/// confirmation.
Kind ExpeditionBuyBack() {
    return {.name = "ExpeditionBuyBack",
            .place = Place::Main,
            .arrange =
                [](TransactionKillTest& test) {
                    const auto [course, model] = CurrentCourse();
                    if (!course || !model || !ExpeditionClaims().ClaimDayReward(course->GetDay(0), model->GetDay(0)))
                        throw PlaytestError("the expedition's first day cannot be claimed");
                    test.SaveAndWait();
                    test.Command("away 172800");
                    test.TapAway();
                    ExpeditionManager::instance().UpdateModel();
                },
            .run =
                [](TransactionKillTest& test) {
                    const auto [course, model] = CurrentCourse();
                    if (!course || !model || !ExpeditionClaims::IsForSale(course->GetDay(1), model->GetDay(1)))
                        return false;
                    // The claims outlive the confirmation that calls them back.
                    static ExpeditionClaims claims;
                    claims.OnDayBought(course->GetDay(1), model->GetDay(1));
                    test.game().Wait(0.5);
                    test.game().Tap("AcceptButton");
                    return test.game().WaitUntil([&] { return model->GetDay(1)->state != DayState::Missed; }, 5);
                },
            .probes = {{GameMode::Default, "resources/Premium", LEARNED},
                       {GameMode::Default, "expeditionModel/courses/0/saves", -1}}};
}

/// A perk of the festival's pass spent: a golem set to work at the festival's first building, which it has bought.
Kind PassPerk() {
    return {.name = "PassPerk",
            .place = Place::Festival,
            .arrange =
                [](TransactionKillTest& test) {
                    test.Command("pass grant");
                    ResourceManager::instance().ModifyResourceAmount("Points", 1e30);
                    const Json festival = Shipped("user_events/LanternfestInvestments");
                    InvestmentManager::instance().PurchaseInvestment(
                        festival["investments"].items().front()["name"].StringOr(), 1);
                },
            .run =
                [](TransactionKillTest&) {
                    EventPassManager& pass = EventPassManager::instance();
                    return std::ranges::any_of(InvestmentManager::instance().GetActiveInvestmentNames(),
                                               [&](const std::string& name) { return pass.StartAutomation(name); });
                },
            .probes = {{GameMode::UserEvent, "eventPass/AutomationPerk/stacks", -1}}};
}

/// The welcome back's offer for gems: three times the workers that the absence earned.
Kind WelcomeBackOffer() {
    return {.name = "WelcomeBackOffer",
            .place = Place::Main,
            .run =
                [](TransactionKillTest&) {
                    return IdleManager::instance().TryMultiplyWelcomeBackDialogResources(
                        {{"Workers", 100}}, 3, std::make_shared<ResourceCost>("Premium", 10), 3600);
                },
            .probes = {{GameMode::Default, "resources/Premium", -10}, {GameMode::Default, "resources/Workers", 200}}};
}

Kind AdHocTrade() {
    return {.name = "AdHocTrade",
            .place = Place::Main,
            .arrange =
                [](TransactionKillTest& test) {
                    test.Command("adhoc show TradeWorkerCardsForWorkers");
                    // A worker has cards to spare.
                    WorkerManager& workers = WorkerManager::instance();
                    workers.SetWorkerCards(workers.workerConfigs().front()->name, 10'000);
                },
            .run =
                [](TransactionKillTest&) {
                    AdHocRewardManager& offers = AdHocRewardManager::instance();
                    const auto trade =
                        std::dynamic_pointer_cast<AdHocTradeOfferConfig>(offers.GetOffer("TradeWorkerCardsForWorkers"));
                    return trade && offers.Trade(trade).executed();
                },
            .probes = {{GameMode::Default, "resources/Workers", 100}, {GameMode::Default, "workers/*/cards", -5}}};
}

/// The offer of a video for workers, watched to its end.
Kind AdHocOffer() {
    return {.name = "AdHocOffer",
            .place = Place::Main,
            .arrange = [](TransactionKillTest& test) { test.Command("adhoc show AdHocUpgradeCurrencyAd"); },
            .run =
                [](TransactionKillTest& test) {
                    AdHocRewardManager& offers = AdHocRewardManager::instance();
                    const auto video =
                        std::dynamic_pointer_cast<IVideoOfferConfig>(offers.GetOffer("AdHocUpgradeCurrencyAd"));
                    test.local().ads.answer = VideoAnswer::Watch;
                    bool watched = false;
                    if (!video || !offers.TryWatchAdHocVideoForReward(
                                      video, [&](const Rewards&) { watched = true; }, [](const std::string&) {}))
                        return false;
                    return test.game().WaitUntil([&] { return watched; }, LONGEST_WAIT);
                },
            .probes = {{GameMode::Default, "resources/Workers", 150}}};
}

const Kind KINDS[] = {
    ShopPurchase(Place::Main, "WorkersSmall",
                 {{GameMode::Default, "resources/Premium", -30}, {GameMode::Default, "resources/Workers", 60}}),
    ShopPurchase(Place::Festival, "EventPass",
                 {{GameMode::Default, "resources/Premium", -400}, {GameMode::UserEvent, "flags/EventPass", 1}}),
    StorePurchase(Place::Main, "GemsPouch", "StorePurchase", {{GameMode::Default, "resources/Premium", 80}}),
    StorePurchase(Place::Festival, "GemsPouch", "StorePurchase",
                  {{GameMode::Default, "resources/Premium", 80}, {GameMode::UserEvent, "resources/Premium", 0}}),
    StorePurchase(Place::Main, "VipWeekly", "Subscription", {{GameMode::Default, "resources/Premium", 40}}),
    GachaPull(Place::Main),
    GachaPull(Place::Festival),
    ExpeditionClaim(Place::Main),
    ExpeditionClaim(Place::Festival),
    InboxClaim(Place::Main, false),
    InboxClaim(Place::Festival, false),
    InboxClaim(Place::Main, true),
    InboxClaim(Place::Festival, true),
    Craft(),
    SubscriptionPeriod(Place::Main),
    SubscriptionPeriod(Place::Festival),
    BlackMarket(),
    HomebaseSlot(),
    HomebaseItem(),
    WorkerLevel(Place::Main),
    Investment(Place::Main),
    Investment(Place::Festival),
    EventEnd(),
    MapDistrict(),
    ExpeditionBuyBack(),
    PassPerk(),
    WelcomeBackOffer(),
    AdHocTrade(),
    AdHocOffer(),
};

INSTANTIATE_TEST_SUITE_P(EachKind, TransactionKillTest, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param.name +
                                    (info.param.place == Place::Main ? "InTheMainGame" : "InTheFestival");
                         });

} // namespace
