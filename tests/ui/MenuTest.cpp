/*
 * Plays through the settings screen, its dialogs and the developer dialogs by tapping their
 * buttons, then checks managers, preferences, analytics and texts. `OpenMore` and `OpenDebug`
 * start the game and lead to the place where most of the tests begin; the config has to be patched
 * before that. The `Tap` helpers settle the game afterwards, while `game().Tap` is used directly
 * where a restart follows. A restart replaces managers and views, so references taken before it
 * are not used after it.
 */
#include "app/developer/DebugDialog.h"
#include "app/developer/TimeTravelDialog.h"
#include "content/text/LocalizationManager.h"
#include "engine/widgets/Dropdown.h"
#include "framework/game/GameManager.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "framework/time/TimeManager.h"
#include "platform/device/IDevice.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "state/models/PrestigeModel.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "support/InterfaceTest.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/menus/MoreButtonNotificationDot.h"
#include "ui/menus/MoreScreen.h"
#include "ui/menus/PlayerPrefsDialog.h"
#include "ui/menus/SettingsDialog.h"
#include "ui/notices/NotificationDotUtil.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// A device that opens whatever it is handed, as some do.
struct OpenHandedDevice : IDevice {
    const DeviceInfo& info() const override { return deviceInfo; }
    std::string NewGuid() override { return {}; }
    // Notes the address without judging it, so a test can tell what got as far as the device.
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    DeviceInfo deviceInfo;
    std::vector<std::string> opened;
};

class MenuTest : public InterfaceTest {
protected:
    // The reference lasts as long as the screen: a restart or `Kill` makes it stale.
    MoreScreen& OpenMore() {
        Start();
        views().LoadScreen<MoreScreen>();
        Settle();
        return *views().activeScreen()->As<MoreScreen>();
    }
    DebugDialog& OpenDebug() {
        // Has to come before the start, because the settings show no developer button without this
        // mode.
        PatchConfig("environment", R"({"DevelopmentMode": true})");
        OpenMore();
        Tap("DebugButton");
        return *views().activeDialog()->As<DebugDialog>();
    }
    void Tap(const std::string& name) {
        game().Tap(name);
        Settle();
    }
    // `value()` throws if no point of the cell can be reached, so a covered cell fails the test
    // instead of being tapped through.
    void Tap(const Component* cell) {
        game().TapAt(Sight::ReachablePoint(cell->node()).value());
        Settle();
    }
};

TEST_F(MenuTest, TheSwitchesSurviveARelaunchAndSoundChangesAreReported) {
    const MoreScreen& screen = OpenMore();
    // Sound is tapped twice and ends where it began, so two reports but no lasting change come of
    // it. The battery saver is switched on without a report.
    for (const char* option : {"Music", "SoundEffects", "SoundEffects", "LowPowerMode"})
        Tap(screen.settingOptionCellLayout->GetCell(option));
    std::vector<std::string> reports;
    for (const Json& event : AnalyticsEvents("settings_changes"))
        reports.push_back(event["setting"].StringOr() + " " + event["new_value"].StringOr());
    EXPECT_THAT(reports, ElementsAre("music off", "sound off", "sound on"));

    Kill();
    std::vector<bool> shownOn;
    // Opens the screen anew, since the earlier one went with the game. The order is music, sound,
    // battery saver: off, on, on.
    for (const SettingOptionCell* cell : OpenMore().settingOptionCellLayout->GetCells())
        shownOn.push_back(cell->switchOn->activeSelf());
    EXPECT_THAT(shownOn, ElementsAre(false, true, true));
}

TEST_F(MenuTest, TheSaveButtonSavesAndThereIsNoDeveloperButton) {
    const MoreScreen& screen = OpenMore();
    EXPECT_EQ(screen.node().FindDescendant("DebugButton"), nullptr);
    // Lets any save from the start grow older than the pattern below accepts. That takes "0s",
    // "00s" or "01s ago", so a match must come from the button.
    game().Wait(3);
    UserManager::instance().SetCounter("marker", 7);
    Tap("SaveButton");
    game().Wait(1);
    EXPECT_THAT(TextsOf(&screen), testing::Contains(ContainsRegex("Saved.* 0[01]?s ago")));
    // A relaunch reads the marker back from the save, which proves that the button wrote it and
    // did not merely renew the text.
    Kill();
    Start();
    EXPECT_EQ(UserManager::instance().GetCounter("marker"), 7);
}

