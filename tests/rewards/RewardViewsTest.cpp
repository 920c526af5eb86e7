/*
 * Checks how rewards reach the player on screen: the chest dialog that reveals them card by card,
 * single cells for cards and costs, and the dialogs that announce grants. The chest tests share a
 * fixture that opens the dialog, clicks, lets time run and reads the visible labels back as one
 * short string. Chest clicks are followed by RunFor before anything is checked. The grant tests
 * add their configuration in the constructor, ahead of SetUp, and find the first dialog already
 * open when their body starts.
 */
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameModeRecord.h"
#include "progression/workers/views/WorkerCell.h"
#include "rewards/GrantHelper.h"
#include "rewards/InboxReward.h"
#include "rewards/ResourceReward.h"
#include "rewards/RewardsTest.h"
#include "rewards/WorkerCardReward.h"
#include "rewards/views/AmountCells.h"
#include "rewards/views/RewardCell.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/widgets/IconAndAmountBehaviour.h"

namespace {

class RewardViewsTest : public RewardsTest {
protected:
    void OpenChest() {
        auto options = std::make_shared<RewardsConfirmDialog::Options>();
        // The two Points rewards share one card of 100 + 50 = 150, which comes up first although
        // Ann's cards head the list. Four rewards therefore make three cards, and the counts
        // expected below follow from that.
        options->rewards = {std::make_shared<WorkerCardReward>("Ann", 3),
                            std::make_shared<ResourceReward>("Points", 100), Load("ItemReward", R"("name": "Key")"),
                            std::make_shared<ResourceReward>("Points", 50)};
        options->acceptButtonCallback = [this] { ++accepted; };
        // The rewards take effect before the dialog opens, so accepting has nothing left to grant
        // here and the callback merely counts.
        RewardHelper::ApplyRewards(options->rewards);
        chest = DialogHelper::DisplayRewardConfirmDialog(options);
    }

    // The wait lets the next card come up before the caller reads it. It is shorter than the
    // chest's fall, so a first call straight after OpenChest still finds no card.
    void Next() {
        chest->OnNextButtonClick();
        RunFor(1.5);
    }

    /// The card that is face up, and the number of those to come while there are any.
    std::string Shown() const {
        // Visibility is asked of the whole hierarchy, so a label under a hidden parent counts as
        // hidden too. That gives an empty string both during the fall and once the summary has
        // replaced the card.
        const Label& amount = *chest->rewardCell->descriptionText;
        const Label& count = *chest->remainingRewardsText;
        if (!amount.node().activeInHierarchy())
            return "";
        return count.node().activeInHierarchy() ? amount.text + " " + count.text : amount.text;
    }

