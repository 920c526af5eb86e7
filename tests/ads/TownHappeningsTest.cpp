/*
 * Builds a small town from JSON, asks the manager for animals and checks which may come, where
 * they start, how they move, how a tap sends them off and what is reported. SetBoard writes the
 * view file and StartTown the level before it launches the game, so a test that wants other places
 * calls SetBoard first. Offer makes the config that SpawnAnimal hands to the manager, which
 * answers null when it refuses. StandingAt turns an animal's position back into an index of its
 * kind's locators, and the walking test strings those indexes into a path.
 */
#include <set>

#include "ads/animals/Fish.h"
#include "ads/animals/Pig.h"
#include "ads/animals/Sheep.h"
#include "ads/animals/TownHappeningsManager.h"
#include "ads/animals/TownHappeningsOfferConfigs.h"
#include "ads/animals/Wolf.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FrameAnimation.h"
#include "engine/widgets/Button.h"
#include "gameboard/BoardTest.h"
#include "ui/core/ViewManager.h"

namespace {

/// A town on a board of its own: each kind's places lie 100 apart along a line, so that a path can be read back.
class TownHappeningsTest : public BoardTest {
protected:
    TownHappeningsTest() {
        SetConfig("InvestmentsConfig", R"({
            "investmentTypes": {"Generator": "G", "Collector": "C", "Seller": "S", "Decorative": "C"},
            "investments": [
                {"name": "Sawmill", "type": "Generator", "droneName": "GeneratorDrone"},
                {"name": "Windmill", "type": "Generator", "droneName": "GeneratorDrone"},
                {"name": "Quarry", "type": "Generator", "droneName": "GeneratorDrone"},
                {"name": "Market", "type": "Seller", "droneName": "SellerDrone"},
                {"name": "Storehouse", "type": "Collector", "droneName": "CollectorDrone"},
                {"name": "Campsite", "type": "Decorative"}, {"name": "Empty", "type": "Decorative"}]})");
        // The default board: pig places 0 to 7, sheep and wolf places 0 to 3, fish places 0 and 1.
        // The start positions worked out in the tests rest on these counts.
        SetBoard(8, 4, 2, 4);
        // The animals come only when a test sends them.
        SetConfig("AdHocRewardConfig", R"({"offers": []})");
    }

