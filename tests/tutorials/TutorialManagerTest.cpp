/*
 * Runs the tutorial manager against small configs written by each test, from plain narrator
 * speeches to chained steps, first-time tutorials and the hands that point at the board. Most
 * tests launch through LaunchWith, then either trigger a tutorial by name or let the game start
 * it, and play it through by tapping. Listen drives the speeches and reports who spoke, so the
 * order of speakers shows which messages came and where a speech resumed. Progress is then read
 * back from the manager, in some tests after another launch.
 */
#include "support/GameTest.h"

#include <cmath>
#include <numbers>

#include "engine/widgets/ScrollView.h"
#include "framework/config/JsonUtil.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "progression/trophies/TrophyManager.h"
#include "state/user/UserManager.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialFinishedPrerequisite.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialUIPointer.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"

namespace {

using testing::ElementsAre;

/// Whether the hand, done turning, points up: its picture stands half way round.
bool PointsUp(const TutorialUIPointer& hand) {
    // The cosine is negative for angles more than 90 degrees from upright, so the turn need not be
    // exact: 180 gives -1 and 170 about -0.98, while 0 gives 1.
    return std::cos(hand.image->rotation() * std::numbers::pi_v<float> / 180) < 0;
}

// Chat has three messages but two narrator options, so the last option speaks again for the third.
// NoTutorial names a type that is a widget, not a tutorial.
constexpr const char* LESSONS = R"({"tutorials": [
    {"name": "Chat", "typeName": "NarratorTutorial", "narratorSteps": 3,
     "narratorOptions": [{"narratorName": "rowan"}, {"narratorName": "marta"}]},
    {"name": "InEvent", "typeName": "NarratorTutorial", "gameMode": "UserEvent"},
    {"name": "Herald", "typeName": "UserEventTutorial"},
    {"name": "NoTutorial", "typeName": "Label"}]})";

class TutorialManagerTest : public GameTest {
protected:
    void LaunchWith(const char* config) {
        // Both the option and the config have to be in place before Launch, which starts the game
        // with them.
        options.skipTutorials = false;
        SetConfig("TutorialsConfig", config);
        Launch();
    }

    static TutorialManager& tutorials() { return TutorialManager::instance(); }
    // Null when no dialog is open, and also when the one in front is of another kind, even if a
    // speech waits beneath it.
    static NarratorDialog* narrator() { return dynamic_cast<NarratorDialog*>(ViewManager::instance().activeDialog()); }

    /// Taps through the narrator's messages, and answers who said each.
    std::vector<std::string> Listen() {
        std::vector<std::string> speakers;
        // Each look comes after a wait of 1.5 seconds, so a message has time to appear. The limit
        // of ten makes a speech that never ends fail the comparison instead of hanging the test.
        for (game().Wait(1.5); narrator() && speakers.size() < 10; game().Wait(1.5)) {
            // The speaker is read before the tap, since the tap moves the speech on or closes it.
            speakers.push_back(narrator()->options()->narratorOptions->narratorName);
            game().TapAt({540, 960});
        }
        return speakers;
    }
};

TEST_F(TutorialManagerTest, ANarratorTutorialRunsOnceAndIsRememberedThroughACrash) {
    LaunchWith(LESSONS);
    ASSERT_NE(tutorials().TryTriggerTutorial("Chat"), nullptr);
    // The tutorial is still running here, so a second trigger is refused before it has ever
    // finished.
    EXPECT_EQ(tutorials().TryTriggerTutorial("Chat"), nullptr);
    EXPECT_TRUE(tutorials().IsAnyTutorialInescapable());
    EXPECT_THAT(Listen(), ElementsAre("rowan", "marta", "marta"));
    EXPECT_FALSE(tutorials().IsAnyTutorialInitialized());

    // Killed rather than quit, so the flag must already have been stored when the speech ended.
    Kill();
    Launch();
    EXPECT_TRUE(UserManager::instance().GetFlag("tutorial_Chat"));
    EXPECT_EQ(tutorials().TryTriggerTutorial("Chat"), nullptr);

    TutorialFinishedPrerequisite finished;
    finished.name = "Chat";
    EXPECT_TRUE(finished.Check());
    // Invalidating the prerequisite takes back the finished state, which is why the same name can
    // be triggered again below.
    EXPECT_TRUE(finished.TryInvalidate());
    EXPECT_NE(tutorials().TryTriggerTutorial("Chat"), nullptr);
}

TEST_F(TutorialManagerTest, ASpeechThatIsClosedWithADialogAboveItGoesOnWhereItWas) {
    LaunchWith(LESSONS);
    tutorials().TryTriggerTutorial("Chat");
    game().Wait(1.5);
    // This uses up rowan's message. Two of the three remain, both marta's, and those are what
    // Listen must find after the interruption.
    game().TapAt({540, 960});
    DialogHelper::DisplayConfirmDialog(std::make_shared<ConfirmDialog::Options>());
    game().Wait(1);
    // The confirm dialog is now the active one, so narrator() finds nothing until the back press
    // has closed it.
    ASSERT_EQ(narrator(), nullptr);
    game().PressBack();
    EXPECT_THAT(Listen(), ElementsAre("marta", "marta"));
    EXPECT_TRUE(tutorials().IsTutorialFinished("Chat"));
}

