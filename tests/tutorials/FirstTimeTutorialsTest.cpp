// The shipped tutorials, played by taps from the first launch on.
#include "support/GameTest.h"

#include <filesystem>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/widgets/Label.h"
#include "framework/game/GameManager.h"
#include "gameboard/BoardSight.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "meta/expedition/views/ClaimDailyRewardDialog.h"
#include "meta/expedition/views/ExpeditionDialog.h"
#include "playtest/autoplay/Autoplayer.h"
#include "production/idle/dialogs/WelcomeBackDialog.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/views/PrestigeConfirmDialog.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/QuestCompleteDialog.h"
#include "progression/trophies/views/TrophyCell.h"
#include "progression/workers/WorkerManager.h"
#include "rewards/views/RewardCell.h"
#include "rewards/views/RewardsConfirmDialog.h"
#include "tutorials/BoardViews.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "tutorials/first_time/FTUETutorialStep.h"
#include "tutorials/first_time/steps/FTUETutorialCompleteQuestStep.h"
#include "tutorials/first_time/steps/FTUETutorialInvestmentStep.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/BaseDialogFrame.h"
#include "ui/hud/HUDResourcePanel.h"
#include "ui/narrator/NarratorDialog.h"

namespace {

class FirstTimeTutorialsTest : public GameTest {
protected:
    FirstTimeTutorialsTest() {
        options.skipTutorials = false;
        AnnounceSalesAsShipped();
        ShowNewsAsShipped();
        OfferTheExpeditionAsShipped();
    }

    static bool IsFinished() { return TutorialManager::instance().IsFTUEFinished(); }

    /// The active steps and the dialog in front; empty between two tutorials.
    static std::string GetMoment() {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        if (!tutorial)
            return {};
        std::string moment;
        for (const FTUETutorialStep* step : tutorial->activeSteps())
            moment += step->name() + " ";
        const BaseDialog* dialog = ViewManager::instance().activeDialog();
        return moment + (dialog ? dialog->className() : "on the board");
    }

    static bool Encloses(const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
               inner.max().y <= outer.max().y;
    }

    /// The hand of the carrier's lesson, while it shows on the market's carrier.
    static const TutorialUIPointer* GetHandOnTheCarrier() {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        const Gameboard* board = BoardViews::GetBoard();
        if (!tutorial || !board || !board->sellerLocator || !board->sellerLocator->GetDrone(0))
            return nullptr;
        const Node* carrier = board->sellerLocator->GetDrone(0)->tutorialPointerTarget;
        for (const FTUETutorialStep* step : tutorial->activeSteps())
            if (const TutorialUIPointer* hand = step->navPointer();
                step->As<FTUETutorialSellerStep>() && hand && hand->node().activeInHierarchy() && hand->IsVisible() &&
                hand->node().parent() == carrier)
                return hand;
        return nullptr;
    }

    /// Each hand shown whose picture runs past the screen's edge or, on the board, under a bar that is shown, with the
    /// moment.
    static std::vector<std::string> GetHandsCutOff() {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        const GameboardPanel* panel = ViewManager::instance().GetGameboardPanel();
        if (!tutorial || !panel)
            return {};
        const Node* bars[] = {panel->topHUDPanel->node().FindDescendant("Beam"),
                              panel->bottomHUDPanel->node().FindDescendant("Shelf")};
        std::vector<std::string> faults;
        for (const FTUETutorialStep* step : tutorial->activeSteps()) {
            const TutorialUIPointer* hand = step->navPointer();
            if (!hand || !hand->node().activeInHierarchy() || !hand->IsVisible())
                continue;
            // Within the clear margin of the picture, nothing is drawn.
            constexpr float CLEAR = TutorialUIPointer::CLEAR_MARGIN;
            const Rect drawn = BoardSight::Drawn(*hand->image);
            const Rect picture{drawn.x + CLEAR, drawn.y + CLEAR, drawn.width - 2 * CLEAR, drawn.height - 2 * CLEAR};
            const std::string at = " at " + GetMoment();
            if (!Encloses(Scene::Current().root().worldBounds(), picture))
                faults.push_back(step->name() + "'s hand past the screen's edge" + at);
            if (hand->node().IsWithin(*panel->scrollContent))
                for (const Node* bar : bars)
                    if (bar && bar->activeInHierarchy() && picture.Overlaps(bar->worldBounds()))
                        faults.push_back(step->name() + "'s hand under the " + bar->name() + at);
        }
        return faults;
    }