    /// So many places of each kind; a negative count leaves the kind without its container.
    void SetBoard(int pigs, int sheep, int fish, int wolves) {
        // Names count from 1 but x starts at 0, and odd numbers lie 40 higher: PigLocator1 is at
        // (0, 40), PigLocator2 at (100, 0), PigLocator3 at (200, 40).
        const auto places = [](const char* kind, int count, int y) {
            // A count of 0 goes on and yields a container with an empty list of children, which is
            // a different case from no container at all; the tests use both.
            if (count < 0)
                return std::string();
            std::string children;
            // Every other place a little higher, so that the path zigzags.
            for (int number = 1; number <= count; ++number)
                children += fmt::format(R"({}{{"name": "{}Locator{}", "position": [{}, {}], "AnimalLocator": {{}}}})",
                                        number > 1 ? "," : "", kind, number, 100 * (number - 1), y + 40 * (number % 2));
            return fmt::format(R"({{"name": "{}Locators", "size": [0, 0], "children": [{}]}})", kind, children);
        };
        std::string containers;
        for (const std::string& container : {places("Pig", pigs, 0), places("Sheep", sheep, 300),
                                             places("Fish", fish, 600), places("Wolf", wolves, 900)})
            if (!container.empty())
                containers += (containers.empty() ? "" : ",") + container;
        // The file name ends in "Animals", the boardPrefabName that StartTown gives its level;
        // change the two together. Doubled braces are fmt's escape for a single one.
        files["views/Gameboard_Animals.json"] = fmt::format(
            R"({{"template": "Gameboard_Default",
                 "overrides": {{"PigLocators": {{"name": "Pigs"}}, "SheepLocators": {{"name": "Sheep"}},
                                "FishLocators": {{"name": "Fish"}}, "WolfLocators": {{"name": "Wolves"}}}},
                 "children": [{}]}})",
            containers);
    }

    // Market and Storehouse are written first, so the first of `plots` has position 2 in the
    // level's investments, the next one 3, and so on. The pig's and the Campsite's places are
    // worked out from these positions.
    void StartTown(int prestige, const std::vector<std::string>& plots = {"Sawmill", "Windmill", "Empty"}) {
        std::string entries = R"({"name": "Market"}, {"name": "Storehouse"})";
        for (const std::string& name : plots)
            entries += fmt::format(R"(, {{"name": "{}"}})", name);
        SetConfig("prestige/Levels", fmt::format(R"([{{"name": "Town", "prestige": {}, "boardPrefabName": "Animals",
                                                       "investments": [{}]}}])",
                                                 prestige, entries));
        Start(R"("Sawmill": {"level": 1}, "Windmill": {"level": 1}, "Quarry": {"level": 1})");
    }

    static TownHappeningsManager& manager() { return TownHappeningsManager::instance(); }

    // Only Pig and Fish get a config with a speed; for a Sheep or a Wolf the argument is ignored.
    // The name set here is also what PlacesOf reads to tell the kind.
    static std::shared_ptr<AdHocOfferConfig> Offer(const std::string& kind, float speed = 1000) {
        std::shared_ptr<AdHocOfferConfig> offer;
        // Commas join the two assignments and the cast into one statement, which is why the
        // branches need no braces. A semicolon in between would end the branch early and break the
        // else.
        if (kind == "Pig")
            offer = std::make_shared<TownHappeningsPigOfferConfig>(), offer->name = kind,
            std::static_pointer_cast<TownHappeningsPigOfferConfig>(offer)->speed = speed;
        else if (kind == "Fish")
            offer = std::make_shared<TownHappeningsFishOfferConfig>(), offer->name = kind,
            std::static_pointer_cast<TownHappeningsFishOfferConfig>(offer)->speed = speed;
        else
            offer = std::make_shared<AdHocOfferConfig>(), offer->name = kind;
        return offer;
    }

    // Returns a raw pointer, null on refusal. A test that lets the animal leave keeps it in a Ref,
    // which turns false once the animal is gone.
    static Animal* SpawnAnimal(const std::string& kind, float speed = 1000) {
        return manager().SpawnAnimal(Offer(kind, speed));
    }

    /// The board's locators of the animal's kind.
    static const std::vector<Ref<AnimalLocator>>& PlacesOf(const Animal& animal) {
        // A name other than Pig, Sheep or Fish falls through to the wolf's places, so a new kind
        // needs a branch of its own here.
        const std::string& kind = animal.offerConfig->name;
        return kind == "Pig"     ? board().pigLocators
               : kind == "Sheep" ? board().sheepLocators
               : kind == "Fish"  ? board().fishLocators
                                 : board().wolfLocators;
    }

    /// The index of the locator where the animal stands, or -1.
    static int StandingAt(const Animal& animal) {
        // Local positions can be compared because the animal hangs under the same parent as its
        // locators, which the first test checks. Neighbouring places are about 108 apart, so at
        // most one lies within 0.5; between two places the answer is -1.
        const auto& places = PlacesOf(animal);
        for (int index = 0; index < std::ssize(places); ++index)
            if (places[index] &&
                (places[index]->node().localPosition() - animal.node().localPosition()).length() < 0.5f)
                return index;
        return -1;
    }

    std::vector<Json> Reports() { return AnalyticsEvents("town_happenings"); }
};