TEST_F(TutorialManagerTest, WhatCannotRunLeavesNothingBehind) {
    LaunchWith(LESSONS);
    // Unknown has no entry in the config at all. Each name is checked both ways, as a refused
    // tutorial must be neither left running nor recorded as done.
    for (const char* name : {"InEvent", "Herald", "NoTutorial", "Unknown"}) {
        tutorials().TryTriggerTutorial(name);
        EXPECT_FALSE(tutorials().IsTutorialActive(name)) << name;
        EXPECT_FALSE(tutorials().IsTutorialFinished(name)) << name;
    }
}

TEST_F(TutorialManagerTest, FailingGlobalConditionsCountEverythingAsFinished) {
    LaunchWith(R"({"prereqs": [{"$type": "DisabledPrerequisite"}],
                   "tutorials": [{"name": "Chat", "typeName": "NarratorTutorial"}]})");
    EXPECT_TRUE(tutorials().IsFTUEFinished());
    EXPECT_TRUE(tutorials().IsTutorialFinished("Chat"));
    EXPECT_EQ(tutorials().TryTriggerTutorial("Chat"), nullptr);
}

TEST_F(TutorialManagerTest, AChainOfStepsStartsWithTheBoardAndIsRememberedUnderItsHead) {
    // Nothing triggers Head by name; it starts by itself after the launch. Tail tracks its
    // progress under Head, so finishing the chain marks Head and never Tail.
    LaunchWith(R"({"tutorials": [
        {"$type": "TutorialStepConfig", "name": "Head", "typeName": "TutorialStep", "nextTutorialStepName": "Tail",
         "stepCompletionEvent": "MenuNavigationButtonClicked"},
        {"$type": "TutorialStepConfig", "name": "Tail", "typeName": "TutorialStep", "tutorialTrackingName": "Head",
         "stepCompletionEvent": "DialogClosed", "narratorSteps": 1, "narratorOptions": [{"narratorName": "pip"}]}]})");
    game().Wait(0.5);
    const TutorialUIPointer* hand = game().scene().FindComponent<TutorialUIPointer>();
    ASSERT_NE(hand, nullptr);
    game().TapAt(hand->GetPointerCenter());
    game().Wait(0.5);
    // The tap has completed only the first step. Head counts as finished once Tail, too, is done,
    // which happens when its message is closed.
    EXPECT_FALSE(tutorials().IsTutorialFinished("Head"));

    EXPECT_THAT(Listen(), ElementsAre("pip"));
    EXPECT_TRUE(tutorials().IsTutorialFinished("Head"));
    EXPECT_FALSE(tutorials().IsTutorialFinished("Tail"));
    EXPECT_FALSE(tutorials().IsAnyTutorialInitialized());
}

// A tutorial whose target the test can change while it runs. The hand and the button pointer are
// given the same node, so with the hand disabled by config, whatever appears on the node comes
// from the button pointer.
class ButtonLesson : public PointerGuidedNarratorTutorial {
public:
    Ref<Node> button;

private:
    bool CheckCanInitialize() const override { return true; }
    Node* GetNavPointerTarget() const override { return button; }
    Node* GetButtonPointerTarget() const override { return button; }
};

TEST_F(TutorialManagerTest, AButtonPointerFollowsItsTargetEvenWithoutAHand) {
    LaunchWith(R"({"tutorials": [{"name": "Press", "navPointerDisabled": true}]})");
    Node& first = BoardViews::GetTopBar()->node();
    Node& second = BoardViews::GetScrollView()->node();
    // The pointer is attached as a child of its target, so the counts before the lesson starts
    // serve as the baseline.
    const size_t firstCount = first.children().size();
    const size_t secondCount = second.children().size();
    auto owned = std::make_unique<ButtonLesson>();
    // The reference is taken before ownership moves to the manager's node; the object itself stays
    // where it is, so it remains valid for the rest of the test.
    ButtonLesson& lesson = *owned;
    lesson.Populate(tutorials().GetTutorialConfig("Press"));
    tutorials().node().AddComponent(std::move(owned));
    lesson.StartRoutine(lesson.Initialize());

    // Each comparison adds 1 for the current target and 0 for the other. With second as target,
    // first must be back at its old count, so the pointer has to leave the old node as well as
    // join the new one. Null must leave both at their baseline.
    for (Node* target : {&first, &second, static_cast<Node*>(nullptr)}) {
        lesson.button = target;
        game().Wait(0.5);
        EXPECT_EQ(first.children().size(), firstCount + (target == &first));
        EXPECT_EQ(second.children().size(), secondCount + (target == &second));
    }
}

