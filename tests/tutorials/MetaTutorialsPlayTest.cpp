// The shipped map and homebase tutorials, followed by taps where their hands point.
#include "support/GameTest.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "meta/homebase/HomebaseManager.h"
#include "playtest/Sight.h"
#include "playtest/StoredSave.h"
#include "playtest/autoplay/Finger.h"
#include "state/resources/ResourceManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialName.h"
#include "tutorials/TutorialUIPointer.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/narrator/NarratorDialog.h"

namespace {

using namespace TutorialName;

class MetaTutorialsPlayTest : public GameTest {
protected:
    MetaTutorialsPlayTest() {
        options.skipTutorials = false;
        // The expedition's daily find, which the board shows before any tutorial, has its own tests.
        SetConfig("ExpeditionConfig", "{}");
    }

    static bool IsFinished(const char* tutorial) { return TutorialManager::instance().IsTutorialFinished(tutorial); }

    /// One move of a player who does what the tutorial shows: the hand's target, else the narrator's bubble, else the
    /// dialog's own way on. False when there is nothing to follow.
    bool FollowTheTutorial() {
        Finger finger(game());
        const BaseDialog* dialog = ViewManager::instance().activeDialog();
        const BaseScreen* screen = ViewManager::instance().activeScreen();
        // A hand behind what is in front is not seen.
        const BaseViewBehaviour* front = dialog ? static_cast<const BaseViewBehaviour*>(dialog) : screen;
        if (const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE())
            for (const FTUETutorialStep* step : tutorial->activeSteps())
                if (const TutorialUIPointer* hand = step->navPointer(); hand && hand->node().activeInHierarchy())
                    if ((!front || hand->node().IsWithin(front->root())) && finger.TapAtPivotOf(&hand->node()))
                        return true;
        if (dialog && dialog->As<NarratorDialog>())
            return game().Run("tap NarratorDialog");
        if (const auto* confirm = dialog ? dialog->As<ConfirmDialog>() : nullptr;
            confirm && finger.Tap(confirm->acceptButton.get()))
            return true;
        // What comes before the tutorial, such as the expedition's find of the day.
        if (dialog)
            game().PressBack();
        return dialog;
    }

    /// Follows for so many seconds of play at most; answers whether the tutorial finished.
    bool Follow(const char* tutorial, double seconds) {
        for (double waited = 0; waited < seconds && !IsFinished(tutorial); waited += 0.5) {
            FollowTheTutorial();
            game().Wait(0.5);
        }
        return IsFinished(tutorial);
    }
};

TEST_F(MetaTutorialsPlayTest, AfterTheThirdTownThePlayerIsLedOntoTheMapAndThenToTheHomebase) {
    Launch([] {
        StoredSave::Write(R"({"prestigeModel": {"prestigeLevel": 4},
            "flags": {"tutorial_FTUETutorialIntroduction": true, "tutorial_FTUETutorialAutomation": true,
                      "tutorial_FTUETutorialWorker": true}})");
    });
    ASSERT_TRUE(Follow(FTUEMap, 120)) << "the marker walks from the first town, and the last message follows";
    EXPECT_FALSE(TutorialManager::instance().IsTutorialActive(FTUEHomebase)) << "one at a time, the map first";

    // The next visit brings the homebase's: into the homebase, the highlighted slot, the item's purchase, the share.
    Quit();
    Launch();
    ASSERT_TRUE(Follow(FTUEHomebase, 120));
    const BaseScreen* screen = ViewManager::instance().activeScreen();
    EXPECT_TRUE(screen && screen->className() == "HomebaseScreen");
    const HomebaseManager& homebase = HomebaseManager::instance();
    EXPECT_TRUE(homebase.IsItemOwned("Garden_Hedge"));
    EXPECT_EQ(homebase.GetItemPlacedOnSlot("Garden"), "Garden_Hedge");
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("CityCoin"), 0) << "the grant paid for it";
}