// The four levels cover each combination of the two rules: 2 is neither odd nor a multiple of 3, 5
// is only odd, 6 is only a multiple of 3, and 9 is both.
TEST_F(TownHappeningsTest, ThePigComesOnEveryThirdLevelAndTheSheepOnOddOnesOneOfEachAtATime) {
    struct Case {
        int prestige;
        bool pig;
        bool sheep;
    };
    for (const Case& level : {Case{2, false, false}, Case{5, false, true}, Case{6, true, false}, Case{9, true, true}}) {
        SCOPED_TRACE(level.prestige);
        // The Campsite is plot 1, which is within the 4 sheep and 4 wolf places, so a refusal here
        // can come only from the level or from an animal already about.
        StartTown(level.prestige, {"Sawmill", "Campsite", "Windmill", "Quarry", "Empty"});
        EXPECT_EQ(manager().CanSpawnPigs(), level.pig);
        EXPECT_EQ(manager().CanSpawnSheeps(), level.sheep);
        for (const char* kind : {"Pig", "Sheep", "Fish", "Wolf"}) {
            // Fish and wolves do not depend on the level, hence the plain true.
            const bool allowed = std::string_view(kind) == "Pig"     ? level.pig
                                 : std::string_view(kind) == "Sheep" ? level.sheep
                                                                     : true;
            Animal* first = SpawnAnimal(kind);
            EXPECT_EQ(first != nullptr, allowed) << kind;
            EXPECT_EQ(manager().GetCount(kind), allowed ? 1 : 0) << kind;
            EXPECT_FALSE(SpawnAnimal(kind)) << kind << ": a second while the first is about";
            if (!first)
                continue;
            EXPECT_EQ(first->node().parent(), PlacesOf(*first).front()->node().parent()) << kind;
            // No frame passes before the count is read, so the count has to fall during Destroy
            // itself, not at some later update.
            first->node().Destroy();
            EXPECT_EQ(manager().GetCount(kind), 0) << kind;
            Ref<Animal> next = SpawnAnimal(kind);
            EXPECT_TRUE(next) << kind << ": the next once the first has gone";
            next->node().Destroy();
        }
    }
}

// Level 3 is odd and a multiple of 3, so the level refuses neither pig nor sheep, and each refusal
// below comes from the places alone.
TEST_F(TownHappeningsTest, AnAnimalWithNoPlaceOnTheBoardDoesNotComeAndIsNotCounted) {
    // The Campsite's plot is its position less the seller and the collector: 0, then 4, with 4 sheep and 4 wolf places.
    StartTown(3, {"Campsite", "Sawmill", "Empty"});
    for (const char* kind : {"Sheep", "Wolf"}) {
        Ref<Animal> animal = SpawnAnimal(kind);
        ASSERT_TRUE(animal) << kind;
        EXPECT_EQ(StandingAt(*animal), 0) << kind;
        animal->node().Destroy();
    }
    StartTown(3, {"Sawmill", "Windmill", "Quarry", "Empty", "Campsite", "Empty"});
    for (const char* kind : {"Sheep", "Wolf"}) {
        EXPECT_FALSE(SpawnAnimal(kind)) << kind << ": a Campsite beyond the last place";
        EXPECT_EQ(manager().GetCount(kind), 0) << kind;
    }
    StartTown(3, {"Sawmill", "Empty"});
    for (const char* kind : {"Sheep", "Wolf"})
        EXPECT_FALSE(SpawnAnimal(kind)) << kind << ": no Campsite";

    // With 8 pig places and the Quarry running at position 4, the pig would start at 8 - 2 - 4 = 2; with 5, at -1.
    StartTown(3, {"Sawmill", "Windmill", "Quarry", "Empty"});
    Ref<Animal> pig = SpawnAnimal("Pig");
    ASSERT_TRUE(pig);
    EXPECT_EQ(StandingAt(*pig), 2);
    pig->node().Destroy();
    SetBoard(5, 4, 2, 4);
    StartTown(3, {"Sawmill", "Windmill", "Quarry", "Empty"});
    EXPECT_FALSE(SpawnAnimal("Pig"));
    EXPECT_EQ(manager().GetCount("Pig"), 0);
    // Here the fish's container exists but is empty; the -1 further down leaves the container out
    // altogether. Both have to end in a refusal.
    SetBoard(8, 4, 0, 4);
    StartTown(3);
    EXPECT_FALSE(SpawnAnimal("Fish")) << "a fish needs a place to start";
    SetBoard(-1, 4, -1, 4);
    StartTown(3);
    for (const char* kind : {"Pig", "Fish"}) {
        EXPECT_FALSE(SpawnAnimal(kind)) << kind << ": a board without the kind's places";
        EXPECT_EQ(manager().GetCount(kind), 0) << kind;
    }
    // One frame lets destroyed nodes go; after it, an animal that was created and then refused
    // would still be found under the root.
    game().Step();
    EXPECT_TRUE(game().scene().root().GetComponentsInChildren<Animal>().empty()) << "none left about";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TownHappeningsTest, ARestartForgetsTheAnimalsAboutAndTheirGoingLowersNothing) {
    StartTown(3, {"Campsite", "Empty"});
    Ref<Animal> before = SpawnAnimal("Wolf");
    ASSERT_TRUE(before);
    // Reset runs as a routine, so it needs the frames stepped next to do its work. The old wolf's
    // node stays on the board meanwhile, which is what makes its later end worth testing.
    manager().StartRoutine(manager().Reset(true));
    game().Step(2);
    EXPECT_EQ(manager().GetCount("Wolf"), 0);
    Ref<Animal> after = SpawnAnimal("Wolf");
    ASSERT_TRUE(after) << "the one of before the restart is no longer counted";
    // If this end still lowered the count, it would fall from 1 to 0 and the spawn below would let
    // in a second wolf beside `after`.
    before->node().Destroy();
    game().Step();
    EXPECT_EQ(manager().GetCount("Wolf"), 1) << "the one of before does not uncount the new one";
    EXPECT_FALSE(SpawnAnimal("Wolf"));
    after->node().Destroy();
    EXPECT_EQ(manager().GetCount("Wolf"), 0);
}