TEST_F(MenuTest, AChangeOfLanguageNeedsConfirmingAndKeepsTheProgress) {
    OpenMore();
    UserManager::instance().SetCounter("marker", 7);
    Tap("LanguageButton");
    // Choosing the language already in use changes nothing and leaves the list open.
    Tap("English");
    EXPECT_TRUE(views().IsActiveDialog("LanguageSelectDialog"));
    Tap("German");
    EXPECT_THAT(TextsOf(views().activeDialog()), testing::Contains(HasSubstr("from English to Deutsch")));

    // Turns null when the old view manager is destroyed. Waiting for `IsReady` alone could end too
    // early, as the game that is about to go still counts as ready.
    const Ref<ViewManager> before = &views();
    game().Tap("AcceptButton");
    ASSERT_TRUE(game().WaitUntil([&] { return !before && GameManager::IsReady(); }));
    EXPECT_EQ(LocalizationManager::instance().language(), "German");
    EXPECT_EQ(UserManager::instance().GetCounter("marker"), 7);
}

TEST_F(MenuTest, AChangeOfLanguageCanBeCancelledBackToTheList) {
    OpenMore();
    Tap("LanguageButton");
    Tap("German");
    EXPECT_FALSE(views().IsActiveDialog("LanguageSelectDialog"));
    game().Tap("CancelButton");
    Settle();
    EXPECT_TRUE(views().IsActiveDialog("LanguageSelectDialog"));
    EXPECT_EQ(LocalizationManager::instance().language(), "English");
    // Being the active dialog is not enough: the list was put away for the question and has to be
    // shown again.
    EXPECT_TRUE(views().activeDialog()->node().activeInHierarchy());
}

TEST_F(MenuTest, TheInventoryOpensFromTheSettingsAndClosesBackToThem) {
    OpenMore();
    Tap("InventoryButton");
    EXPECT_TRUE(views().IsActiveDialog("InventoryDialog"));
    game().PressBack();
    EXPECT_FALSE(views().activeDialog());
    EXPECT_TRUE(views().activeScreen());
}

TEST_F(MenuTest, ThePublishersAccountClosesBackToTheSettings) {
    OpenMore();
    Tap("PPanelButton");
    ASSERT_TRUE(local().publisher.panel());
    // The path names the panel as well, so no other button called "Close" can be meant.
    Tap("LocalPublisherPanel/Close");
    EXPECT_FALSE(local().publisher.panel());
    EXPECT_NE(dynamic_cast<MoreScreen*>(views().activeScreen()), nullptr) << "closed back onto the board";
    Tap("InventoryButton");
    EXPECT_TRUE(views().IsActiveDialog("InventoryDialog")) << "the settings answer taps again";
    // The first press closes the inventory, the second the settings beneath it.
    game().PressBack();
    game().PressBack();
    Settle();
    EXPECT_EQ(views().activeScreen(), nullptr);
}

TEST_F(MenuTest, TheHelpWrapsAround) {
    SetConfig("GameHelpConfig", R"({"pages": ["Market", "Workers", "Away"]})");
    OpenMore();
    Tap("HelpButton");
    // Starting on page 1 of 3, going back wraps to the last page and going on wraps to the first;
    // one more step reaches page 2, the workers.
    for (const auto& [button, page] :
         {std::pair{"PreviousButton", "3 / 3"}, {"NextButton", "1 / 3"}, {"NextButton", "2 / 3"}}) {
        Tap(button);
        EXPECT_THAT(TextsOf(views().activeDialog()), testing::Contains(page));
    }
    EXPECT_THAT(TextsOf(views().activeDialog()), testing::Contains("WORKERS"));
    EXPECT_FALSE(DialogHelper::DisplayGameHelpDialog("Away", true)->pagePanel->activeSelf());
}

