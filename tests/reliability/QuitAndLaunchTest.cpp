// Quitting and launching again is nothing that a player could notice in the save.
#include "reliability/PlayTest.h"

#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/gacha/GachaBoxManager.h"
#include "ads/offerwall/OfferWallManager.h"
#include "ads/platform/AdPlatformManager.h"
#include "ads/videos/RewardVideoManager.h"
#include "events/crafting/CraftingConfig.h"
#include "events/crafting/CraftingManager.h"
#include "events/pass/EventPassManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/time/TimeManager.h"
#include "meta/expedition/ExpeditionManager.h"
#include "meta/homebase/HomebaseManager.h"
#include "meta/news/NewsManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeConfig.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/workers/WorkerManager.h"
#include "shop/ShopManager.h"
#include "shop/config/ShopCategory.h"
#include "shop/iap/IAPManager.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "tutorials/first_time/steps/FTUETutorialCompleteQuestStep.h"
#include "tutorials/first_time/steps/FTUETutorialShopStep.h"
#include "ui/doobers/InteractableDoober.h"

namespace {

/// Each number, text and switch of a save, by its path.
using Leaves = std::map<std::string, Json>;

void Flatten(const Json& json, const std::string& path, Leaves& leaves) {
    if (json.isObject())
        for (const auto& [key, value] : json.members())
            Flatten(value, path + "/" + key, leaves);
    else
        leaves[path] = json;
}

Leaves Flatten(const std::string& save) {
    Leaves leaves;
    Flatten(Json::Parse(save), "", leaves);
    return leaves;
}

/// All that a quit and a launch may change: the time stamp of the save, the count of launches that opened the
/// content gate, the views of a cross-promotion banner, which each new board shows again, and the times of the board's
/// offers: the running game advances one offer a second in turn, so one whose time ran out may wait some seconds for
/// its turn, which the first ticks of a launch give it at once. What the drones carry is
/// never saved, so it has no place here; every other timer, durations among them, is compared. The relaunch comes on a
/// clock set back, which leaves the time accounted for where it was.
bool MayChange(const std::string& path) {
    static const std::set<std::string> PATHS{"/timers/savedAt", "/counters/DLC_Gate"};
    return PATHS.contains(path) ||
           path.starts_with("/counters/" + std::string(NewsManager::CROSS_PROMO_NATIVE_BANNER_VIEW_COUNT_KEY_PREFIX)) ||
           path.starts_with("/timers/" + std::string(AdHocRewardManager::AD_HOC_REWARD_OFFER_START_TIMESTAMP)) ||
           path.starts_with("/timers/" + std::string(AdHocRewardManager::AD_HOC_REWARD_COOLDOWN_START_TIMESTAMP));
}

/// A launch begins in the main game. Quit inside a festival, it goes back to the main town as leaving the festival
/// does, and credits the main town with the time that the player spent in the festival: all that the town's production
/// touches. What the player was granted or holds apart from it is compared.
bool CreditedOnTheWayBack(const std::string& path) {
    static const std::array KEPT{
        "/counters/", "/flags/",     "/items/",           "/inboxItems", "/grantedTransactionIds",
        "/eventPass", "/gachaBoxes", "/resources/Premium"};
    return !path.starts_with("/event/") &&
           std::ranges::none_of(KEPT, [&](const char* kept) { return path.starts_with(kept); });
}

/// The flags of the first-time steps that the next launch finishes. A step that has the player claim a quest ends once
/// the dialogs of the reward are closed, and one that has the player buy in the shop once the shop is left; a quit
/// closes both: the launch records what the player had done already.
std::set<std::string> FinishedByTheQuit() {
    std::set<std::string> flags;
    if (const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE())
        for (const FTUETutorialStep* step : tutorial->activeSteps()) {
            const auto* quest = dynamic_cast<const FTUETutorialCompleteQuestStep*>(step);
            const auto* shop = dynamic_cast<const FTUETutorialShopStep*>(step);
            if ((quest &&
                 TrophyManager::instance().GetClaimedTier(quest->questStepConfig().questName, TrophyType::QUEST) > 0) ||
                (shop && shop->itemPurchaseComplete()))
                flags.insert("/flags/" + std::string(TutorialManager::FLAG_PREFIX) + step->name());
        }
    return flags;
}

/// The day's sale is announced by the launch that builds it while announcements are on; one built before the
/// tutorials let them on, as the launch of the sitting that ends them, is announced by the next launch.
std::set<std::string> AnnouncedByTheLaunch() {
    const ShopManager& shop = ShopManager::instance();
    const auto* sales = shop.GetShopItemConfigsInCategory(ShopCategory::DYNAMIC_SALE);
    if (!shop.SaleBundleInterstitialEnabled() || !sales || sales->empty())
        return {};
    return {"/flags/" + std::string(ShopManager::DAILY_NEW_BUNDLE_DISPLAYED)};
}

/// The expedition starts its first course where the player first meets it, on the board that follows the tutorial
/// that opens it: a launch builds that board, as a prestige does.
std::set<std::string> BegunByTheLaunch() {
    const ExpeditionManager& expedition = ExpeditionManager::instance();
    if (!expedition.IsEnabled() || !expedition.GetCourseModels().empty())
        return {};
    return {"/expeditionModel/courses"};
}

/// What the play has just done that is worth quitting after.
enum class Moment {
    None,
    Purchase,
    Prestige,
    LevelUp,
    Claim,
    Pull,
    Video,
    Pigeon,
    Credit,
    DayClaim,
    BuyBack,
    Milestone,
    Decoration,
    Placement,
    MapClaim,
};

std::string_view NameOf(Moment moment) {
    constexpr std::array NAMES{"a while",
                               "a purchase",
                               "a prestige",
                               "a worker's level-up",
                               "a claim of a gift",
                               "a gacha box pull",
                               "a watched video",
                               "a tap on the pigeon",
                               "an offer wall credit",
                               "a claim of the expedition's day",
                               "a missed day bought back",
                               "a course's milestone",
                               "a decoration bought",
                               "a decoration placed",
                               "a claim of a district of the map"};
    return NAMES.at(static_cast<size_t>(moment));
}

/// What the player has done off the board, as the save holds it: each count only grows while a course lasts.
struct OffTheBoard {
    int claimedDays = 0;
    int boughtBack = 0;
    int milestones = 0;
    int decorations = 0;
    std::string placements;
    int districts = 0;

