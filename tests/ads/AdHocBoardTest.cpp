/*
 * Runs reward offers against a live board: the places that show video and trade offers, the pigeon
 * and the animals. Each test writes its offers as JSON, starts the game with them, moves the
 * offers on and checks what appears, what is paid and which timestamps are set. The pigeon test
 * that sets the flag "Offers" lets the feature run by itself; the others leave the flag unset and
 * step each offer by direct calls. TimeTravel moves the server clock for cooldowns, while
 * game().Wait lets flights, dialogs and videos proceed.
 */
#include "ads/adhoc/AdHocRewardManager.h"
#include "ads/adhoc/views/AdHocAdGameboardButton.h"
#include "ads/adhoc/views/AdHocSoftCurrencyConfirmDialog.h"
#include "ads/animals/Animal.h"
#include "content/assets/PrefabManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "framework/time/TimeManager.h"
#include "gameboard/Gameboard.h"
#include "gameboard/GameboardPanel.h"
#include "progression/ProgressionTest.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/doobers/InteractableDoober.h"
#include "ui/widgets/UIFlyUp.h"

using namespace testing;

namespace {

/// A bird that takes 20 s to cross, so that a test can tap it on the way.
constexpr const char* BIRD =
    R"({"InteractableDoober": {"button": "#Hit", "skeletonGraphic": "#Body", "sortingLayerName": "UI - Dialog",
      "options": {"tweenUpTime": 20}},
    "children": [{"name": "Body", "Image": {"solid": true}},
      {"name": "Hit", "size": [160, 160], "Button": {"onClick": "InteractableDoober.OnClick"}}]})";

} // namespace

/// The offers' places on the board, and the pigeon. The feature runs while the flag "Offers" is set.
class AdHocBoardTest : public ProgressionTest {
protected:
    // Sets up what the tests share. The clip has no rewards of its own, so what a video pays comes
    // from the offer. The loot table has a single entry, so a roll yields 7 Premium and the sums
    // can be checked exactly.
    AdHocBoardTest() {
        files["views/Bird.json"] = BIRD;
        files["views/Decoration.json"] = "{}";
        SetConfig("RewardVideosConfig", R"({"rewardVideos": [{"name": "Clip", "rewards": []}]})");
        PatchConfig("LootsConfig", R"({"lootTables": [{"name": "Seeds", "lootOdds": [
            {"odds": 1, "loot": {"$type": "ResourceLoot", "resourceName": "Premium", "amount": 7}}]}]})");
    }

    // `offers` is the inside of a JSON array, and `members` holds further members for the state
    // the game starts with, such as timers or resources. The configuration has to be in place
    // before Start. Both pigeon keys lead to the same template, so tests tell the pigeons apart by
    // `dooberName`.
    void StartOffers(const std::string& offers, const std::string& members = {}) {
        SetConfig("AdHocRewardConfig",
                  R"({"prereqs": [{"$type": "FlagPrerequisite", "key": "Offers", "value": true}], "offers": [)" +
                      offers + "]}");
        Start(members);
        PrefabManager::instance().LoadCSV("Key,Value\nAdHoc_Pigeon,Bird\nAdHoc_Pigeon_White,Bird\n");
    }

    /// A live place of that kind on a node of its own; `container` holds its decoration.
    template <class Locator>
    ::Ref<Locator> Place() {
        // The leading :: in the return type picks the engine's Ref, because the using directive
        // also brings in testing::Ref. The decoration's template is the empty one from the
        // constructor: its presence is all that counts.
        Node& node = Node::Create("Place", &ViewManager::instance().canvasPanel()->node());
        auto& locator = node.AddComponent<Locator>();
        locator.container = &node;
        locator.decorationPrefab = Template::Find("Decoration");
        return &locator;
    }

    static AdHocRewardManager& offers() { return AdHocRewardManager::instance(); }
    static int Now() { return TimeManager::instance().GetServerTime(); }
    // Searches again at each call, so the result reflects the pigeons that are out at that moment.
    static std::vector<InteractableDoober*> Birds() {
        return ViewManager::instance().canvasPanel()->node().GetComponentsInChildren<InteractableDoober>();
    }
};