    /// Plays on by the autoplayer until the narrator speaks over the dialog of that class. False if it never does
    /// within a day.
    bool PlayUntilTheNarratorSpeaksOver(const std::string& dialog) {
        Autoplayer player(game());
        return game().WaitUntil(
            [&] {
                player.TakeTurn();
                return ViewManager::instance().IsActiveDialog<NarratorDialog>() &&
                       BoardViews::GetDialogInFront()->className() == dialog;
            },
            24 * 3600);
    }

    /// Plays the tutorials to their end, and interrupts them once at each moment. Answers the moments.
    std::set<std::string> PlayInterrupted(const Action& interrupt) {
        Launch();
        std::set<std::string> moments{""};
        while (!IsFinished()) {
            {
                Autoplayer player(game());
                while (!IsFinished() && !moments.insert(GetMoment()).second)
                    player.TakeTurn();
            }
            interrupt();
        }
        ExpectTheWholeGameHandedOver();
        return moments;
    }

    /// Plays by taps while the expedition or what its claim shows is in front.
    void TakeTheExpeditionsDay() {
        const ViewManager& views = ViewManager::instance();
        const auto inFront = [&] {
            const BaseDialog* dialog = views.activeDialog();
            return dialog && (dialog->As<ExpeditionDialog>() || dialog->As<ClaimDailyRewardDialog>() ||
                              dialog->As<RewardsConfirmDialog>());
        };
        Autoplayer player(game());
        for (int turn = 0; inFront(); ++turn) {
            ASSERT_LT(turn, 200) << "the expedition stays in front";
            player.TakeTurn();
        }
    }

    /// Whether a tutorial's hand is drawn over the screen or the dialog in front, where nothing that it points at is.
    static bool ShowsAHandInFront() {
        const ViewManager& views = ViewManager::instance();
        const BaseViewBehaviour* front = views.activeDialog();
        if (!front)
            front = views.activeScreen();
        const std::vector<DrawItem> drawn = DrawList::Graphics();
        const auto first = std::ranges::find_if(
            drawn, [&](const DrawItem& item) { return front && item.component->node().IsWithin(front->root()); });
        return std::any_of(first, drawn.end(), [](const DrawItem& item) {
            return item.component->node().GetComponentInParents<TutorialUIPointer>() != nullptr;
        });
    }