TEST_F(TownHappeningsTest, ThePigWalksToTheEndOfItsPathAndBackAndTheFishSwimsItOnce) {
    StartTown(3, {"Sawmill", "Windmill", "Quarry", "Empty"});
    // The static casts are unchecked and rely on the kind's name alone. Pig and fish are about
    // together, since one of each kind is allowed.
    Ref<Pig> pig = static_cast<Pig*>(SpawnAnimal("Pig", 400));
    Ref<Fish> fish = static_cast<Fish*>(SpawnAnimal("Fish", 400));
    ASSERT_TRUE(pig && fish);
    EXPECT_EQ(pig->state(), Pig::State::Appearing);
    EXPECT_EQ(pig->pigDown->color.a, 0);

    // Seeding the path with the starting place gives back() something to compare with from the
    // first frame.
    std::vector<int> pigPath{StandingAt(*pig)};
    std::vector<int> fishPath{StandingAt(*fish)};
    std::set<std::string, std::less<>> directions;
    // The limit of 600 frames ends the loop even if an animal never leaves; the two checks after
    // it then fail instead of the test hanging.
    for (int frame = 0; frame < 600 && (pig || fish); ++frame) {
        if (pig && pig->state() != Pig::State::Disappearing) {
            // A place is noted once, on arrival: readings of 2, 2, -1, -1, 3 add only the 3. The
            // -1 between places is skipped.
            if (const int at = StandingAt(*pig); at >= 0 && at != pigPath.back())
                pigPath.push_back(at);
            // The zigzag brings out all four directions: from place 2 to 3 the pig goes right and
            // down, from 3 to 4 right and up, and on the way back from 7 to 6 left and up, from 6
            // to 5 left and down.
            directions.emplace(pig->node().GetComponent<Animator>()->currentState());
        }
        if (fish)
            if (const int at = StandingAt(*fish); at >= 0 && at != fishPath.back())
                fishPath.push_back(at);
        game().Step();
    }
    EXPECT_FALSE(pig) << "gone once back where it started";
    EXPECT_FALSE(fish) << "gone at the end of its path";
    EXPECT_EQ(pigPath, (std::vector{2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2}));
    EXPECT_THAT(directions, testing::IsSupersetOf({"WalkRightUp", "WalkRightDown", "WalkLeftUp", "WalkLeftDown"}))
        << "it faces where it goes";
    EXPECT_EQ(fishPath, (std::vector{0, 1}));
    EXPECT_EQ(manager().GetCount("Pig"), 0);
    EXPECT_EQ(manager().GetCount("Fish"), 0);

    const std::vector<Json> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    for (const Json& report : reports) {
        EXPECT_EQ(report["happening_id"], "animal");
        EXPECT_EQ(report["interacted"], 0);
        EXPECT_EQ(report["time_to_interact"], 0);
    }
    // The fish reports first because it has one leg to swim at the same speed at which the pig
    // walks ten. Animals that leave untapped report 0 both for the interaction and for its time.
    EXPECT_EQ(reports[0]["art_asset"], "fish");
    EXPECT_EQ(reports[1]["art_asset"], "pig");
}