// The first offer waits for a flag that is never set. The second can run, with a cooldown of 120.
// The timers belong to an offer that the configuration does not contain.
TEST_F(AdHocBoardTest, OnlyTheFirstLivePlaceShowsTheVideoButtonUntilTheOfferIsDismissed) {
    StartOffers(R"({"$type": "AdHocVideoOfferConfig", "name": "AdHocUpgradeCurrencyAd_Late",
                    "prereqs": [{"$type": "FlagPrerequisite", "key": "Late", "value": true}]},
                   {"$type": "AdHocVideoOfferConfig", "name": "AdHocUpgradeCurrencyAd_Now", "rewardVideoName": "Clip",
                    "offerPeriod": 60, "cooldownPeriod": 120})",
                R"("timers": {"AdHocRewardOfferStartTimestamp_AdHocUpgradeCurrencyAd_Old": 5,
                              "AdHocRewardCooldownStartTimestamp_AdHocUpgradeCurrencyAd_Old": 5})");
    const std::string name = "AdHocUpgradeCurrencyAd_Now";
    ::Ref<AdHocAdGameboardLocator> gone = Place<AdHocAdGameboardLocator>();
    // The destroyed place stays first in the list, so the manager has to pass over it to reach the
    // first live one.
    gone->node().Destroy();
    const std::vector<::Ref<AdHocAdGameboardLocator>> places = {gone, Place<AdHocAdGameboardLocator>(),
                                                                Place<AdHocAdGameboardLocator>()};
    for (const auto& place : {places[1], places[2]}) {
        place->button = &Node::Create("Button", &place->node()).AddComponent<AdHocAdGameboardButton>();
        // Hidden to begin with, so a button that is active later was switched on by the manager.
        place->button->node().SetActive(false);
    }
    offers().RegisterAdHocAdGameboardLocations(places);
    const auto shown = [&] {
        return std::vector<bool>{places[1]->decoration() != nullptr, places[2]->decoration() != nullptr};
    };

    local().ads.videosAvailable = false;
    // The offer itself becomes active without a video; what is held back is its place on the
    // board.
    ASSERT_TRUE(offers().TryUpdateAdHocRewardState(name));
    EXPECT_THAT(shown(), ElementsAre(false, false)) << "without a video to play";
    local().ads.videosAvailable = true;
    // Updated twice on purpose: the second call must not decorate the other place as well.
    offers().TryUpdateAdHocRewardState(name);
    offers().TryUpdateAdHocRewardState(name);
    EXPECT_THAT(shown(), ElementsAre(true, false));
    EXPECT_TRUE(places[1]->button->node().activeSelf()) << "its button, which carries the offer";
    EXPECT_FALSE(places[2]->button->node().activeSelf());
    EXPECT_EQ(offers().GetOfferPeriodStartTimestamp(name), Now());
    const StringMap<int>& timers = *UserManager::instance().GetTimers();
    // Timers of an offer that is no longer configured are cleared away, both its start and its
    // cooldown.
    EXPECT_FALSE(timers.contains("AdHocRewardOfferStartTimestamp_AdHocUpgradeCurrencyAd_Old"));
    EXPECT_FALSE(timers.contains("AdHocRewardCooldownStartTimestamp_AdHocUpgradeCurrencyAd_Old"));

    // The 10 seconds set the dismissal apart from the offer's start. At 119 after the dismissal,
    // 129 have passed since the start: a cooldown of 120 counted from the start would be over, but
    // the offer still rests. One second more ends it.
    TimeManager::instance().TimeTravel(10);
    offers().DismissAdHocReward(name);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    TimeManager::instance().TimeTravel(119);
    EXPECT_FALSE(offers().TryUpdateAdHocRewardState(name));
    TimeManager::instance().TimeTravel(1);
    ASSERT_TRUE(offers().TryUpdateAdHocRewardState(name));
    EXPECT_THAT(shown(), ElementsAre(true, false));
}

// The counterpart of the video button: a trade plays no video, so a lack of videos must not hide
// it. The repeated update again checks that the second place stays empty, and the dismissal that
// the decoration goes away.
TEST_F(AdHocBoardTest, TheTradePlaceShowsAnActiveTradeWithNoVideoToPlay) {
    StartOffers(R"({"$type": "WorkerCardsForWorkersAdHocTradeOfferConfig", "name": "TradeWorkerCardsForWorkers",
                    "workerCardCount": 5, "workersAmount": 100})");
    const std::vector<::Ref<AdHocTradeGameboardLocator>> places = {Place<AdHocTradeGameboardLocator>(),
                                                                   Place<AdHocTradeGameboardLocator>()};
    offers().RegisterAdHocTradeGameboardLocations(places);
    local().ads.videosAvailable = false;
    offers().TryUpdateAdHocRewardState("TradeWorkerCardsForWorkers");
    offers().TryUpdateAdHocRewardState("TradeWorkerCardsForWorkers");
    EXPECT_TRUE(places[0]->decoration());
    EXPECT_FALSE(places[1]->decoration());
    offers().DismissAdHocReward("TradeWorkerCardsForWorkers");
    EXPECT_FALSE(places[0]->decoration());
}