    void ExpectTheWholeGameHandedOver() {
        EXPECT_TRUE(IsFinished());
        EXPECT_EQ(PrestigeManager::instance().GetTotalPrestigeLevel(), 3);
        // The player is left with a town that earns, not with a plot to find first.
        const InvestmentManager& investments = InvestmentManager::instance();
        for (const auto& building : {investments.GetActiveCollectorConfig(), investments.GetActiveSellerConfig()}) {
            ASSERT_NE(building, nullptr);
            EXPECT_TRUE(investments.IsInvestmentActive(building->name)) << building->name << " is not built";
        }
        game().Wait(1);
        EXPECT_EQ(game().scene().FindComponent<TutorialUIPointer>(), nullptr);
        // The end of the tutorials lets the news on, which greets the player first, and the expedition, whose day
        // the player claims before going on.
        ReadTheNews();
        TakeTheExpeditionsDay();
        // A return while a dialog was up is greeted once the dialogs before it are closed.
        if (const BaseDialog* front = ViewManager::instance().activeDialog()) {
            ASSERT_TRUE(front->As<WelcomeBackDialog>()) << front->className() << " is in front";
            game().PressBack();
            game().Wait(1);
        }
        EXPECT_TRUE(game().Run("tap MenuButton"));
    }
};

TEST_F(FirstTimeTutorialsTest, TakeANewPlayerToTheThirdTownAndReportEachStep) {
    Launch();
    ASSERT_FALSE(IsFinished());
    ASSERT_TRUE(game().Run("autoplay tutorials"));
    ExpectTheWholeGameHandedOver();

    const std::vector<Json> reports = AnalyticsEvents("tutorial_step_ends");
    ASSERT_FALSE(reports.empty());
    for (const Json& report : reports)
        EXPECT_THAT(report.Dump(), testing::Not(testing::HasSubstr(":-1"))) << "a step that is not listed";
    EXPECT_THAT(reports.back().Dump(), testing::HasSubstr(TutorialManager::instance().config()->finalTrackingStep));
}

// The wide board stands its first plots in a row of their own: each hand still stands on what its step names, so that
// taps on the hands alone lead a new player to the third town.
TEST_F(FirstTimeTutorialsTest, OnTheWideScreenTheHandsLeadANewPlayerToTheThirdTown) {
    options.game.platform = Platform::Web;
    Launch();
    ASSERT_TRUE(game().Run("autoplay tutorials"));
    ExpectTheWholeGameHandedOver();
}

// Every hand of the tutorials shows its picture whole on the screen as it hovers, and one that points at the board
// stays clear of the bars shown over it: a target near an edge is pointed at from the side where the hand fits. Among
// them the carrier's: once the market stands, the lesson has the player tap its carrier, who waits at the foot of the
// town, and he, the hand and the bubble that speaks of him show whole and apart between the bars, in each language.
TEST_F(FirstTimeTutorialsTest, EveryHandShowsWholeAndTheCarriersLessonBetweenTheBars) {
    const std::filesystem::path folder = options.game.dataFolder;
    for (const Platform platform : {Platform::Android, Platform::Web})
        for (const char* language : {"English", "German", "ChineseSimplified"}) {
            const bool wide = platform == Platform::Web;
            SCOPED_TRACE(fmt::format("{} on the {} screen", language, wide ? "wide" : "tall"));
            // A new player each time; the language changes nothing but the words, so one plays to the end.
            options.game.dataFolder = folder / fmt::format("{}-{}", wide ? "wide" : "tall", language);
            std::filesystem::create_directories(options.game.dataFolder);
            options.game.platform = platform;
            options.language = language;
            Launch();
            const bool toTheEnd = std::string_view(language) == "English";
            bool carrierShown = false;
            std::set<std::string> faults;
            Autoplayer player(game());
            for (int turn = 0; !IsFinished() && (toTheEnd || !carrierShown); ++turn) {
                ASSERT_LT(turn, 5000) << GetMoment();
                player.TakeTurn();
                for (std::string& fault : GetHandsCutOff())
                    faults.insert(std::move(fault));
                const TutorialUIPointer* hand = GetHandOnTheCarrier();
                if (hand && !carrierShown && ViewManager::instance().IsActiveDialog<NarratorDialog>()) {
                    carrierShown = true;
                    game().Wait(1);
                    const BaseInvestmentDrone& carrier = *BoardViews::GetBoard()->sellerLocator->GetDrone(0);
                    EXPECT_THAT(BoardSight::Hiders({&carrier.node(), hand->image.get()}), testing::IsEmpty());
                    const auto* narrator = ViewManager::instance().activeDialog()->As<NarratorDialog>();
                    ASSERT_TRUE(narrator && hand == GetHandOnTheCarrier()) << GetMoment();
                    const Rect bubble = BoardSight::Drawn(*narrator->messageBackground);
                    EXPECT_TRUE(Encloses(Scene::Current().root().worldBounds(), bubble));
                    EXPECT_FALSE(bubble.Overlaps(BoardSight::Drawn(carrier.node()))) << "the bubble over the carrier";
                }
            }
            EXPECT_TRUE(carrierShown) << "no hand points at the carrier";
            EXPECT_THAT(faults, testing::IsEmpty());
        }
}

// The first words of the steward come as the hand points at the first building's Free: the bubble leaves that
// building in sight, rising above it on the tall screen and, where the wide one leaves no room above, speaking from the
// other side, clear of the hand and its button.
TEST_F(FirstTimeTutorialsTest, TheFirstWordsLeaveTheBuildingThatTheHandOffersInSight) {
    const std::filesystem::path folder = options.game.dataFolder;
    for (const Platform platform : {Platform::Android, Platform::Web})
        for (const char* language : {"English", "German", "ChineseSimplified"}) {
            const bool wide = platform == Platform::Web;
            SCOPED_TRACE(fmt::format("{} on the {} screen", language, wide ? "wide" : "tall"));
            options.game.dataFolder = folder / fmt::format("first-{}-{}", wide ? "wide" : "tall", language);
            std::filesystem::create_directories(options.game.dataFolder);
            options.game.platform = platform;
            options.language = language;
            Launch();
            game().Wait(2);
            const auto* narrator = ViewManager::instance().activeDialog()->As<NarratorDialog>();
            const auto* step =
                TutorialManager::instance().GetActiveFTUE()->activeSteps().front()->As<FTUETutorialInvestmentStep>();
            ASSERT_TRUE(narrator && step && step->navPointer() && step->navPointer()->IsVisible());
            const BaseInvestmentLocator* plot = BoardViews::GetLocator(step->investmentName());
            ASSERT_TRUE(plot && plot->investmentScenery && plot->investmentUI);
            const Rect bubble = BoardSight::Drawn(*narrator->messageBackground);
            EXPECT_TRUE(Encloses(Scene::Current().root().worldBounds(), bubble));
            EXPECT_FALSE(bubble.Overlaps(BoardSight::Drawn(plot->investmentScenery->node()))) << "over the building";
            EXPECT_FALSE(bubble.Overlaps(BoardSight::Drawn(plot->investmentUI->node()))) << "over its Free";
            EXPECT_FALSE(bubble.Overlaps(BoardSight::Drawn(*step->navPointer()->image))) << "over the hand";
        }
}

TEST_F(FirstTimeTutorialsTest, AStepThatLeadsToTheShopShowsTheGemsThereToSpendAndToReceive) {
    Launch();
    const auto leadsToTheShop = [] {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        return tutorial && std::ranges::any_of(tutorial->activeSteps(), [](const FTUETutorialStep* step) {
                   return step->GetShopLead().has_value();
               });
    };
    Autoplayer player(game());
    for (int turn = 0; !IsFinished() && !leadsToTheShop(); ++turn) {
        ASSERT_LT(turn, 5000);
        player.TakeTurn();
    }
    ASSERT_FALSE(IsFinished()) << "no step leads to the shop";
    game().Wait(0.5);
    const GameboardTopPanel* bar = BoardViews::GetTopBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->premiumResourceContainer->node().activeInHierarchy()) << GetMoment();
}