    // Tests false once the dialog has closed, which is how a test sees that the last tap let the
    // player out.
    Ref<RewardsConfirmDialog> chest;
    int accepted = 0;
};

TEST_F(RewardViewsTest, TheChestRevealsEachCardThenTheSummary) {
    OpenChest();
    Next();
    EXPECT_EQ(Shown(), "") << "a tap while the chest falls does nothing";
    // Brings the time since opening to 3 seconds. The early tap was not saved up either: the first
    // card shows, with two still to come.
    RunFor(1.5);
    EXPECT_EQ(Shown(), "+150 2");
    Next();
    EXPECT_EQ(Shown(), "x3 1");
    EXPECT_TRUE(chest->rewardCell->workerCellContainer->activeInHierarchy());
    EXPECT_TRUE(chest->claimAllButton->node().activeInHierarchy());
    Next();
    EXPECT_EQ(Shown(), "x1") << "an item counts its copies as the cards do, and with none left no count shows";
    EXPECT_FALSE(chest->rewardCell->workerCellContainer->activeInHierarchy());
    EXPECT_FALSE(chest->claimAllButton->node().activeInHierarchy());
    // With no card left to turn, this tap leads to the summary, which has a cell for each card and
    // not for each of the four rewards. The tap after it closes the chest.
    Next();
    EXPECT_TRUE(chest->rewardCellLayout->node().activeInHierarchy());
    EXPECT_EQ(chest->rewardCellLayout->GetCells().size(), 3u);
    Next();
    EXPECT_FALSE(chest);
    EXPECT_EQ(accepted, 1);
}

TEST_F(RewardViewsTest, TheChestGoesOnAfterBeingHidden) {
    // The cover comes up at once and stays for a second. The 3.5 seconds after it exceed the 3
    // that a chest needs to show its first card, so even a fall begun anew would be over.
    const auto hideAWhile = [&] {
        const Ref<BaseDialog> cover = DialogHelper::DisplayAlertDialog("Title", "Message", nullptr, true);
        RunFor(1);
        cover->Close();
        RunFor(3.5);
    };
    OpenChest();
    hideAWhile();
    EXPECT_EQ(Shown(), "+150 2");
    // Clicked directly and not through Next, so that the cover hides the chest before the step has
    // had any time to play.
    chest->OnNextButtonClick();
    hideAWhile();
    EXPECT_EQ(Shown(), "x3 1");
    chest->OnAcceptAllButtonClick();
    hideAWhile();
    EXPECT_TRUE(chest->acceptButton->node().activeInHierarchy());
    EXPECT_EQ(Shown(), "");
}

TEST_F(RewardViewsTest, ACardCellShowsItsGameModeWithoutChangingTheWorker) {
    auto cards = std::make_shared<WorkerCardReward>("Ann", 3);
    cards->gameMode = GameMode::UserEvent;
    auto* cell = Template::Find("RewardCell").Instantiate<RewardCell>();
    cell->Populate(cards);
    ASSERT_TRUE(cell->workerCell());
    EXPECT_EQ(cell->workerCell()->data->gameMode, GameMode::UserEvent);
    // The mode belongs to the reward on show. Had the cell written it into the manager's shared
    // config, every later reader of Ann would see it.
    EXPECT_EQ(WorkerManager::instance().GetWorkerConfig("Ann")->gameMode, GameMode::None);
}

TEST_F(RewardViewsTest, ACardCellTellsOfALevelUpOnlyForAWorkerWhoHasALevel) {
    // Cards enough for the next level, and bread to pay for it.
    Give(1e6, WorkerManager::LEVEL_UP_RESOURCE);
    // A hundred cards exceed the 40 that all levels take together, so cards are short at neither
    // level and only the level itself can decide whether the element shows.
    for (const int level : {0, 1}) {
        WorkerManager::instance().SetWorkerLevel("Ann", level);
        WorkerManager::instance().SetWorkerCards("Ann", 100);
        auto* cell = Template::Find("RewardCell").Instantiate<RewardCell>();
        cell->Populate(std::make_shared<WorkerCardReward>("Ann", 3));
        ASSERT_EQ(cell->levelUpDisplayElements.size(), 1u);
        EXPECT_EQ(cell->levelUpDisplayElements[0]->activeSelf(), level >= 1) << "at level " << level;
    }
}

TEST_F(RewardViewsTest, AnInboxRewardIsShownAsTheRewardThatItHolds) {
    auto posted = std::make_shared<InboxReward>();
    posted->reward = std::make_shared<WorkerCardReward>("Ann", 3);
    auto* cell = Template::Find("RewardCell").Instantiate<RewardCell>();
    cell->Populate(posted);
    ASSERT_TRUE(cell->workerCell()) << "the cards' own cell";
    EXPECT_EQ(cell->workerCell()->data->name, "Ann");
}

TEST_F(RewardViewsTest, AChestWhoseAnimatorsAreGoneShowsNoMoreButLetsThePlayerOut) {
    OpenChest();
    RunFor(3);
    ASSERT_EQ(Shown(), "+150 2");
    // The chest's own animator goes first and the dialog's later, so each loss is tried at a
    // different stage of the reveal.
    chest->chestContainer->GetComponentInChildren<Animator>()->Destroy();
    Next();
    EXPECT_EQ(Shown(), "x3 1") << "the cards come without the chest";

    chest->animator->Destroy();
    chest->OnAcceptAllButtonClick();
    // Without the dialog's animator the last card stays in view for two taps, and the third closes
    // the dialog and runs the callback once.
    for (int tap = 0; tap < 2; ++tap) {
        Next();
        EXPECT_EQ(Shown(), "x3 1") << tap;
    }
    Next();
    EXPECT_FALSE(chest);
    EXPECT_EQ(accepted, 1);
}

TEST_F(RewardViewsTest, AChestFilledAgainStartsFromItsFirstCardAndAnEmptyOneWaitsForItsButtons) {
    OpenChest();
    RunFor(3);
    Next();
    Next();
    ASSERT_EQ(Shown(), "x1");
    // Populates the same dialog again instead of opening another, and waits out a new fall. The
    // rewards are not applied here, since only their display is tested.
    const auto refill = [&](Rewards rewards) {
        auto options = std::make_shared<RewardsConfirmDialog::Options>();
        options->rewards = std::move(rewards);
        options->acceptButtonCallback = [this] { ++accepted; };
        chest->Populate(options);
        RunFor(3);
    };
    refill({std::make_shared<ResourceReward>("Premium", 5)});
    EXPECT_EQ(Shown(), "+5") << "a single reward leaves nothing to count";

    // With no rewards, neither button may close the dialog or run the callback.
    refill({});
    chest->OnNextButtonClick();
    chest->OnAcceptAllButtonClick();
    RunFor(3);
    ASSERT_TRUE(chest);
    EXPECT_EQ(accepted, 0);
}

TEST_F(RewardViewsTest, CostCellsShowWhatIsFreeAndWhatIsTooDear) {
    auto* price = Template::Find("ResourceCostCell").Instantiate<ResourceCostCell>();
    price->Populate(std::make_shared<ResourceCost>("Points", 0));
    EXPECT_EQ(price->iconAndAmount->labelText(), "Free");
    EXPECT_FALSE(price->iconAndAmount->icon->node().activeSelf());

    Give(250, "Premium");
    auto data = std::make_shared<CostCountCell::CellData>();
    data->cost = std::make_shared<ResourceCost>("Premium", 100);
    data->deductionCount = 3;
    auto* cell = Template::Find("CostCountCell").Instantiate<CostCountCell>();
    // Three deductions of 100 make 300, more than the 250 held; two make 200, which is covered.
    // The colour must follow SetDeductionCount without another Populate.
    cell->Populate(data);
    EXPECT_EQ(cell->labelText(), "300");
    EXPECT_EQ(cell->labelColor(), cell->notEnoughColor);
    cell->SetDeductionCount(2);
    EXPECT_EQ(cell->labelColor(), cell->enoughColor);
}

class GrantTest : public RewardsTest {
protected:
    GrantTest() {
        // Braces are doubled because fmt would take single ones for arguments. The name doubles as
        // the timer's key, so A and B each wait on their own timer.
        const auto grant = [](const char* name, int gems) {
            return fmt::format(
                R"({{"name": "{0}", "rewards": [{{"$type": "ResourceReward", "resourceName": "Premium", "amount": {1}}}],
            "prereqs": [{{"$type": "TimerPrerequisite", "key": "{0}", "period": 1000, "evaluationType": "Expired"}}]}})",
                name, gems);
        };
        // The null entry and the grant without rewards come first and must be passed over: the
        // first dialog a test meets belongs to A.
        SetConfig("GrantsConfig",
                  R"({"grants": [null, {"name": "Empty"}, )" + grant("A", 1) + "," + grant("B", 10) + "]}");
    }
};