// The video offer "Double" waits for a flag that stays unset, so the plain pigeon flies. Premium
// starts at 0, so the amount after the tap is the loot alone.
TEST_F(AdHocBoardTest, APigeonFliesWhileItsOfferIsActiveAndItsTapPaysOnceAndStartsTheCooldownAgain) {
    StartOffers(R"({"$type": "AdHocOfferConfig", "name": "AdHocSoftCurrencyFlyover", "lootTableName": "Seeds",
                    "rewardVideoOfferName": "Double", "cooldownPeriod": 600},
                   {"$type": "AdHocVideoOfferConfig", "name": "Double", "rewardVideoName": "Clip",
                    "bonusMultiplier": 2, "prereqs": [{"$type": "FlagPrerequisite", "key": "Double", "value": true}]})",
                R"("resources": {"Premium": 0})");
    ASSERT_TRUE(Birds().empty());
    // From here the feature runs by itself, and the pigeon has to come out within 5 seconds
    // without a direct update.
    UserManager::instance().SetFlag("Offers", true);
    ASSERT_TRUE(game().WaitUntil([] { return !Birds().empty(); }, 5));
    InteractableDoober& bird = *::Ref(Birds().at(0));
    EXPECT_EQ(bird.dooberName, "AdHoc_Pigeon") << "its video offer is not active";
    EXPECT_FALSE(offers().IsOfferActive("AdHocSoftCurrencyFlyover")) << "it is dismissed once the pigeon is out";
    // Kept to show later that the tap writes a new timestamp and does not leave this one standing.
    const int out = offers().GetCooldownPeriodStartTimestamp("AdHocSoftCurrencyFlyover");

    // No second pigeon while one is on screen, even with its offer active again.
    TimeManager::instance().TimeTravel(600);
    // The 600 end the cooldown, and the wait gives the feature time to act on it. Together with
    // the next wait this takes 5 seconds, well inside the pigeon's flight of 20.
    game().Wait(4);
    ASSERT_EQ(Birds().size(), 1u);
    ASSERT_TRUE(offers().IsOfferActive("AdHocSoftCurrencyFlyover"));

    game().Wait(1);
    // The second tap must pay nothing: 7 and not 14, with one text flying up.
    bird.OnClick();
    bird.OnClick();
    EXPECT_EQ(Amount("Premium"), 7);
    EXPECT_FALSE(bird.button->interactable);
    EXPECT_EQ(bird.node().GetComponentsInChildren<UIFlyUp>().size(), 1u);
    // The offer had become active again during the flight, so the tap has to dismiss it a second
    // time, and the cooldown starts over from now.
    EXPECT_FALSE(offers().IsOfferActive("AdHocSoftCurrencyFlyover"));
    EXPECT_EQ(offers().GetCooldownPeriodStartTimestamp("AdHocSoftCurrencyFlyover"), Now());
    EXPECT_GT(Now(), out);
}

TEST_F(AdHocBoardTest, APigeonFliesWhiteWhileItsVideoOfferIsActiveAndAPrestigeEndsItsOffer) {
    StartOffers(R"({"$type": "AdHocOfferConfig", "name": "AdHocSoftCurrencyFlyover", "lootTableName": "Seeds",
                    "rewardVideoOfferName": "Double", "cooldownPeriod": 600},
                   {"$type": "AdHocVideoOfferConfig", "name": "Double", "rewardVideoName": "Clip",
                    "bonusMultiplier": 2})");
    // "Double" goes first, because the pigeon's colour depends on whether that offer is active
    // when the pigeon is sent out.
    offers().TryUpdateAdHocRewardState("Double");
    offers().TryUpdateAdHocRewardState("AdHocSoftCurrencyFlyover");
    ASSERT_EQ(Birds().size(), 1u);
    EXPECT_EQ(Birds()[0]->dooberName, "AdHoc_Pigeon_White");

    // Sending the pigeon out dismissed its offer. The cooldown has to pass before the offer can be
    // active again and the prestige has something to end.
    TimeManager::instance().TimeTravel(600);
    ASSERT_TRUE(offers().TryActivateOffer("AdHocSoftCurrencyFlyover"));
    // Raising the event directly stands in for playing through a prestige. The video offer must
    // outlast it.
    PrestigeManager::onPrestigeEvent();
    EXPECT_FALSE(offers().IsOfferActive("AdHocSoftCurrencyFlyover"));
    EXPECT_TRUE(offers().IsOfferActive("Double"));
}

