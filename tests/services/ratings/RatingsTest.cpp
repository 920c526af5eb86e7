/*
 * Plays through quest claims to see when the player is asked for a rating, where the answers lead
 * and when the asking stops. A claim made with improved buildings sets a trigger, which is spent
 * once the open dialogs have closed: as a prompt in the normal game, or silently in a live event.
 * Prompt count and time are kept with the user, the answers go to analytics, and the links come
 * from the configuration of the platform.
 */
#include "content/text/LocalizationManager.h"
#include "framework/game/GameModeRecord.h"
#include "framework/platform/SystemInfoHelper.h"
#include "framework/time/TimeManager.h"
#include "platform/LocalServices.h"
#include "production/investments/InvestmentManager.h"
#include "progression/ProgressionTest.h"
#include "services/ratings/RatingsManager.h"
#include "state/user/UserManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/narrator/NarratorConfirmDialog.h"

using namespace testing;

namespace {

/// The first level's buildings are improved once its first quest is claimed; four quests to claim.
class RatingsTest : public ProgressionTest {
protected:
    // Level, trophies and ratings configuration are set here, ahead of the Start that each test
    // calls for itself.
    RatingsTest() {
        SetLevels({R"("improvementTargetQuest": 1, "targetQuestCompletions": 4,
                      "questDifficultyProgression": [0, 0, 0, 0])"});
        SetTrophies({Quest("First", R"("sortOrder": 1)"), Quest("Second", R"("sortOrder": 2)"),
                     Quest("Third", R"("sortOrder": 3)"), Quest("Fourth", R"("sortOrder": 4)")});
        // The prompting days are out of order on purpose of the closest-day test, where taking the
        // last entry reached would differ from taking the greatest. The feedback address holds the
        // placeholder twice, so replacing just the first occurrence would show.
        SetConfig("RatingsConfig", R"({"promptingDays": [1, 5, 3],
            "rateUrlAndroid": "market://details?id=%%bundleId%%", "rateUrlIOS": "https://apps.example/rate",
            "feedbackUrlAndroid": "https://feedback.example/%%bundleId%%/%%bundleId%%",
            "supportUrlAndroid": "https://support.example/android", "supportUrlIOS": "https://support.example/ios"})");
    }

    static RatingsManager& ratings() { return RatingsManager::instance(); }

    /// Claims the quest over an alert that was open before it, and closes the dialogs one by one; whether the prompt
    /// waited for the alert, the last of them, to close.
    bool ClaimAndClose(const std::string& quest, const std::function<void()>& beforeClosing = {}) {
        // The alert is opened before the claim, so the dialogs that the claim brings are closed
        // ahead of it and it is the last to go.
        const BaseDialog* alert = DialogHelper::DisplayAlertDialog("Title", "Open before the claim", nullptr);
        Give("Workers", 5);
        EXPECT_TRUE(trophies().TryClaimTrophy(trophies().GetTrophyConfig(quest), 1)) << quest;
        game().Wait(0.5);
        // This hook runs while the dialogs still stand, after the claim but before the prompt
        // could appear.
        if (beforeClosing)
            beforeClosing();
        bool waited = true;
        // The top dialog is closed until none is left or the prompt shows. The prompt itself is
        // never closed here, so the caller can answer it.
        for (BaseDialog* top = ViewManager::instance().activeDialog(); top && !Prompting();
             top = ViewManager::instance().activeDialog()) {
            // The moment is taken just before the alert closes, which makes it a lower bound for
            // the time stored with the prompt.
            if (top == alert)
                closedAt = TimeManager::instance().GetServerTime();
            top->Close();
            game().Wait(0.5);
            // If the prompt shows up after any dialog but the alert has closed, waited turns false
            // and stays so. No prompt at all still counts as having waited, so callers check
            // Prompting separately. The alert is compared by address alone, since it may be gone
            // by now.
            waited = waited && (!Prompting() || top == alert);
        }
        return waited;
    }

    // The dialog's type is not enough, as the follow-up questions may use the same one; the
    // message text tells the prompt apart.
    static bool Prompting() {
        const auto* dialog = dynamic_cast<const NarratorConfirmDialog*>(ViewManager::instance().activeDialog());
        return dialog && dialog->narratorConfirmOptions()->messageText ==
                             LocalizationManager::instance().GetText("ConfirmMessage_RatingsDialog_Prompt");
    }

    std::vector<std::string> NavigationAnswers() {
        std::vector<std::string> answers;
        // Other navigation events are skipped, and what remains reads as button and origin, such
        // as "no_button prestige_5".
        for (const Json& event : AnalyticsEvents("nav_actions"))
            if (event["nav_element_name"].StringOr("") == "RatingsFlow")
                answers.push_back(event["sub_nav_element_name"].StringOr("") + " " + event["origin"].StringOr(""));
        return answers;
    }

    int closedAt = 0;