TEST_F(TownHappeningsTest, APigWithoutSpeedStandsUntilItIsTapped) {
    StartTown(3);
    Ref<Pig> pig = static_cast<Pig*>(SpawnAnimal("Pig", 0));
    ASSERT_TRUE(pig);
    const int start = StandingAt(*pig);
    // Three seconds are enough for the pig to fade in. Its state moves on to GoingForward
    // although, with a speed of 0, it never leaves its place.
    game().Wait(3);
    EXPECT_EQ(pig->state(), Pig::State::GoingForward);
    EXPECT_EQ(StandingAt(*pig), start);
    EXPECT_FLOAT_EQ(pig->pigDown->color.a, 1);
}

TEST_F(TownHappeningsTest, ATapIsHeardOnceAndTheAnimalThenLeaves) {
    StartTown(3, {"Campsite", "Sawmill", "Empty"});
    for (const char* kind : {"Pig", "Sheep", "Fish", "Wolf"}) {
        SCOPED_TRACE(kind);
        // Speed 0 holds the pig and the fish in place; at the default speed they could reach the
        // end of their path and leave before the tap.
        Ref<Animal> animal = SpawnAnimal(kind, 0);
        ASSERT_TRUE(animal);
        // The world length of one local unit, that is, the node's scale on the screen. If the
        // board's is 1, the attachment's has to be 0.25 for texts enlarged four times to match.
        const auto unit = [](const Node& node) {
            return (node.LocalToWorld({1, 0}) - node.LocalToWorld({0, 0})).length();
        };
        EXPECT_NEAR(4 * unit(*animal->flyUpAttachment), unit(*animal->node().parent()), 0.01)
            << "the loot's texts, set four times larger there, as big as the board's others";
        int taps = 0;
        listener.Listen(animal->animalClickedEvent, [&taps](Animal&) { ++taps; });
        // This wait is the time that the report has to give back as time_to_interact below.
        game().Wait(1.5);
        const std::string button = std::string(kind) + "Button";
        game().Tap(button);
        EXPECT_EQ(taps, 1);
        EXPECT_FALSE(animal->button->interactable);
        game().Tap(button);
        EXPECT_EQ(taps, 1) << "a second tap during the exit";
        game().Wait(2);
        EXPECT_FALSE(animal) << "faded out and gone";
        EXPECT_EQ(manager().GetCount(kind), 0);
        // All four kinds share one run, so the reports pile up and the last is this animal's.
        const Json report = Reports().back();
        EXPECT_EQ(report["interacted"], 1);
        EXPECT_NEAR(report["time_to_interact"].AsDouble(), 1.5, 0.1);
    }
}

TEST_F(TownHappeningsTest, ATappedSheepIsShornOrIdlesAsItLooksThenFadesAfterASecondAndAHalf) {
    StartTown(5, {"Campsite", "Sawmill", "Empty"});
    // Both passes share one town, so the first sheep has to be gone before the second may come.
    for (const bool shorn : {false, true}) {
        SCOPED_TRACE(shorn);
        Ref<Sheep> sheep = static_cast<Sheep*>(SpawnAnimal("Sheep"));
        ASSERT_TRUE(sheep);
        if (shorn)
            sheep->sheepGraphic->Play(Sheep::SHEEP_ANIMATION_SHEARD_IDLE);
        game().Tap("SheepButton");
        EXPECT_EQ(sheep->state(), Sheep::State::Sheared);
        EXPECT_EQ(sheep->sheepGraphic->clip, shorn ? "idle" : "Gesture");
        // 1.4 seconds is just short of the second and a half and the sheep is still opaque; at 1.7
        // it has to be gone, so the whole fade fits in between.
        game().Wait(1.4);
        EXPECT_FLOAT_EQ(sheep->sheepGraphic->color.a, 1);
        game().Wait(0.3);
        EXPECT_FALSE(sheep);
    }
}

} // namespace
