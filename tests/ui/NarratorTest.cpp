#include "engine/widgets/Image.h"
#include "support/InterfaceTest.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/CommonNarrator.h"
#include "ui/narrator/NarratorConfirmDialog.h"
#include "ui/narrator/NarratorDialog.h"

using testing::IsSupersetOf;

namespace {

class NarratorTest : public InterfaceTest, public Tracked, public INarratorTutorial {
protected:
    void CompleteCurrentStep() override { ++steps; }

    Ref<NarratorDialog> Narrate(NarratorDialog::Options said) {
        said.tutorial = this;
        said.onCloseCallback = [this] { ++closings; };
        return DialogHelper::DisplayNarratorDialog(std::make_shared<NarratorDialog::Options>(std::move(said)));
    }
    void Tap() { game().TapAt({540, 960}); }
    static std::string FaceOf(const NarratorPanel& panel) {
        return panel.narrator()->node().GetComponentInChildren<Image>()->sprite->name;
    }
    static bool Mirrored(const Component& part) { return part.node().worldTransform().determinant() < 0; }

    int steps = 0;
    int closings = 0;
};

TEST_F(NarratorTest, SaysItsQueueOneTapAtATimeWhileTheGameIsPaused) {
    Start();
    const auto dialog =
        Narrate({.message = "one", .narratorOptions = CommonNarrator::DEFAULT_HAPPY, .pauseGame = true});
    dialog->Queue("two", CommonNarrator::DEFAULT_SAD);
    game().Wait(1);
    Tap();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(FaceOf(*dialog->narratorPanel), "Narrator_rowan_Happy");

    game().Wait(0.5);
    const Ref<Narrator> figure = dialog->narratorPanel->narrator();
    Tap();
    Tap();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(IsPlaying("UI_Next"));
    game().Wait(1.5);
    EXPECT_THAT(TextsOf(dialog), IsSupersetOf({"two", "Tap to continue"}));
    EXPECT_EQ(dialog->narratorPanel->narrator(), figure);
    EXPECT_EQ(FaceOf(*dialog->narratorPanel), "Narrator_rowan_Sad");

    Tap();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(NarratorTest, AnotherSpeakerTakesTheOtherSideAndTheWordsStayReadable) {
    Start();
    for (const bool tween : {true, false}) {
        const auto dialog = Narrate({.message = "one",
                                     .narratorOptions = CommonNarrator::DEFAULT_NEUTRAL,
                                     .dismissDelay = false,
                                     .tween = tween});
        dialog->Queue("two", CommonNarrator::MARTA_ANGRY);
        dialog->Queue("three", CommonNarrator::PIP_NEUTRAL);
        for (const auto& [voice, mirrored] : {std::pair{"Narrator_marta", true}, {"Narrator_pip", false}}) {
            Settle();
            Tap();
            game().Step(2);
            EXPECT_TRUE(IsPlaying(voice));
            Settle();
            EXPECT_EQ(Mirrored(*dialog->narratorPanel->narrator()), mirrored);
            EXPECT_FALSE(Mirrored(*dialog->messageText));
            EXPECT_FALSE(Mirrored(*dialog->narratorPanel->narratorNameText));
        }
        views().CloseAllDialogs();
    }
}

TEST_F(NarratorTest, AnAlertFallsBackOnTheDefaultNarratorWhoseFigureIsReused) {
    Start();
    const Ref<Narrator> figure =
        DialogHelper::DisplayNarratorAlertDialog("a", CommonNarrator::DEFAULT_ANGRY)->narratorPanel->narrator();
    Settle();
    views().CloseAllDialogs();
    const Ref<NarratorConfirmDialog> dialog = DialogHelper::DisplayNarratorAlertDialog("b");
    Settle();
    EXPECT_EQ(dialog->narratorPanel->narrator(), figure);
    EXPECT_EQ(FaceOf(*dialog->narratorPanel), "Narrator_rowan_Neutral");

    game().scene().Reload(); // the pool goes together with the dialog
    game().WaitUntilReady();
    EXPECT_FALSE(figure);
}

} // namespace