TEST_F(MetaTutorialsPlayTest, InTheCastleMenuTheHandOnTheHomebaseLeavesTheFestivalsNameAboveItReadable) {
    Launch([] {
        StoredSave::Write(R"({"prestigeModel": {"prestigeLevel": 4},
            "flags": {"tutorial_FTUETutorialIntroduction": true, "tutorial_FTUETutorialAutomation": true,
                      "tutorial_FTUETutorialWorker": true, "tutorial_FTUETutorialMap": true}})");
    });
    // The moment the hand stands on the homebase's button in the open menu, whose festivals button is above it.
    const auto handOnTheButton = []() -> const TutorialUIPointer* {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        const TutorialUIPointer* hand =
            tutorial && !tutorial->activeSteps().empty() ? tutorial->activeSteps().front()->navPointer() : nullptr;
        const Node* button = hand ? hand->node().parent() : nullptr;
        for (; button && button->name() != "HomebaseButton"; button = button->parent()) {
        }
        return button && hand->node().activeInHierarchy() && !ViewManager::instance().activeScreen() ? hand : nullptr;
    };
    for (double waited = 0; waited < 60 && !handOnTheButton(); waited += 0.5) {
        FollowTheTutorial();
        game().Wait(0.5);
    }
    // Once the menu has opened all the way.
    game().Wait(1);
    const TutorialUIPointer* hand = handOnTheButton();
    ASSERT_NE(hand, nullptr);
    const Node* picture = hand->image->FindDescendant("Hand");
    const Node* festivals = game().scene().root().FindDescendant("EventButton");
    ASSERT_TRUE(picture && festivals);
    auto* name = festivals->FindDescendant("Label")->GetComponent<Label>();
    ASSERT_TRUE(name && festivals->activeInHierarchy());
    const Rect text = name->node().worldTransform().Bounds(name->TextRect());
    // Its fingertip on the homebase's button, and the whole picture, hovering, clear of the festivals' name.
    const Node* homebase = hand->node().parent()->parent();
    EXPECT_TRUE(homebase->worldBounds().Contains(hand->image->worldPosition()));
    for (int frame = 0; frame < 60; ++frame, game().Wait(1.0 / 60))
        ASSERT_FALSE(picture->worldBounds().Overlaps(text)) << Sight::LineOf(*name);
}

TEST_F(MetaTutorialsPlayTest, InTheHomebaseTheHandStandsOverTheGardenThatTheLessonNames) {
    Launch([] {
        StoredSave::Write(R"({"prestigeModel": {"prestigeLevel": 4},
            "flags": {"tutorial_FTUETutorialIntroduction": true, "tutorial_FTUETutorialAutomation": true,
                      "tutorial_FTUETutorialWorker": true, "tutorial_FTUETutorialMap": true}})");
    });
    const auto inHomebase = [] {
        const BaseScreen* screen = ViewManager::instance().activeScreen();
        return screen && screen->className() == "HomebaseScreen";
    };
    for (double waited = 0; waited < 60 && !inHomebase(); waited += 0.5) {
        FollowTheTutorial();
        game().Wait(0.5);
    }
    ASSERT_TRUE(inHomebase());
    game().Wait(1);
    const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
    ASSERT_TRUE(tutorial && !tutorial->activeSteps().empty());
    const TutorialUIPointer* hand = tutorial->activeSteps().front()->navPointer();
    ASSERT_TRUE(hand && hand->image);
    const Node* picture = hand->image->FindDescendant("Hand");
    ASSERT_NE(picture, nullptr);

    // The slot under the middle of the hand's picture is the one the player takes it to mean.
    const Vec2 middle = picture->worldBounds().center();
    const Node& slots = ViewManager::instance().activeScreen()->root();
    for (const char* name : {"Tower", "Keep", "Banner", "Garden", "Fountain", "Statue", "Stall", "Pond"}) {
        const Node* slot = slots.FindDescendant(name);
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_EQ(slot->worldBounds().Contains(middle), std::string_view(name) == "Garden") << name;
    }
}

} // namespace