    static OffTheBoard Now() {
        OffTheBoard now;
        const ExpeditionManager& expedition = ExpeditionManager::instance();
        if (const auto config = expedition.GetConfig())
            for (const auto& course : expedition.GetCourseModels()) {
                now.claimedDays += int(std::ranges::count_if(
                    course->days, [](const auto& day) { return day->state == DayModel::State::Claimed; }));
                now.boughtBack += course->startDate != 0 ? config->saves - course->saves : 0;
                now.milestones += course->claimedMilestoneReward;
            }
        const HomebaseManager& homebase = HomebaseManager::instance();
        if (const auto* items = homebase.GetItemsOwned())
            now.decorations = int(items->size());
        if (const auto* slots = homebase.GetSlotsOwned())
            for (const auto& slot : *slots)
                now.placements += slot->slotId + "=" + slot->itemId + " ";
        if (const auto& prestige = PrestigeManager::instance().config())
            for (const auto& cell : prestige->mapConfigs)
                now.districts += cell && UserManager::instance().GetFlag(cell->name + "_Claimed");
        return now;
    }

    /// The first of what changed since `before`.
    Moment Since(const OffTheBoard& before) const {
        if (boughtBack > before.boughtBack)
            return Moment::BuyBack;
        if (milestones > before.milestones)
            return Moment::Milestone;
        if (claimedDays > before.claimedDays)
            return Moment::DayClaim;
        if (decorations > before.decorations)
            return Moment::Decoration;
        if (placements != before.placements)
            return Moment::Placement;
        if (districts > before.districts)
            return Moment::MapClaim;
        return Moment::None;
    }
};

/// A free box of a hundred tokens, an item that changes nothing else in the play.
constexpr const char* BOX = R"({"name": "Crate", "boxItems": [{"name": "Token", "rarity": "Common", "count": 100,
    "reward": {"$type": "ItemReward", "name": "Token", "count": 1}}]})";