TEST_F(TutorialManagerTest, TheEndOfContentExplainsTheCyclesOnlyWhenAsked) {
    LaunchWith(R"({"tutorials": [
        {"$type": "FTUETutorialConfig", "name": "FTUETutorialEOC", "typeName": "FTUETutorialEOC",
         "stepTutorialNames": ["FTUEEndOfContentIntroduction", "FTUEEndOfContentInformation"]},
        {"name": "FTUEEndOfContentIntroduction", "typeName": "FTUETutorialNarratorStep", "narratorSteps": 1,
         "narratorOptions": [{"narratorName": "aldous"}]},
        {"name": "FTUEEndOfContentInformation", "typeName": "FTUETutorialNarratorStep", "narratorSteps": 1,
         "narratorOptions": [{"narratorName": "orla"}]}]})");
    EXPECT_THAT(Listen(), ElementsAre("aldous"));
    Launch();
    // The introduction is not repeated on the next launch, and the information step stays silent
    // because nobody has asked for it yet.
    EXPECT_THAT(Listen(), ElementsAre());

    // As if the town had been a level lower at the last start.
    UserManager::instance().SetCounter("MaxLevel", 0);
    Launch();
    EXPECT_THAT(Listen(), ElementsAre("aldous"));

    // Raises the click directly instead of tapping the panel; the second step speaks only after
    // it.
    GameboardTopPanel::onCycleClicked();
    EXPECT_THAT(Listen(), ElementsAre("orla"));
    EXPECT_TRUE(tutorials().IsTutorialFinished("FTUETutorialEOC"));
}

TEST_F(TutorialManagerTest, AQuestStepWaitsSilentlyForAQuestThatIsNotKnownYet) {
    LaunchWith(R"({"tutorials": [
        {"$type": "FTUETutorialConfig", "name": "FTUETutorialIntroduction", "typeName": "FTUETutorial",
         "stepTutorialNames": ["Claim"]},
        {"$type": "FTUETutorialCompleteQuestStepConfig", "name": "Claim", "typeName": "FTUETutorialCompleteQuestStep",
         "questName": "Later", "narratorStepsPreClaim": 1, "narratorSteps": 1,
         "narratorOptions": [{"narratorName": "pip"}]}]})");
    // Listen returns an empty list after its first wait, yet the step must remain active rather
    // than fail or be skipped.
    EXPECT_THAT(Listen(), ElementsAre());
    EXPECT_TRUE(tutorials().IsTutorialActive("Claim"));

    TrophyManager::instance().AddTrophyConfig(JsonUtil::DeserializeObject<ITrophyConfig>(
        R"({"$type": "ResourceQuestTrophyConfig", "name": "Later", "prestigeLevel": 1, "resource": "Workers",
            "value": 5, "action": {"$type": "ResourceQuestEarnAction"}})"));
    EXPECT_THAT(Listen(), ElementsAre("pip"));
    // Only the message that precedes the claim has been heard, so the step is still waiting for
    // the quest to be claimed.
    EXPECT_TRUE(tutorials().IsTutorialActive("Claim"));
}

TEST_F(TutorialManagerTest, AHandThatIsScrolledOutOfSightGivesWayToOneAtTheEdgeWhichScrollsBack) {
    LaunchWith(R"({"tutorials": [
        {"$type": "FTUETutorialConfig", "name": "FTUETutorialIntroduction", "typeName": "FTUETutorial",
         "stepTutorialNames": ["Build"]},
        {"$type": "FTUETutorialInvestmentStepConfig", "name": "Build", "typeName": "FTUETutorialInvestmentStep",
         "investmentType": "Generator", "investmentName": "Sawmill"}]})");
    game().Wait(0.5);
    const FTUETutorialStep& step = *tutorials().GetActiveFTUE()->activeSteps().at(0);
    EXPECT_TRUE(step.navPointer()->IsVisible());
    EXPECT_FALSE(step.scrollNavPointer->IsVisible());

    // A town as tall as a late one, seen at its top.
    ScrollView& board = *BoardViews::GetScrollView();
    board.content->SetSize({board.content->size().x, 4000});
    // 1 is the top of the scroll range. In content 4000 high the building then lies below the
    // view, so the edge hand must not point up.
    board.SetVerticalNormalizedPosition(1);
    game().Wait(0.5);
    EXPECT_FALSE(step.navPointer()->IsVisible());
    ASSERT_TRUE(step.scrollNavPointer->IsVisible());
    EXPECT_FALSE(PointsUp(*step.scrollNavPointer));

    game().Tap("PointerPanel/Hand");
    game().Wait(0.5);
    EXPECT_TRUE(step.navPointer()->IsVisible());
    EXPECT_TRUE(board.enabled());

    board.SetEnabled(false);
    // Moves the content far up with scrolling disabled, so the building is now above the view and
    // the edge hand has to turn round.
    board.content->SetPosition({0, 3000});
    game().Wait(0.5);
    EXPECT_FALSE(step.navPointer()->IsVisible());
    EXPECT_TRUE(step.scrollNavPointer->IsVisible());
    EXPECT_TRUE(PointsUp(*step.scrollNavPointer));
}

} // namespace
