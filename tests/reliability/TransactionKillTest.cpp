// Every kind of purchase, claim and payout, run once in the main game and, where it can run there, inside the running
// festival, while the process dies by SIGKILL: at the moment it has run and asked for its save, while that save may be
// on its way, and once a save that followed it was acknowledged. Whatever the next launch finds, it was paid once and
// granted once, or not at all, and what it granted lies in the save of the feature that made it.
#include <csignal>
#include <fstream>
#include <set>
#include <unistd.h>

#include "content/text/LocalizationManager.h"
#include "events/crafting/CraftingManager.h"
#include "meta/expedition/ExpeditionClaims.h"
#include "meta/expedition/ExpeditionManager.h"
#include "production/investments/InvestmentManager.h"
#include "reliability/PlayTest.h"
#include "reliability/Victim.h"
#include "rewards/transactions/Transaction.h"
#include "services/inbox/InboxManager.h"
#include "services/session/SessionManager.h"
#include "shop/ShopManager.h"
#include "shop/iap/IAPManager.h"
#include "state/models/InboxItemModel.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

/// When the kill comes.
enum class Moment {
    /// It has run and asked for its save: nothing more happens.
    Executed,
    /// Within a few milliseconds after that, while the game plays on and its save is on its way.
    Saving,
    /// A save asked for after it has been acknowledged.
    Saved,
    Count
};

constexpr const char* MOMENT_NAMES[] = {"executed", "saving", "saved"};

/// Where the player is when it runs.
enum class Place { Main, Festival };

/// A number of a stored save, such as "resources/Premium", and what one run of the transaction adds to it. A probe of
/// 0 says that nothing reaches that save there.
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
    /// A fault that is known and not mended yet, which the row shows: it is skipped unless `RunKnownFaults` asks.
    std::string knownFault = {};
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
    std::atomic<bool> ran = false;
    /// Transactions that raised their event during the run.
    std::atomic<int> executed = 0;
    std::atomic<bool> failedToRun = false;
};

/// Of the victim's frames, for anything it waits for.
constexpr double LONGEST_WAIT = 60;

class TransactionKillTest : public PlayTest, public testing::WithParamInterface<Kind> {
public:
    using GameTest::files;
    using GameTest::game;
    using GameTest::local;
    using GameTest::SetConfig;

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
        if (text.empty())
            return 0;
        const Json save = Json::Parse(text);
        const Json* value = &save;
        for (size_t start = 0; start <= probe.path.size();) {
            const size_t end = std::min(probe.path.find('/', start), probe.path.size());
            value = value->isObject() ? value->Find(probe.path.substr(start, end - start)) : nullptr;
            if (!value)
                return 0;
            start = end + 1;
        }
        if (value->isBool())
            return value->BoolOr(false) ? 1 : 0;
        // A list or a record counts its members, such as the slots owned.
        if (value->isArray())
            return static_cast<double>(value->items().size());
        if (value->isObject())
            return static_cast<double>(value->members().size());
        return value->DoubleOr(0);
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
            for (size_t probe = 0; probe < kind().probes.size(); ++probe)
                report->before[probe] = Stored(kind().probes[probe], festival);
            std::ofstream(m_before.path() / "user.json") << StoredSave::Read("user");
            std::ofstream(m_before.path() / "festival.json") << (festival.empty() ? "" : StoredSave::Read(festival));

