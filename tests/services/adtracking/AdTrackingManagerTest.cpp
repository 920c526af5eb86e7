/*
 * Follows the check that asks an iPhone player about ad tracking: an explaining alert first and,
 * once that is accepted, the system's prompt. StartAt launches from a stored save with a chosen
 * level, switch and shown flag, and Alert finds the dialog if it is on top. The flag lives in the
 * player prefs, which outlast a launch, and is set when the alert is accepted, not when it opens.
 * While the alert is open the game does not become ready, so readiness tells whether the check has
 * ended.
 */
#include "services/adtracking/AdTrackingManager.h"
#include "content/text/LocalizationManager.h"
#include "framework/game/GameManager.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "progression/ProgressionTest.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/ConfirmDialog.h"

using testing::ElementsAre;

namespace {

constexpr const char* SWITCH = AdTrackingManager::APP_TRACKING_PLAYFAB_KEY;
constexpr const char* SHOWN = AdTrackingManager::APP_TRACKING_SURFACING_NAME;

/// A town of four levels, with the operators' switch set as given, or taken away.
class AdTrackingManagerTest : public ProgressionTest {
protected:
    AdTrackingManagerTest() {
        // The four entries are the four levels. The tests start at levels 1 to 4, and the prestige
        // from 2 needs a third to go to.
        SetLevels({"", "", "", ""});
        options.game.platform = Platform::IPhone;
    }

    // The save, the switch and the flag are written in the launch's callback, for the start-up
    // check to find them. An empty switchValue erases the key, which is a different case from an
    // empty text. A false shownBefore leaves the stored flag alone and does not clear it. In the
    // save's text {{ and }} stand for single braces, so level 3 gives {"prestigeModel":
    // {"prestigeLevel": 3}}.
    void StartAt(int level, std::optional<std::string> switchValue = "true", bool shownBefore = false) {
        Launch([&] {
            StoredSave::Write(fmt::format(R"({{"prestigeModel": {{"prestigeLevel": {}}}}})", level));
            if (switchValue)
                local().backend.titleData[SWITCH] = *switchValue;
            else
                local().backend.titleData.erase(SWITCH);
            if (shownBefore)
                PlayerPrefsHelper::SetBool(SHOWN, true);
        });
    }

    /// The explaining alert, when it is the dialog on top.
    static const ConfirmDialog* Alert() {
        // The cast gives null both for no dialog and for one of another type. The title then tells
        // the alert from other uses of ConfirmDialog.
        const auto* dialog = dynamic_cast<const ConfirmDialog*>(ViewManager::instance().activeDialog());
        const std::string title = LocalizationManager::instance().GetText("AD_TRACKING_TITLE");
        return dialog && dialog->options() && dialog->options()->titleText == title ? dialog : nullptr;
    }
};

TEST_F(AdTrackingManagerTest, OnlyAnIPhoneFromTheThirdLevelWithTheSwitchOnIsAskedAndOnlyOnce) {
    struct Case {
        Platform platform;
        int level;
        std::optional<std::string> switchValue;
        bool shownBefore;
        bool asked;
    };
    // Apart from the first two, each row differs from the asked case in one respect. Spaces around
    // the switch are ignored, but quotes inside the text are not, and level 3 is the lowest that
    // is asked.
    const Case cases[] = {
        {Platform::IPhone, 3, "true", false, true},        {Platform::IPhone, 4, " true ", false, true},
        {Platform::Android, 3, "true", false, false},      {Platform::Web, 3, "true", false, false},
        {Platform::Editor, 3, "true", false, false},       {Platform::IPhone, 2, "true", false, false},
        {Platform::IPhone, 3, "false", false, false},      {Platform::IPhone, 3, "\"true\"", false, false},
        {Platform::IPhone, 3, "yes", false, false},        {Platform::IPhone, 3, "", false, false},
        {Platform::IPhone, 3, std::nullopt, false, false}, {Platform::IPhone, 3, "true", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << GetPlatformName(test.platform) << " level " << test.level << " switch "
                                        << test.switchValue.value_or("(none)") << " shown " << test.shownBefore);
        options.game.platform = test.platform;
        StartAt(test.level, test.switchValue, test.shownBefore);
        EXPECT_EQ(Alert() != nullptr, test.asked);
        EXPECT_EQ(GameManager::IsReady(), !test.asked) << "start-up waits for the alert alone";
        // StartAt can set the flag but not clear it, so one left by a case would silence the cases
        // after it.
        PlayerPrefsHelper::DeleteKey(SHOWN);
    }
}

TEST_F(AdTrackingManagerTest, APrestigeToTheThirdLevelShowsTheAlertAndThenTheSystemsPrompt) {
    StartAt(2);
    ASSERT_TRUE(GameManager::IsReady());
    EXPECT_EQ(Alert(), nullptr);
    // The check counts as done at level 2 even though it showed nothing, which is why start-up
    // could go on.
    EXPECT_TRUE(AdTrackingManager::instance().initialized());

    // One level up from 2 reaches 3, the first level at which the alert is due.
    prestige().Prestige(1, false);
    ASSERT_TRUE(game().WaitUntil([] { return Alert() != nullptr; }));
    AwaitRestart();
    ASSERT_NE(Alert(), nullptr) << "the restart after the prestige leaves it";
    EXPECT_FALSE(PlayerPrefsHelper::GetBool(SHOWN)) << "not before the alert is accepted";
    EXPECT_EQ(local().trackingPrompt.requests(), 0);
    game().Tap("AcceptButton");
    // Time for the accepted alert to lead on to the system's prompt and to store the flag.
    game().Wait(1);
    EXPECT_EQ(local().trackingPrompt.requests(), 1);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool(SHOWN));
    Launch();
    EXPECT_EQ(Alert(), nullptr);
    EXPECT_EQ(local().trackingPrompt.requests(), 0);
}

TEST_F(AdTrackingManagerTest, TheSystemsAnswerGoesToAnalytics) {
    options.game.platform = Platform::Android;
    StartAt(1);
    // An Android start at level 1 opens no alert, so the event found below comes from this call.
    // The answer is passed on word for word as the result.
    AdTrackingManager::instance().ReportAppTrackingResult("Denied");
    game().Wait(1);
    EXPECT_THAT(AnalyticsEvents("nav_actions"), testing::Contains(testing::Truly([](const Json& event) {
                    return event["origin"] == "AppTrackingTransparency" && event["result"] == "Denied" &&
                           event["nav_element_name"] == "Personalized Ads Opt-In";
                })));
}

TEST_F(AdTrackingManagerTest, AnAlertThatCannotOpenEndsTheCheckAndStartUpGoesOn) {
    // Replaces the dialog's view with one that lacks the component the alert needs, so opening it
    // fails with the warning expected at the end.
    files["views/ConfirmDialog.json"] = R"({"anchor": "stretch"})";
    StartAt(3);
    EXPECT_TRUE(GameManager::IsReady());
    EXPECT_TRUE(AdTrackingManager::instance().initialized());
    EXPECT_EQ(local().trackingPrompt.requests(), 0);
    EXPECT_FALSE(PlayerPrefsHelper::GetBool(SHOWN)) << "asked again once the alert can open";
    EXPECT_THAT(log.TakeWarnings(), testing::Contains("Dialog does not have a ConfirmDialog component."));
}

} // namespace
