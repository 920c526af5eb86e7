// The process dies by SIGKILL just after the player has done something off the board: claimed the expedition's day,
// bought back a missed one, claimed a course's milestone, bought and placed a decoration, claimed a district of the
// map. Whatever the next launch finds, each claim or purchase comes with what it granted, once, and nothing that was
// acknowledged as saved is lost.
#include "content/text/LocalizationManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/homebase/HomebaseManager.h"
#include "progression/prestige/PrestigeConfig.h"
#include "reliability/PlayTest.h"
#include "reliability/Victim.h"
#include "services/session/SessionManager.h"
#include "state/items/ItemManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"

namespace {

constexpr double DAY = 86400;
/// Items that nothing else grants: a day's reward, a milestone, a decoration's keepsake and a district's reward.
const std::string SUN = "Sun";
const std::string MEDAL = "Medal";
const std::string CHARM = "Charm";
const std::string RELIC = "Relic";
/// Courses of two days, enough that no play here comes round to the first again.
constexpr int COURSES = 40;
/// Turns between two returns of the player, and every so many returns one comes a day late.
constexpr int RETURN_TURNS = 60;
constexpr int LATE_RETURN = 3;

/// Of the victim's turns, for it to get to its moment: over ten times what the slowest kind takes.
constexpr long MOST_TURNS = 3000;

enum class Moment { DayClaim, BuyBack, Milestone, Decoration, MapClaim, Count };

/// What the save holds of the player's doings off the board.
struct Holdings {
    int claimedDays = 0;
    int boughtBack = 0;
    int milestones = 0;
    /// Bought, that is owned and not a slot's free item.
    int decorations = 0;
    int districts = 0;
    /// A slot shows nothing or an owned item.
    bool placementsOwned = true;

    static Holdings Now() {
        Holdings now;
        const ExpeditionManager& expedition = ExpeditionManager::instance();
        if (const auto config = expedition.GetConfig())
            for (const auto& course : expedition.GetCourseModels()) {
                now.claimedDays += int(std::ranges::count_if(
                    course->days, [](const auto& day) { return day->state == DayModel::State::Claimed; }));
                now.boughtBack += course->startDate != 0 ? config->saves - course->saves : 0;
                now.milestones += course->claimedMilestoneReward;
            }
        const HomebaseManager& homebase = HomebaseManager::instance();
        std::set<std::string> freeItems;
        if (const auto* slots = homebase.GetSlotsOwned())
            for (const auto& slot : *slots) {
                freeItems.insert(homebase.GetFreeItemOnSlot(slot->slotId));
                now.placementsOwned =
                    now.placementsOwned && (slot->itemId == "null" || homebase.IsItemOwned(slot->itemId));
            }
        if (const auto* items = homebase.GetItemsOwned())
            now.decorations =
                int(std::ranges::count_if(*items, [&](const auto& item) { return !freeItems.contains(item->itemId); }));
        if (const auto& prestige = PrestigeManager::instance().config())
            for (const auto& cell : prestige->mapConfigs)
                now.districts += cell && UserManager::instance().GetFlag(cell->name + "_Claimed");
        return now;
    }