class QuitAndLaunchTest : public PlayTest {
protected:
    QuitAndLaunchTest() {
        Json items = Json::Parse(ReadWholeFile(ProgramFolder() / "assets/data/config/ItemsConfig.json").value());
        items.Find("items")->Add(Json::MakeObject({{"name", "Token"}, {"type", "Simple"}}));
        SetConfig("ItemsConfig", items.Dump());
        SetConfig("GachaBoxesConfig", R"({"gachaBoxFiles": ["Crate"]})");
        SetConfig("gacha_boxes/Crate", BOX);
    }

    /// The frames of the quit are too short for anything to be produced in them. The save of the festival, if one is
    /// named, comes under "/event".
    Leaves QuitAndReadSave(const std::string& festival = {}) {
        game().SetFrameSeconds(1e-7);
        game().Step(10);
        game().Quit();
        Leaves leaves = Flatten(StoredSave::Read());
        if (!festival.empty())
            Flatten(Json::Parse(StoredSave::Read(festival)), "/event", leaves);
        Kill();
        return leaves;
    }

    /// Starts the clock early, so that the loading ends before the moment of the quit and earns nothing.
    void LaunchInNoTime() {
        options.now -= 10;
        Launch(beforeEachLaunch);
    }

    /// What each launch of the test does once the services exist.
    Action beforeEachLaunch;

    /// Compares the save in memory, as the player left it, with the one that the next launch leaves.
    void ExpectRelaunchToChangeNothing() {
        game().Wait(7); // trophies are looked at every six seconds, and a launch would bring that forward
        // A trophy reached since their last look, within those seconds, is claimed now rather than by the launch.
        for (const std::string& type : TrophyManager::GetTrophyTypes())
            if (type != TrophyType::QUEST)
                TrophyManager::instance().UpdateAchievedTiers(type);
        game().SetFrameSeconds(1e-7);
        game().Step(10);
        // The expedition's days follow the clock as it is next looked at, which a launch does at once.
        ExpeditionManager::instance().UpdateModel();
        Leaves before = Flatten(UserManager::instance().GetUser(GameMode::Default)->Serialize());
        const std::string festival =
            GameManager::CurrentMode() == GameMode::UserEvent ? GameModeRecord::current().activatedScheduleName : "";
        if (!festival.empty())
            Flatten(Json::Parse(UserManager::instance().GetUser(GameMode::UserEvent)->Serialize()), "/event", before);
        const std::string gifts = InboxManager::instance().SerializeAdminInbox().value_or("");
        std::set<std::string> finished = FinishedByTheQuit();
        finished.merge(AnnouncedByTheLaunch());
        const std::set<std::string> begun = BegunByTheLaunch();
        QuitAndReadSave(festival);
        const double quitTime = options.now;
        LaunchInNoTime();
        EXPECT_EQ(InboxManager::instance().SerializeAdminInbox().value_or(""), gifts) << "the operators' gifts";
        Leaves after = QuitAndReadSave(festival);
        for (const auto& [path, value] : before)
            after.try_emplace(path);
        for (const auto& [path, value] : after)
            if (MayChange(path) || (begun.contains(path) && before[path].Dump() == "[]") ||
                (!festival.empty() && CreditedOnTheWayBack(path)))
                continue;
            else if (finished.contains(path))
                EXPECT_EQ(value.Dump(), "true") << path;
            else if (value.isNumber() || before[path].isNumber())
                EXPECT_NEAR(value.DoubleOr(0), before[path].DoubleOr(0), 1e-3) << path;
            else
                EXPECT_EQ(value.Dump(), before[path].Dump()) << path;
        options.now = quitTime;
        Launch(beforeEachLaunch);
    }