            struct Watch : Tracked {
            } watch;
            watch.Listen(Transaction::executedEvent, [&](const std::string&, const TransactionOutcome& outcome) {
                if (!outcome.executed())
                    return;
                ++report->executed;
                if (moment == Moment::Executed)
                    HoldStill();
            });
            report->ran = kind().run(*this);
            if (!report->ran) {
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
        report->ran = report->failedToRun = false;
        report->executed = 0;
        report->festival.fill(0);
        std::filesystem::remove_all(options.game.dataFolder);
        std::filesystem::create_directories(options.game.dataFolder);
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        const bool killed = ::PlayAndKill(*report, [&] { BeVictim(moment); }, m_random, 20'000);
        options.saveFile.clear();
        return killed;
    }

    /// Launches as the player would after the kill, lets what the start delivers be delivered and saved, and answers
    /// how often each probe finds the kind run.
    std::vector<double> RunsFound() {
        Launch();
        EXPECT_TRUE(game().WaitUntil(settled, LONGEST_WAIT));
        IAPManager& iap = IAPManager::instance();
        game().WaitUntil([&] { return iap.pendingProvisionQueue.empty() && !iap.HasPendingPurchase(); }, 20);
        game().Wait(1);
        SaveAndWait();
        std::vector<double> runs;
        for (size_t probe = 0; probe < kind().probes.size(); ++probe) {
            const Probe& expected = kind().probes[probe];
            const double change = Stored(expected, report->festival.data()) - report->before[probe];
            runs.push_back(expected.once == 0 ? change : change / expected.once);
        }
        return runs;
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

/// As the probes describe it: each finds it run once, all of them, or none; and a probe of 0 finds nothing.
std::string Judge(const Kind& kind, const std::vector<double>& runs, bool mustHaveRun) {
    std::string faults;
    const auto counted = std::ranges::find_if(kind.probes, [](const Probe& probe) { return probe.once != 0; });
    const double found = counted == kind.probes.end() ? 0 : runs[counted - kind.probes.begin()];
    for (size_t probe = 0; probe < runs.size(); ++probe) {
        const Probe& expected = kind.probes[probe];
        const std::string where =
            std::string(expected.save == GameMode::Default ? "the main save's " : "the festival's save's ") +
            expected.path;
        if (expected.once == 0) {
            if (runs[probe] != 0)
                faults += where + " changed by " + std::to_string(runs[probe]) + ", which it must not; ";
        } else if (runs[probe] != found)
            faults += where + " finds it run " + std::to_string(runs[probe]) + " times, where " +
                      std::to_string(found) + " are found by the first; ";
    }
    if (found != 0 && found != 1)
        faults += "run " + std::to_string(found) + " times; ";
    if (mustHaveRun && found != 1)
        faults += "its acknowledged save was lost; ";
    return faults;
}

TEST_P(TransactionKillTest, IsPaidOnceAndGrantedOnceInTheSaveOfItsFeature) {
    if (!kind().knownFault.empty() && !RunKnownFaults())
        GTEST_SKIP() << "known fault: " << kind().knownFault;
    int whole = 0;
    for (int round = 0; round < (IsLongRun() ? 30 : 2 * int(Moment::Count)); ++round) {
        const auto moment = Moment(round % int(Moment::Count));
        SCOPED_TRACE(std::string("round ") + std::to_string(round) + ", killed " + MOMENT_NAMES[int(moment)]);
        ASSERT_TRUE(PlayAndKill(moment)) << "the victim ended or hung";
        ASSERT_FALSE(report->failedToRun) << kind().name << " did not run";
        const std::vector<double> runs = RunsFound();
        const std::string faults = Judge(kind(), runs, moment == Moment::Saved);
        EXPECT_EQ(faults, "") << Changes();
        whole += runs.empty() || runs.front() == 1;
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

bool BuyFromTheShop(const std::string& item) {
    ShopManager& shop = ShopManager::instance();
    const auto config = shop.GetShopItemConfig(item);
    if (!config || !shop.CanPurchaseShopItem(config))
        return false;
    shop.PurchaseNoConfirmation(config);
    return true;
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

Kind Investment(Place place, const std::string& investment) {
    return {
        .name = "Investment",
        .place = place,
        .run = [investment](
                   TransactionKillTest&) { return InvestmentManager::instance().PurchaseInvestment(investment, 1); },
        .probes = {
            {place == Place::Main ? GameMode::Default : GameMode::UserEvent, "investments/" + investment + "/level", 1},
            {place == Place::Main ? GameMode::UserEvent : GameMode::Default, "investments/" + investment + "/level",
             0}}};
}

/// A row that shows a fault that is known and not mended yet.
Kind Known(Kind kind, std::string fault) {
    kind.knownFault = std::move(fault);
    return kind;
}

const Kind KINDS[] = {
    ShopPurchase(Place::Main, "WorkersSmall",
                 {{GameMode::Default, "resources/Premium", -30}, {GameMode::Default, "resources/Workers", 60}}),
    ShopPurchase(Place::Festival, "EventPass",
                 {{GameMode::Default, "resources/Premium", -400}, {GameMode::UserEvent, "flags/EventPass", 1}}),
    StorePurchase(Place::Main, "GemsPouch", "StorePurchase", {{GameMode::Default, "resources/Premium", 80}}),
    StorePurchase(Place::Festival, "GemsPouch", "StorePurchase",
                  {{GameMode::Default, "resources/Premium", 80}, {GameMode::UserEvent, "resources/Premium", 0}}),
    Known(StorePurchase(Place::Main, "VipWeekly", "Subscription", {{GameMode::Default, "resources/Premium", 40}}),
          "a subscription killed in its grant is granted again at the next start, with a second first day's gems"),
    GachaPull(Place::Main),
    GachaPull(Place::Festival),
    ExpeditionClaim(Place::Main),
    Known(ExpeditionClaim(Place::Festival), "a day claimed inside the festival grants into the festival's save"),
    InboxClaim(Place::Main, false),
    InboxClaim(Place::Festival, false),
    InboxClaim(Place::Main, true),
    InboxClaim(Place::Festival, true),
    Craft(),
    Investment(Place::Main, "Market"),
};

INSTANTIATE_TEST_SUITE_P(EachKind, TransactionKillTest, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param.name +
                                    (info.param.place == Place::Main ? "InTheMainGame" : "InTheFestival");
                         });

} // namespace