TEST_F(MenuTest, TheSettingsDialogsWriteThePreferences) {
    Start();
    const SettingsDialog& settings = *DialogHelper::Display<SettingsDialog>(false);
    Settle();
    Tap(settings.GetCell("Notifications"));
    // The preference is the reverse of the switch: turning notifications off stores true.
    EXPECT_TRUE(PlayerPrefsManager::instance().disableAllNotifications());
    // Its battery saver's button explains what the switch does.
    Tap("LowPowerInfoButton");
    Settle();
    const Ref<ConfirmDialog> explained = views().canvasPanel()->node().GetComponentInChildren<ConfirmDialog>();
    ASSERT_NE(explained, nullptr);
    EXPECT_EQ(explained->messageText->text, LocalizationManager::instance().GetText("LowPowerModeInfo"));
    views().CloseDialog(explained.get());

    views().StackDialog<PlayerPrefsDialog>(true);
    Settle();
    Tap("EffectsButton");
    Tap("LowPowerButton");
    EXPECT_TRUE(PlayerPrefsManager::instance().muteEffects());
    EXPECT_TRUE(PlayerPrefsManager::instance().lowPowerMode());
    // The untouched music shows that each button writes its own preference.
    EXPECT_FALSE(PlayerPrefsManager::instance().muteMusic());
}

TEST_F(MenuTest, ADoubleClickTravelsInTimeOnce) {
    Start();
    const TimeTravelDialog& dialog = *DialogHelper::Display<TimeTravelDialog>(false);
    Settle();
    // The point is found once and tapped twice without settling in between. The first cell stands
    // for 1800 seconds, so a second tap that counted would make it 3600.
    const Vec2 point = Sight::ReachablePoint(dialog.GetCell(0)->node()).value();
    game().TapAt(point);
    game().TapAt(point);
    EXPECT_EQ(TimeManager::instance().GetTimeTravelDuration(), 1800);
}