TEST_F(FirstTimeTutorialsTest, OneTapOnWhatTheHandShowsDoesItWhileTheNarratorSpeaks) {
    Launch();
    game().Wait(1);
    const auto* step =
        TutorialManager::instance().GetActiveFTUE()->activeSteps().front()->As<FTUETutorialInvestmentStep>();
    ASSERT_NE(step, nullptr);
    ASSERT_NE(ViewManager::instance().activeDialog()->As<NarratorDialog>(), nullptr);
    ASSERT_TRUE(step->navPointer() && step->navPointer()->IsVisible());

    game().TapAt(step->navPointer()->GetPointerCenter());
    EXPECT_TRUE(InvestmentManager::instance().IsInvestmentActive(step->investmentName()));
    // What was said before the purchase is taken as heard, and what follows it comes next.
    EXPECT_EQ(step->narratorStepsCompleted(),
              dynamic_cast<const FTUETutorialInvestmentStepConfig&>(*step->config()).narratorStepsPrePurchase);

    // Once it is built and waits for the player, the hand is seen on it, though its townsfolk wait inside.
    const Ref<const FTUETutorialInvestmentStep> kept = step;
    game().Wait(1);
    EXPECT_TRUE(game().Run("tap ContinueButton"));
    game().Wait(1.5);
    EXPECT_TRUE(game().Run("tap NarratorDialog"));
    ASSERT_TRUE(game().WaitUntil([&] {
        return InvestmentManager::instance().GetInvestmentGeneratorState(kept->investmentName()) ==
               InvestmentGeneratorState::Ready;
    }));
    game().Wait(2);
    ASSERT_TRUE(kept && kept->navPointer());
    EXPECT_TRUE(kept->navPointer()->node().activeInHierarchy() && kept->navPointer()->IsVisible());
}