    /// Plays until something happens that has not yet been quit after on this level, or for so many turns. Then plays
    /// on until the game has settled.
    Moment PlayToAMoment(int turns) {
        struct Watch : Tracked {
            Moment seen = Moment::None;
            /// Each that has not been quit after on its level; the quit comes after all of them.
            std::set<std::pair<int, Moment>> all;
        } watch;
        const auto see = [&](Moment moment) {
            return [&watch, moment, this] {
                if (m_quitAfter.contains({level(), moment}))
                    return;
                watch.all.insert({level(), moment});
                if (watch.seen == Moment::None)
                    watch.seen = moment;
            };
        };
        watch.Listen(InvestmentManager::investmentPurchasedEvent, see(Moment::Purchase));
        watch.Listen(WorkerManager::workerLevelUpEvent, see(Moment::LevelUp));
        watch.Listen(PrestigeManager::onPrestigeEvent, see(Moment::Prestige));
        watch.Listen(InboxManager::inboxItemClaimedEvent, see(Moment::Claim));
        watch.Listen(GachaBoxManager::gachaBoxPulledCallbacks, see(Moment::Pull));
        watch.Listen(InteractableDoober::dooberClicked, [see](InteractableDoober&) { see(Moment::Pigeon)(); });
        watch.Listen(InboxManager::inboxItemAddedEvent, [see](const auto& item, InboxType) {
            if (std::ranges::find(item->tags, OfferWallManager::CREDIT_REWARD_TAG) != item->tags.end())
                see(Moment::Credit)();
        });
        local().ads.answer = VideoAnswer::Watch;
        {
            Autoplayer player(game());
            // Off the board the player may go on while a season's change waits for the dialogs to close: what it did
            // then is seen once the game has settled.
            OffTheBoard before = OffTheBoard::Now();
            for (int turn = 0;
                 (turns-- > 0 && watch.seen == Moment::None) || !settled() || GiftUnread() || NewsStillToCome();
                 ++turn) {
                if (GiftUnread())
                    InboxManager::instance().ReadAdminInboxAgain();
                if (turn % 20 == 19)
                    ClaimOperatorsGift(R"({"$type": "ResourceReward", "resourceName": "Premium", "amount": 3})");
                if (turn % 20 == 9 && settled())
                    GachaBoxManager::instance().PullGachaBox(GachaBoxManager::instance().GetGachaBoxConfig("Crate"), 1);
                if (turn % 40 == 14 && settled())
                    RewardVideoManager::instance().TryDisplayRewardVideo("StackableAdVideoReward",
                                                                         [see](const std::string&, bool watched) {
                                                                             if (watched)
                                                                                 see(Moment::Video)();
                                                                         });
                if (turn % 40 == 24 && settled()) {
                    local().ads.AddCredit(Json::MakeObject({{"credits", 2}}));
                    UserManager::instance().SetTimer(OfferWallManager::LAST_OFFERWALL_ENGAGEMENT_TIMESTAMP,
                                                     TimeManager::instance().GetServerTime());
                    AdPlatformManager::instance().PollOfferWall();
                }
                player.TakeTurn();
                if (settled()) {
                    const OffTheBoard now = OffTheBoard::Now();
                    if (const Moment offTheBoard = now.Since(before); offTheBoard != Moment::None)
                        see(offTheBoard)();
                    before = now;
                }
            }
        }
        // A prestige counts on the level that it reaches.
        m_quitAfter.insert({level(), watch.seen});
        m_quitAfter.merge(watch.all);
        return watch.seen;
    }

    /// The operators wrote a gift that the game has not read yet: a save that began meanwhile drops the read, and a
    /// quit then would leave the gift for the next launch to find.
    bool GiftUnread() {
        LocalBackend& backend = local().backend;
        if (!settled() || !backend.account())
            return false;
        const UserData records = backend.store().GetRecords(*backend.account(), BackendStore::Access::Player);
        const UserDataRecord* stored = Lookup(records, InboxManager::ADMIN_INBOX_KEY);
        const Json document = stored ? Json::Parse(stored->value) : Json();
        const InboxItems* known = InboxManager::instance().GetInbox(InboxType::Admin);
        return document["inboxItems"].isArray() && document["inboxItems"].items().size() > (known ? known->size() : 0);
    }