    int Of(Moment moment) const {
        constexpr std::array MEMBERS{&Holdings::claimedDays, &Holdings::boughtBack, &Holdings::milestones,
                                     &Holdings::decorations, &Holdings::districts};
        return this->*MEMBERS.at(size_t(moment));
    }
};

/// What the victim has got to.
struct Report : VictimProgress {
    /// Of each kind, what the last acknowledged save held when it began.
    std::array<std::atomic<int>, size_t(Moment::Count)> saved{};
};

Json ReadShipped(const std::string& name) {
    return Json::Parse(ReadWholeFile(ProgramFolder() / ("assets/data/config/" + name + ".json")).value());
}

Json ItemReward(const std::string& item) {
    return Json::MakeObject({{"$type", "ItemReward"}, {"name", item}, {"count", 1}});
}

class OffTheBoardKillTest : public PlayTest {
protected:
    OffTheBoardKillTest() {
        Json items = ReadShipped("ItemsConfig");
        for (const std::string& item : {SUN, MEDAL, CHARM, RELIC})
            items.Find("items")->Add(Json::MakeObject({{"name", item}, {"type", "Simple"}}));
        SetConfig("ItemsConfig", items.Dump());
        // Named, for the player sees them granted.
        files[LocalizationManager::TABLE_FILE] =
            ReadWholeFile(ProgramFolder() / "assets" / LocalizationManager::TABLE_FILE).value() +
            "ItemName_Sun,Sun,Sonne,太阳\nItemName_Medal,Medal,Medaille,奖章\nItemName_Charm,Charm,Anhänger,护符\n"
            "ItemName_Relic,Relic,Relikt,遗物\n";
        SetConfig("ExpeditionConfig", ExpeditionFixture());
        // Every decoration bought brings a keepsake along, and every district pays a relic.
        const Json homebase = ReadShipped("HomebaseConfig");
        Json rewards = ReadShipped("RewardsConfig");
        for (const Json& slot : homebase["slots"].items())
            for (const Json& item : slot["items"].items())
                if (Json* set = rewards.Find("rewardSets")->Find(item["itemShopItemConfig"]["name"].StringOr()))
                    set->Add(ItemReward(CHARM));
        SetConfig("RewardsConfig", rewards.Dump());
        Json prestige = ReadShipped("PrestigeConfig");
        for (Json& cell : prestige.Find("mapConfigs")->items())
            cell.Set("rewards", Json::MakeArray({ItemReward(RELIC)}));
        SetConfig("PrestigeConfig", prestige.Dump());
    }
    static std::string ExpeditionFixture() {
        const auto shopItem = [](const std::string& name, const Json& rewards, int cost = 0) {
            Json item =
                Json::MakeObject({{"$type", "ExpeditionShopItemConfig"}, {"name", name}, {"category", "Hidden"}});
            item.Set("rewards", rewards);
            if (cost > 0) {
                item.Set("resourceCostName", "Premium");
                item.Set("resourceCostAmount", cost);
            }
            return item;
        };
        Json courses = Json::MakeArray({});
        for (int course = 0; course < COURSES; ++course) {
            Json days = Json::MakeArray({});
            for (int day = 0; day < 2; ++day) {
                Json entry = Json::MakeObject({{"name", fmt::format("Day{}", day + 1)}});
                entry.Set("reward", shopItem(fmt::format("Sun{}_{}", course, day), Json::MakeArray({ItemReward(SUN)})));
                entry.Set("buyShopItem", shopItem("ExpeditionMissedDay", Json::MakeArray({}), 1));
                days.Add(entry);
            }
            Json entry = Json::MakeObject({{"title", fmt::format("Course{}", course + 1)}});
            entry.Set("milestoneReward",
                      shopItem(fmt::format("Medal{}", course), Json::MakeArray({ItemReward(MEDAL)})));
            entry.Set("days", days);
            courses.Add(entry);
        }
        Json config = Json::MakeObject({{"saves", 1}});
        config.Set("courses", courses);
        return config.Dump();
    }

    /// Plays the late town, returning each day and now and then a day late, until it is killed. An error ends it.
    /// Killed just after the moment, or once the save that holds it is acknowledged, so that a slow machine too
    /// gets a moment of each kind saved.
    void BeVictim(Moment moment, bool afterItsSave) {
        Log::SetConsole(true, LogLevel::Error);
        RunLogged([&] {
            Launch();
            Autoplayer player(game());
            Holdings before = Holdings::Now();
            int held = 0;
            for (int turn = 1; log.errors.empty(); ++turn) {
                if (turn % RETURN_TURNS == 0 && settled() && !ViewManager::instance().activeDialog())
                    game().Away(turn % (RETURN_TURNS * LATE_RETURN) == 0 ? 2 * DAY : DAY);
                if (turn % RETURN_TURNS == 30 && settled())
                    ClaimOperatorsGift(R"({"$type": "ResourceReward", "resourceName": "CityCoin", "amount": 2000})");
                if (settled())
                    SaveAndAcknowledge();
                player.TakeTurn();
                report->now = game().clock().UnixTime();
                report->turns = turn;
                report->gaveUp = report->gaveUp || turn > MOST_TURNS;
                // Measured against the last settled turn: a purchase made while a season's change waits for the
                // dialogs to close counts once the game has settled again.
                if (settled()) {
                    const Holdings now = Holdings::Now();
                    if (now.Of(moment) > before.Of(moment))
                        held = now.Of(moment);
                    before = now;
                }
                report->atMoment = report->atMoment || report->gaveUp ||
                                   (held > 0 && (!afterItsSave || report->saved[size_t(moment)] >= held));
            }
        });
    }