TEST_F(FirstTimeTutorialsTest, OneTapOnTheNewTownsButtonMovesOnWhileTheNarratorSpeaksOverIt) {
    Launch();
    ASSERT_TRUE(PlayUntilTheNarratorSpeaksOver("PrestigeConfirmDialog"));
    game().Wait(1);
    // What is left behind is read before the player moves on.
    const BaseDialog* confirm = BoardViews::GetDialogInFront();
    const Node& bubble = *ViewManager::instance().activeDialog()->As<NarratorDialog>()->messageBackground;
    ASSERT_FALSE(confirm->notices.empty());
    for (const Ref<Node>& notice : confirm->notices) {
        ASSERT_TRUE(notice && notice->activeInHierarchy());
        EXPECT_FALSE(bubble.worldBounds().Overlaps(notice->worldBounds()));
    }

    const FTUETutorialStep* step = TutorialManager::instance().GetActiveFTUE()->activeSteps().front();
    ASSERT_TRUE(step->navPointer() && step->navPointer()->IsVisible());
    game().TapAt(step->navPointer()->GetPointerCenter());
    EXPECT_TRUE(PrestigeManager::instance().resetting());
}

TEST_F(FirstTimeTutorialsTest, OneTapOnAQuestsSignOpensItWhileTheNarratorSpeaksOfIt) {
    Launch();
    const auto speaksOfAFinishedQuest = [] {
        const FTUETutorial* tutorial = TutorialManager::instance().GetActiveFTUE();
        // The narrator alone, over the board where the quest's sign stands.
        if (!tutorial || !ViewManager::instance().IsActiveDialog<NarratorDialog>() ||
            !BoardViews::GetDialogInFront()->As<NarratorDialog>())
            return false;
        return std::ranges::any_of(tutorial->activeSteps(), [](const FTUETutorialStep* step) {
            const auto* quest = step->As<FTUETutorialCompleteQuestStep>();
            return quest &&
                   TrophyManager::instance().HasUnclaimedRewards(quest->questStepConfig().questName, TrophyType::QUEST);
        });
    };
    {
        Autoplayer player(game());
        for (int turn = 0; !speaksOfAFinishedQuest(); ++turn) {
            ASSERT_LT(turn, 20000) << "no narrator speaks of a finished quest";
            player.TakeTurn();
        }
    }
    game().Wait(3);
    const FTUETutorialStep* step = TutorialManager::instance().GetActiveFTUE()->activeSteps().front();
    ASSERT_TRUE(step->navPointer() && step->navPointer()->IsVisible()) << "the hand shows the sign";

    int opened = 0;
    Tracked listener;
    listener.Listen(TrophyManager::trophyCellCollectClickEvent, [&] { ++opened; });
    game().TapAt(step->navPointer()->GetPointerCenter());
    game().Wait(1);
    EXPECT_EQ(opened, 1) << GetMoment();
}

// The narrators of the tutorials speak over two dialogs: the finished quest's and the new town's. The bubble and the
// figure leave what each dialog gives and its button, with the hand under it, in sight, in each language's length of
// words. On the tall screen the bubble rises above what the dialog gives; the wide one is too low for that, and the
// bubble speaks over the dialog's picture, beside its title, its words, what it gives and its button.
TEST_F(FirstTimeTutorialsTest, TheNarratorOverADialogLeavesWhatItGivesAndItsButtonInSight) {
    using Parts = std::vector<std::pair<const char*, const Node*>>;
    const struct {
        const char* dialog;
        std::function<Parts(const BaseDialog&, bool wide)> parts;
    } cases[] = {
        {"QuestCompleteDialog",
         [](const BaseDialog& dialog, bool) {
             const auto& quest = *dialog.As<QuestCompleteDialog>();
             return Parts{{"title", &quest.frame()->titleText->node()},
                          {"quest", &quest.trophyCell->trophyDesc->node()},
                          {"rewards", &quest.trophyCell->rewardCellLayout->node()},
                          {"button", quest.tutorialPointerTarget->parent()}};
         }},
        {"PrestigeConfirmDialog",
         [](const BaseDialog& dialog, bool) {
             const auto& town = *dialog.As<PrestigeConfirmDialog>();
             Parts parts{{"title", &town.frame()->titleText->node()},
                         {"bonuses", &town.currentPrestigeLevelEffectBonusText->node()},
                         {"next bonus", &town.nextPrestigeLeveEffectBonusText->node()},
                         {"prizes", &town.rewardCrateRarityText->node()},
                         {"note", town.node().FindDescendant("Note")},
                         {"text", &town.messageText->node()},
                         {"button", town.tutorialPointerTarget->parent()}};
             return parts;
         }},
    };
    for (const auto& [dialog, parts] : cases)
        for (const Platform platform : {Platform::Android, Platform::Web})
            for (const char* language : {"English", "German", "ChineseSimplified"}) {
                const bool wide = platform == Platform::Web;
                SCOPED_TRACE(fmt::format("{} in {} on the {} screen", dialog, language, wide ? "wide" : "tall"));
                options.language = language;
                options.game.platform = platform;
                Launch();
                ASSERT_TRUE(PlayUntilTheNarratorSpeaksOver(dialog));
                game().Wait(1);
                const auto& narrator = *ViewManager::instance().activeDialog()->As<NarratorDialog>();
                const Rect bubble = narrator.messageBackground->worldBounds();
                const Rect figure = DrawList::VisibleBounds(*narrator.narratorPanel->narratorContainer);
                for (const auto& [name, node] : parts(*BoardViews::GetDialogInFront(), wide)) {
                    ASSERT_NE(node, nullptr) << name;
                    const Rect part = DrawList::VisibleBounds(*node);
                    ASSERT_FALSE(part.empty()) << name;
                    EXPECT_FALSE(bubble.Overlaps(part)) << "the bubble over the " << name;
                    EXPECT_FALSE(figure.Overlaps(part)) << "the narrator over the " << name;
                }
            }
}