    /// The news that greets the player is shown at the first free moment of a run; a quit before it would leave it to
    /// the next launch. The player reads it first.
    static bool NewsStillToCome() {
        const NewsManager& news = NewsManager::instance();
        return settled() && news.isReady() && news.shouldDisplayMessages && news.HasMessages();
    }

    static double Gems() { return UserManager::instance().GetUser(GameMode::Default)->resources["Premium"]; }

    bool HasQuitAfter(int onLevel, Moment moment) const { return m_quitAfter.contains({onLevel, moment}); }
    bool HasQuitAfterOnAnyLevel(Moment moment) const {
        return std::ranges::any_of(m_quitAfter, [moment](const auto& done) { return done.second == moment; });
    }

private:
    std::set<std::pair<int, Moment>> m_quitAfter;
};

TEST_F(QuitAndLaunchTest, AllThroughAPlayItChangesNothingButTimeStamps) {
    // The long run goes to the last town, and plays in it for a while.
    const int lastLevel = IsLongRun() ? 12 : 4;
    const int lastLevelPoints = IsLongRun() ? 6 : 2;
    Launch();
    int pointsOnLastLevel = 0;
    const auto done = [&] { return HasQuitAfter(lastLevel, Moment::Purchase) && pointsOnLastLevel >= lastLevelPoints; };
    for (int point = 0; !done() && !HasFailure(); ++point) {
        const int from = level();
        const Moment moment = PlayToAMoment(IsLongRun() ? 400 : 131);
        SCOPED_TRACE(fmt::format("point {}, after {} on level {}", point, NameOf(moment), level()));
        ExpectRelaunchToChangeNothing();
        pointsOnLastLevel += level() == lastLevel;
        ASSERT_LT(point, 1000) << "the play gets nowhere from level " << from;
    }
    EXPECT_TRUE(HasQuitAfter(lastLevel, Moment::Prestige));
    EXPECT_TRUE(HasQuitAfterOnAnyLevel(Moment::LevelUp));
    EXPECT_TRUE(HasQuitAfterOnAnyLevel(Moment::Claim));
    EXPECT_TRUE(HasQuitAfterOnAnyLevel(Moment::Pull));
    EXPECT_TRUE(HasQuitAfterOnAnyLevel(Moment::Video));
    EXPECT_TRUE(HasQuitAfterOnAnyLevel(Moment::Pigeon));
    EXPECT_TRUE(HasQuitAfterOnAnyLevel(Moment::Credit));
}

TEST_F(QuitAndLaunchTest, NorOffTheBoard) {
    // The days pass here, and the news that is due again shows once a run: at the next launch.
    beforeEachLaunch = [this] { local().backend.titleData.erase("NewsPayload"); };
    options.saveFile = ProgramFolder() / "../../tests/fixtures/saves/late.json";
    Launch(beforeEachLaunch);
    options.saveFile.clear();
    // The day's first claim greets the player.
    Play(50);
    // Enough for a few decorations, from the operators as a player would get it.
    for (int turn = 0;
         !ClaimOperatorsGift(R"({"$type": "ResourceReward", "resourceName": "CityCoin", "amount": 5000})"); ++turn) {
        ASSERT_LT(turn, 100) << "the gift never came";
        game().Step();
    }
    const std::array wanted{Moment::DayClaim,   Moment::BuyBack,   Moment::Milestone,
                            Moment::Decoration, Moment::Placement, Moment::MapClaim};
    const auto missing = [&] {
        std::string names;
        for (const Moment moment : wanted)
            if (!HasQuitAfter(12, moment))
                names += std::string(NameOf(moment)) + "; ";
        return names;
    };
    for (int point = 0; !missing().empty() && !HasFailure(); ++point) {
        ASSERT_LT(point, 40) << "the play never got to " << missing();
        // The next visit comes the next day; once, two days later, so that a day is missed.
        if (!ExpeditionManager::instance().ShouldShowPopup() && OffTheBoard::Now().claimedDays > 0)
            game().Away(HasQuitAfter(12, Moment::BuyBack) ? 86400 : 2 * 86400);
        const Moment moment = PlayToAMoment(150);
        SCOPED_TRACE(fmt::format("point {}, after {}", point, NameOf(moment)));
        if (moment != Moment::None)
            ExpectRelaunchToChangeNothing();
    }
}