    void SaveAndAcknowledge() {
        SessionManager& session = SessionManager::instance();
        if (session.isSaveQueued() || session.savingUser())
            return;
        session.SaveUser([this, held = Holdings::Now()] {
            for (size_t kind = 0; kind < size_t(Moment::Count); ++kind)
                report->saved[kind] = held.Of(Moment(kind));
        });
    }

    /// False when the victim ended in any other way. Where the kills have left a town in which the moment cannot come
    /// again (no day left to miss, say), a new player takes the late town over and tries once more.
    bool PlayAndKill(Moment moment, bool afterItsSave) {
        for (int player = 0;; ++player) {
            const bool killed = ::PlayAndKill(*report, [&] { BeVictim(moment, afterItsSave); }, m_random, 150'000);
            options.now = std::max<double>(options.now, report->now);
            if (!killed || !report->gaveUp || player == 1)
                return killed;
            StartAnotherPlayer();
        }
    }

    /// The districts whose towns lie behind the player.
    static int PassedDistricts() {
        const auto& prestige = PrestigeManager::instance().config();
        int passed = 0;
        int levels = 0;
        for (const auto& cell : prestige ? prestige->mapConfigs : std::vector<std::shared_ptr<MapConfig>>{})
            if (cell)
                passed += (levels += cell->prestigeLevels) < PrestigeManager::instance().GetTotalPrestigeLevel();
        return passed;
    }

    void StartAnotherPlayer() {
        std::filesystem::remove_all(options.game.dataFolder);
        options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
        for (auto& saved : report->saved)
            saved = 0;
        ++options.seed;
    }

    SharedReport<Report> report;

private:
    Random m_random{11};
};

TEST_F(OffTheBoardKillTest, EachClaimAndPurchaseComesWithWhatItGrantedOnceAndNoneAcknowledgedIsLost) {
    StartAnotherPlayer();
    std::array<int, size_t(Moment::Count)> highest{};
    for (int round = 0; round < (IsLongRun() ? 50 : 2 * int(Moment::Count)); ++round) {
        SCOPED_TRACE(round);
        const auto moment = Moment(round % int(Moment::Count));
        ASSERT_TRUE(PlayAndKill(moment, round / int(Moment::Count) % 2 == 1))
            << "the victim ended or hung before moment " << int(moment);
        ASSERT_FALSE(report->gaveUp) << "the victim never got to moment " << int(moment);
        options.saveFile.clear();

        Launch();
        ASSERT_TRUE(GameManager::IsReady());
        const Holdings held = Holdings::Now();
        const ItemManager& items = ItemManager::instance();
        EXPECT_EQ(items.GetItemCount(SUN), held.claimedDays);
        EXPECT_EQ(items.GetItemCount(MEDAL), held.milestones);
        EXPECT_EQ(items.GetItemCount(CHARM), held.decorations);
        EXPECT_EQ(items.GetItemCount(RELIC), held.districts);
        EXPECT_TRUE(held.placementsOwned);
        for (size_t kind = 0; kind < size_t(Moment::Count); ++kind) {
            EXPECT_GE(held.Of(Moment(kind)), report->saved[kind]) << "kind " << kind;
            highest[kind] = std::max<int>(highest[kind], report->saved[kind]);
        }
        const bool mapClaimed = held.districts >= PassedDistricts();
        Kill();
        // The districts are claimed once: a new player takes over the late town.
        if (mapClaimed)
            StartAnotherPlayer();
    }
    for (size_t kind = 0; kind < size_t(Moment::Count); ++kind)
        EXPECT_GT(highest[kind], 0) << "nothing of kind " << kind << " was ever saved";
}

} // namespace