TEST_F(FirstTimeTutorialsTest, SurviveARelaunchAtEveryStepAndDialog) {
    options.seed = 7;
    const auto interrupted = PlayInterrupted([this] { Launch(); });
    // Among the moments is the one at which the level has moved and the prestige has not been announced.
    EXPECT_TRUE(interrupted.contains("FTUEPrestigeLevelOne RewardsConfirmDialog"));
    EXPECT_TRUE(interrupted.contains("FTUEPrestigeLevelTwo RewardsConfirmDialog"));
}

TEST_F(FirstTimeTutorialsTest, SurviveACrashAtEveryStepAndDialog) {
    PlayInterrupted([this] {
        Kill();
        Launch();
    });
}

TEST_F(FirstTimeTutorialsTest, SurviveAPlayerWhoDoesEverythingElse) {
    PlayInterrupted([this] {
        if (ViewManager::instance().activeDialog())
            game().PressBack();
        if (IsFinished())
            return;
        game().Wait(1);
        if (GameManager::IsReady() && !ViewManager::instance().activeDialog() &&
            !PrestigeManager::instance().resetting()) {
            game().Tap("SettingsButton");
            game().Wait(1);
            EXPECT_FALSE(ShowsAHandInFront()) << "over the settings at " << GetMoment();
            game().Tap("LanguageButton");
            game().Wait(1);
            EXPECT_FALSE(ShowsAHandInFront()) << "over the languages at " << GetMoment();
            game().Tap("German");
            game().Wait(1);
            EXPECT_FALSE(ShowsAHandInFront()) << "over the change of language at " << GetMoment();
            game().PressBack();
            game().Wait(1);
            game().PressBack();
            game().Wait(1);
            game().DragFrom({540, 1200}, {0, -700});
        }
        // What the last lesson needs must not be spendable on anybody else.
        WorkerManager& workers = WorkerManager::instance();
        for (const auto& worker : workers.workerConfigs())
            if (worker->name != "Bram" && workers.GetWorkerLevel(worker->name) > 0 && workers.CanLevelUpWorker(worker))
                workers.LevelUpWorker(worker);
        game().Away(3600);
    });
}

TEST_F(FirstTimeTutorialsTest, KeepTheAutomationButtonOfAStorehouseThatBuildsItselfForItsOwnLesson) {
    Launch();
    Autoplayer player(game());
    while (!GetMoment().starts_with(TutorialName::FTUEAutomateGeneratorPrestigeTwo))
        player.TakeTurn();
    game().Wait(3);
    const auto showsButton = [](const char* building) {
        return BoardViews::GetLocator(building)
            ->investmentScenery->automationFeatureButtonContainer->node()
            .activeSelf();
    };
    EXPECT_TRUE(showsButton("Sawmill"));
    EXPECT_FALSE(showsButton("Storehouse"));
}

TEST_F(FirstTimeTutorialsTest, LeadIntoAGameThatCanBePlayedOn) {
    options.seed = 3;
    Launch();
    ASSERT_TRUE(game().Run("autoplay level 4"));
    EXPECT_EQ(PrestigeManager::instance().GetTotalPrestigeLevel(), 4);
    EXPECT_THAT(output.str(), testing::HasSubstr("level  3: played"));
}

} // namespace