TEST_F(GrantTest, DueGrantsGreetThePlayerOneAfterAnotherUntilTheirConditionsStopThem) {
    // A gives 1 and B adds 10, making 11. The amount is checked before the click, so a grant is
    // already paid out while its dialog is open.
    for (const int gems : {1, 11}) {
        EXPECT_EQ(Amount("Premium"), gems);
        ASSERT_TRUE(dialog());
        dialog()->As<ConfirmDialog>()->OnAcceptButtonClick();
        RunFor(1);
    }
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(GrantHelper::TryGrantUser());
}

TEST_F(GrantTest, AGiftIsTheMainGamesAndIsNotGivenAgainInAnotherMode) {
    // Both grants are taken first, so that a dialog or gems seen afterwards could come only from
    // the other mode.
    for (int accepted = 0; accepted < 2; ++accepted) {
        ASSERT_TRUE(dialog());
        dialog()->As<ConfirmDialog>()->OnAcceptButtonClick();
        RunFor(1);
    }
    ASSERT_EQ(Amount("Premium"), 11);
    {
        // Its conditions read the timers that its grants set in the main game's save, not those of the mode.
        const GameModeScope elsewhere(GameMode::UserEvent);
        EXPECT_FALSE(GrantHelper::TryGrantUser());
    }
    EXPECT_EQ(Amount("Premium"), 11);
    EXPECT_FALSE(dialog());
}

} // namespace