TEST_F(MenuTest, TheDeveloperDialogGrantsAtOnceAndTravelsOnClosing) {
    const DebugDialog& dialog = OpenDebug();
    const double gems = ResourceManager::instance().GetResourceAmount("Premium");
    const std::string worker = dialog.characterDropdown->selectedText();
    for (const char* button : {"DebugAddResource_Premium", "DebugAddTime_Day", "DebugAddTime_Day", "DebugSubTime_Hour",
                               "Worker/Less", "Worker/More", "Worker/More", "Debug_ThrowNonFatal"})
        Tap(button);
    EXPECT_EQ(ResourceManager::instance().GetResourceAmount("Premium"), gems + 1000);
    EXPECT_EQ(WorkerManager::instance().GetWorkerLevel(worker), 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Exception: ")));
    // Time is merely collected while the dialog is open; the resource and the worker's level have
    // already changed by now.
    EXPECT_EQ(TimeManager::instance().GetTimeTravelDuration(), 0);

    Tap("DialogFrame/CloseButton");
    // Two days less an hour, 172800 - 3600 = 169200 seconds, applied as one journey.
    EXPECT_EQ(TimeManager::instance().GetTimeTravelDuration(), 2 * 86400 - 3600);
    EXPECT_NE(views().activeScreen(), nullptr);
}

TEST_F(MenuTest, TheDeveloperDialogChangesThePrestigeLevelOnClosing) {
    OpenDebug();
    // The level starts at 1, and "Less" has no effect there. If it counted, the two taps would
    // cancel out and the level would stay at 1 instead of reaching 2.
    for (const char* button : {"Prestige/Less", "Prestige/More"})
        Tap(button);
    EXPECT_EQ(PrestigeManager::instance().GetTotalPrestigeLevel(), 1);
    Tap("DialogFrame/CloseButton");
    EXPECT_TRUE(game().WaitUntil([] { return PrestigeManager::instance().GetTotalPrestigeLevel() == 2; }));
    EXPECT_EQ(views().activeScreen(), nullptr);
}

TEST_F(MenuTest, TheDeveloperDialogAutomatesAndTakesBackWhatAWorkerNoLongerEarns) {
    // Waits for the game to stop being ready before waiting for it to be ready, since right after
    // the closing the old state still holds. The dialog passed in does not survive this.
    const auto closeAndRestart = [this](DebugDialog& dialog) {
        dialog.Close(true);
        ASSERT_TRUE(game().WaitUntil([] { return !GameManager::IsReady(); }));
        ASSERT_TRUE(game().WaitUntil(GameManager::IsReady));
        views().CloseAllDialogs();
    };
    Start();
    // Written straight into the model; the second start then brings the managers up with that
    // level.
    PrestigeManager::instance().GetPrestigeModel()->prestigeLevel = 3;
    Start();
    DebugDialog* dialog = DialogHelper::Display<DebugDialog>(false);
    dialog->OnAutoamteUpToCurrentLevel();
    closeAndRestart(*dialog);

    WorkerManager& workers = WorkerManager::instance();
    // Looks for a worker who has been given a workshop; which one it is does not matter.
    const auto atWork = std::ranges::find_if(workers.workerConfigsByName(), [&](const auto& worker) {
        return !workers.GetAssignedInvestmentName(worker.first).empty();
    });
    ASSERT_NE(atWork, workers.workerConfigsByName().end());
    // Copies both names, because the restart below replaces the managers they come from.
    const std::string worker = atWork->first, workshop = workers.GetAssignedInvestmentName(worker);
    ASSERT_TRUE(InvestmentManager::instance().IsAutomationUnlocked(workshop));

    dialog = DialogHelper::Display<DebugDialog>(false);
    // With the levels taken away the worker no longer earns the automation, so the restart has to
    // lock it again although it had been unlocked.
    dialog->ModifyWorkerLevel(worker, -1000);
    closeAndRestart(*dialog);
    EXPECT_FALSE(InvestmentManager::instance().IsAutomationUnlocked(workshop));
}

TEST_F(MenuTest, TheDeveloperDialogBringsBackAKeptCopyOfTheSave) {
    OpenDebug();
    UserManager::instance().SetCounter("marker", 7);
    Tap("DebugUser_CahceData");
    // Changed after the copy was kept, so reading 7 at the end proves that the copy replaced the
    // current state.
    UserManager::instance().SetCounter("marker", 8);
    const Ref<ViewManager> before = &views();
    game().Tap("DebugUser_LoadCachedData");
    ASSERT_TRUE(game().WaitUntil([&] { return !before && GameManager::IsReady(); }));
    EXPECT_EQ(UserManager::instance().GetCounter("marker"), 7);
}

TEST_F(MenuTest, TheWayToTheSettingsHasADotWhileTheSignInBonusWaits) {
    PatchConfig("PellavanceConfig", R"({"loginBonusRedDotPostCreatedAtPeriod": 8})");
    Start();
    Node& button = Node::Create("Settings", &views().canvasPanel()->node());
    button.AddComponent<MoreButtonNotificationDot>();
    // The dot is tied to a period of 8: after 6 seconds it must still be missing, and after 16 in
    // all it must be there.
    game().Wait(6);
    EXPECT_FALSE(NotificationDotUtil::HasVisibleNotificationDot(&button));
    game().Wait(10);
    EXPECT_TRUE(NotificationDotUtil::HasVisibleNotificationDot(&button));
}

TEST_F(MenuTest, ThePrivacyButtonOpensOnlyAWebOrStoreAddress) {
    for (const auto& [address, opens] : {std::pair{"https://a.example/privacy", true}, {"file:///etc/passwd", false}}) {
        PatchConfig("PellavanceConfig", Json::MakeObject({{"privacyUrl", address}}).Dump());
        Start();
        const auto device = std::make_shared<OpenHandedDevice>();
        // Provided after the start, as it goes into the running scene's services, and before the
        // tap that asks for it.
        game().scene().services().Provide<IDevice>(device);
        DialogHelper::Display<SettingsDialog>(false);
        Settle();
        Tap("PrivacyButton");
        // The device accepts whatever it gets, so an empty list means that the address was turned
        // down before reaching it.
        EXPECT_EQ(device->opened, opens ? std::vector<std::string>{address} : std::vector<std::string>{}) << address;
    }
    // Collected over both passes: one warning for the file address and none for the web one.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("it is not a web or store address")));
}

} // namespace