TEST_F(QuitAndLaunchTest, NorInAFestivalOrAfterIt) {
    options.now = INSIDE_A_FESTIVAL;
    OfferTheEventsAsShipped();
    LaunchLateSave();
    // The welcome back of the main town first.
    Play(20);
    const auto enter = [&] { ASSERT_TRUE(EnterTheFestival()); };
    enter();
    {
        SCOPED_TRACE("after going into the festival");
        ExpectRelaunchToChangeNothing();
        enter();
    }
    {
        SCOPED_TRACE("after its pass was bought in the festival's shop");
        ShopManager& shop = ShopManager::instance();
        const auto pass = shop.GetShopItemConfig("EventPass");
        ASSERT_TRUE(pass && shop.CanPurchaseShopItem(pass));
        const double gems = Gems();
        shop.PurchaseNoConfirmation(pass);
        ASSERT_TRUE(EventPassManager::instance().IsEnabled());
        EXPECT_EQ(Gems(), gems - pass->GetCost()->GetCharge(1)->total);
        ExpectRelaunchToChangeNothing();
        enter();
    }
    {
        SCOPED_TRACE("after a golem was set to work");
        EventPassManager& perks = EventPassManager::instance();
        bool started = false;
        for (int turn = 0; !started; ++turn) {
            ASSERT_LT(turn, 50) << "no golem could be set to work";
            Play(10);
            const auto& investments = InvestmentManager::instance().GetActiveInvestmentNames();
            started = std::ranges::any_of(investments, [&](const std::string& name) {
                return !perks.IsInvestmentAutomatedByPerk(name) && perks.StartAutomation(name);
            });
        }
        ExpectRelaunchToChangeNothing();
        enter();
    }
    {
        SCOPED_TRACE("after a craft");
        CraftingManager& crafting = CraftingManager::instance();
        const auto& recipes = crafting.config()->recipes;
        bool crafted = false;
        for (int turn = 0; !crafted; ++turn) {
            ASSERT_LT(turn, 50) << "nothing could be crafted";
            Play(10);
            crafted = std::ranges::any_of(recipes, [&](const auto& recipe) {
                return recipe && recipe->CheckPrerequisites() && recipe->TiersLeft() > 0 &&
                       crafting.CraftRecipe(recipe, 1) == 1;
            });
        }
        ExpectRelaunchToChangeNothing();
        enter();
    }
    {
        SCOPED_TRACE("after leaving the festival");
        ASSERT_TRUE(LeaveTheFestival());
        ExpectRelaunchToChangeNothing();
        EXPECT_EQ(GameManager::CurrentMode(), GameMode::Default);
    }
}

TEST_F(QuitAndLaunchTest, NorAfterAPurchaseThroughTheStore) {
    LaunchLateSave();
    Play(20);
    IAPManager& iap = IAPManager::instance();
    const double gems = Gems();
    local().store.answer = SheetAnswer::Buy;
    iap.Purchase("GemsPouch", "Shop", {});
    ASSERT_TRUE(game().WaitUntil([&] { return !iap.HasPendingPurchase() && iap.pendingProvisionQueue.empty(); }, 20));
    ASSERT_EQ(Gems(), gems + 80) << "the pouch was not granted";
    const auto transactions = local().store.Ledger();
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].state, LedgerState::Consumed);
    // The relaunch neither grants the pouch again nor loses it.
    ExpectRelaunchToChangeNothing();
    EXPECT_EQ(Gems(), gems + 80);
}

TEST_F(QuitAndLaunchTest, NorDoesItInAFullTown) {
    LaunchLateSave();
    Play(50);
    ExpectRelaunchToChangeNothing();
}

} // namespace