    void Answer(const char* button) {
        game().Tap(button);
        game().Wait(0.5);
    }
};

TEST_F(RatingsTest, AQuestClaimedOnceTheBuildingsAreImprovedPromptsAfterItsDialogsAndNoBringsItBack) {
    Start();
    ASSERT_FALSE(InvestmentManager::instance().buildingIsImproved());
    ASSERT_TRUE(ClaimAndClose("First"));
    EXPECT_FALSE(Prompting()) << "the claim that improved the buildings came before them";
    // The first claim is what improves the buildings, so the trigger has to look at the state
    // before the claim. The second claim is the first to find them improved.
    ASSERT_TRUE(InvestmentManager::instance().buildingIsImproved());

    ASSERT_TRUE(ClaimAndClose("Second"));
    ASSERT_TRUE(Prompting());
    EXPECT_EQ(UserManager::instance().GetCounter(RatingsManager::RATINGS_PROMPTS_KEY), 1);
    // The stored time must lie between the closing of the alert and now; an exact value would
    // depend on the frame in which the prompt opened.
    EXPECT_THAT(UserManager::instance().GetTimer(RatingsManager::LAST_RATINGS_PROMPT_KEY),
                AllOf(Ge(closedAt), Le(TimeManager::instance().GetServerTime())));

    Answer("CancelButton"); // no: feedback or support
    EXPECT_THAT(NavigationAnswers(), ElementsAre("no_button prestige_5"));
    // The second refusal turns down the feedback page and leads to support. Neither one marks the
    // player as having rated, which is what lets the Third quest prompt again.
    Answer("CancelButton");
    EXPECT_EQ(local().device.lastOpenedUrl(), "https://support.example/android");
    EXPECT_FALSE(ratings().GetHasRated());

    ASSERT_TRUE(ClaimAndClose("Third"));
    ASSERT_TRUE(Prompting()) << "asked again";
    Answer("AcceptButton"); // yes: the store's rating page
    // The yes alone sets the flag, before the next button opens the store page, so a player who
    // stops in between is not asked again.
    EXPECT_TRUE(ratings().GetHasRated());
    Answer("AcceptButton");
    EXPECT_EQ(local().device.lastOpenedUrl(), "market://details?id=" + Vazorodo::SystemInfoHelper::bundleIdentifier());
    // Two prompts were shown, after Second and Third. The second question within each flow raises
    // neither this counter nor the analytics answers.
    EXPECT_EQ(UserManager::instance().GetCounter(RatingsManager::RATINGS_PROMPTS_KEY), 2);
    EXPECT_THAT(NavigationAnswers(), ElementsAre("no_button prestige_5", "yes_button prestige_5"));

    ASSERT_TRUE(ClaimAndClose("Fourth"));
    EXPECT_FALSE(Prompting()) << "never again on this device";
    EXPECT_FALSE(ratings().triggerPending());
}

TEST_F(RatingsTest, InALiveEventTheTriggerIsSpentWithoutAPrompt) {
    Start();
    ClaimAndClose("First");
    // The mode changes between the claim and the closing of the dialogs, so the trigger is already
    // set when the live event is noticed.
    ClaimAndClose("Second", [] { GameModeRecord::current().gameMode = GameMode::UserEvent; });
    EXPECT_FALSE(Prompting());
    // The trigger is dropped, not postponed: returning to the default mode does not bring the
    // prompt back, and the counter stays at 0.
    EXPECT_FALSE(ratings().triggerPending());
    GameModeRecord::current().gameMode = GameMode::Default;
    EXPECT_EQ(UserManager::instance().GetCounter(RatingsManager::RATINGS_PROMPTS_KEY), 0);
    log.TakeWarnings();
}

TEST_F(RatingsTest, EachAddressIsThatOfThePlatformWithTheAppsIdentifier) {
    const std::string id = "org.thornkeep.game";
    struct Case {
        Platform platform;
        std::string rate, feedback, support;
    };
    // The iPhone has no feedback address configured and the web has none of the three, so those
    // links are expected to open nothing.
    for (const Case& expected : {Case{Platform::Android, "market://details?id=" + id,
                                      "https://feedback.example/" + id + "/" + id, "https://support.example/android"},
                                 Case{Platform::IPhone, "https://apps.example/rate", "", "https://support.example/ios"},
                                 Case{Platform::Web, "", "", ""}}) {
        options.game.platform = expected.platform;
        Start();
        ASSERT_EQ(Vazorodo::SystemInfoHelper::bundleIdentifier(), id);
        std::vector<std::string> opened;
        for (void (RatingsManager::*link)() : {&RatingsManager::DeepLinkToRate, &RatingsManager::DeepLinkToFeedback,
                                               &RatingsManager::DeepLinkToSupport}) {
            const std::string before = local().device.lastOpenedUrl();
            (ratings().*link)();
            const std::string after = local().device.lastOpenedUrl();
            // An address counts as opened only if it differs from the one before, so a link that
            // does nothing yields an empty text instead of repeating its predecessor's address.
            opened.push_back(after != before ? after : "");
        }
        EXPECT_THAT(opened, ElementsAre(expected.rate, expected.feedback, expected.support))
            << static_cast<int>(expected.platform);
    }
}

TEST_F(RatingsTest, TheClosestPromptingDayIsTheGreatestOneReached) {
    Start();
    for (const auto& [daysPlayed, closest] : {std::pair{0, 0}, {1, 1}, {4, 3}, {9, 5}}) {
        TimeManager& time = TimeManager::instance();
        // Days played are simulated by moving the account's creation back: 4 days are 345600
        // seconds, which reaches day 3 but not 5. Nine days give 5, and day 0 comes before the
        // first prompting day and gives 0.
        time.SetGlobalCreatedAtTime(time.GetServerTime() - daysPlayed * 86400);
        EXPECT_EQ(ratings().GetClosestPromptingDay(), closest) << daysPlayed;
    }
}

} // namespace