// The tap pays 7 at once, whatever the player answers. Accepting the dialog and watching the video
// adds 7 x 2 = 14 on top, which makes 21, and uses up the video offer.
TEST_F(AdHocBoardTest, AWhitePigeonsLootStaysAndItsVideoGrantsItAgainMultiplied) {
    StartOffers(R"({"$type": "AdHocOfferConfig", "name": "AdHocSoftCurrencyFlyover", "lootTableName": "Seeds",
                    "rewardVideoOfferName": "Double", "cooldownPeriod": 600},
                   {"$type": "AdHocVideoOfferConfig", "name": "Double", "rewardVideoName": "Clip",
                    "bonusMultiplier": 2, "cooldownPeriod": 600})",
                R"("resources": {"Premium": 0})");
    offers().TryUpdateAdHocRewardState("Double");
    offers().TryUpdateAdHocRewardState("AdHocSoftCurrencyFlyover");
    ASSERT_EQ(Birds().size(), 1u);
    game().Wait(1);
    Birds()[0]->OnClick();
    EXPECT_EQ(Amount("Premium"), 7);
    // Gives the dialog time to open after the tap.
    game().Wait(1);
    auto* dialog = dynamic_cast<AdHocSoftCurrencyConfirmDialog*>(ViewManager::instance().activeDialog());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(offers().IsOfferActive("Double")) << "until the player answers";

    // Set before the button is pressed, since accepting starts the video that takes this answer.
    local().ads.answer = VideoAnswer::Watch;
    dialog->OnAcceptButtonClick();
    game().Wait(3);
    EXPECT_EQ(Amount("Premium"), 7 + 14);
    EXPECT_FALSE(offers().IsOfferActive("Double"));
}

// As with the pigeon, the offer is dismissed as soon as the animal is out, and the tap pays once
// however often it comes.
TEST_F(AdHocBoardTest, AnActiveAnimalOfferSendsItsAnimalOutWhoseTapPaysOnceAndRestsTheOffer) {
    StartOffers(R"({"$type": "TownHappeningsFishOfferConfig", "name": "Fish", "lootTableName": "Seeds",
                    "speed": 40, "cooldownPeriod": 600})",
                R"("resources": {"Premium": 0})");
    const auto fish = [] { return GameboardPanel::GetGameboard()->node().GetComponentsInChildren<Animal>(); };
    offers().TryUpdateAdHocRewardState("Fish");
    ASSERT_EQ(fish().size(), 1u);
    EXPECT_FALSE(offers().IsOfferActive("Fish"));
    EXPECT_EQ(offers().GetOfferPeriodStartTimestamp("Fish"), Now());
    // Moves the clock on from the moment the animal went out; otherwise the last check could not
    // tell a cooldown started at the tap from one started then.
    TimeManager::instance().TimeTravel(5);

    Animal& animal = *fish()[0];
    animal.OnClick();
    animal.OnClick();
    EXPECT_EQ(Amount("Premium"), 7);
    const auto flyUps = animal.flyUpAttachment->GetComponentsInChildren<UIFlyUp>();
    ASSERT_EQ(flyUps.size(), 1u);
    // Measures how long one local unit is in the world, which is the node's scale with that of all
    // its parents. The text must match the animal's parent, so the animal's own scale must not
    // carry over to it.
    const auto unit = [](const Node& node) { return (node.LocalToWorld({1, 0}) - node.LocalToWorld({0, 0})).length(); };
    EXPECT_NEAR(unit(flyUps[0]->node()), unit(*animal.node().parent()), 0.01) << "as big as the board's other texts";
    EXPECT_EQ(offers().GetCooldownPeriodStartTimestamp("Fish"), Now()) << "rested again at the tap";
}
