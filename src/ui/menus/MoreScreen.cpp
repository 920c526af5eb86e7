/*
 * Runs the settings screen: texts and switches first, then rows of buttons built from lists of
 * names. A button's name is its identity throughout: it selects the icon, the label and, in
 * OnMoreButtonClick, the action. The buttons and switches call back into the screen through
 * guarded handlers. Populate and Unpopulate work as a pair that shows the bottom bar during the
 * tutorials and puts it back afterwards.
 */
#include "ui/menus/MoreScreen.h"

#include "content/assets/SpriteManager.h"
#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Label.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/platform/PlatformUtil.h"
#include "framework/time/TimeUtil.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/publisher/PellavanceManager.h"
#include "services/session/SessionManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/help/GameHelpDialog.h"
#include "ui/inventory/InventoryDialog.h"
#include "ui/menus/LanguageSelectDialog.h"
#include "ui/navigation/NavigationBar.h"

DESCRIBE(MoreScreen, BaseScreen, moreButtonsCellLayout, buttonNames, debugButtonNames, maxButtonsPerRow,
         settingOptionCellLayout, settingOptions, nonToggleOptions, playfabIdLabel, titleLabel, tabletScroll,
         phoneScroll, OnHelpButtonClick, OnCloseButtonClick);

namespace {

/// The first tutorials hide the bottom bar, which this screen needs.
void ShowBottomBarDuringTutorials(bool show) {
    // Has no effect once the tutorials are finished. If they finish while the screen is open,
    // Unpopulate therefore does not hide the bar.
    if (!TutorialManager::instance().IsFTUEFinished())
        ViewManager::instance().SetGameboardBottomHUDActive(show);
}

bool IsBottomBarShown() {
    const NavigationBar* bar = ViewManager::instance().GetNavigationBar();
    return bar && bar->node().activeInHierarchy();
}

} // namespace

Routine MoreScreen::Populate() {
    PopulateSettings();
    if (moreButtonsCellLayout)
        co_await moreButtonsCellLayout->PopulateCellsRoutine(MakeButtonRows());
    // Must be read before the next line shows the bar, or Unpopulate could not tell that a
    // tutorial had hidden it.
    m_bottomBarWasShown = IsBottomBarShown();
    ShowBottomBarDuringTutorials(true);
    co_await NextFrame();
}

Routine MoreScreen::Unpopulate() {
    // A tutorial step that leads through the bar, such as into the shop, keeps it.
    if (!m_bottomBarWasShown)
        ShowBottomBarDuringTutorials(false);
    co_await NextFrame();
}

void MoreScreen::PopulateSettings() {
    if (tabletScroll && phoneScroll) {
        // An aspect of 0.75 picks tabletScroll and 0.46 picks phoneScroll; exactly 0.5 also goes
        // to phoneScroll.
        const bool wide = ViewManager::instance().mainCamera->aspect() > ASPECT_4_3;
        tabletScroll->SetActive(wide);
        phoneScroll->SetActive(!wide);
    }
    SetText(titleLabel, LocalizationManager::instance().GetText(TITLE_KEY), true);
    SetText(playfabIdLabel, SettingOptions::GetPlayerIdLine(GetLocalizationPrefix()), true);
    if (settingOptionCellLayout)
        settingOptionCellLayout->PopulateCells(SettingOptions::MakeCells(
            settingOptions, nonToggleOptions, SettingOptions::GetState, Guard(&MoreScreen::OnOptionButtonClick)));
}

MoreButtonsCellLayout::DataList MoreScreen::MakeButtonRows() {
    // A copy, because adding the debug names to buttonNames itself would repeat them each time the
    // screen is populated.
    std::vector<std::string> names = buttonNames;
    if (EnvironmentManager::instance().developmentMode() || Vazorodo::PlatformUtil::isEditor())
        names.insert(names.end(), debugButtonNames.begin(), debugButtonNames.end());

    MoreButtonsCellLayout::DataList rows;
    for (const std::string& name : names) {
        // Starts a new row when there is none or the last is full. With 3 per row, the six default
        // buttons make two rows, and the debug button opens a third. A limit of 0 or less still
        // works and gives each button its own row.
        if (rows.empty() || std::ssize(rows.back()->moreButtonCellDatas) >= maxButtonsPerRow)
            rows.push_back(std::make_shared<MoreButtonsCellData>());
        rows.back()->moreButtonCellDatas.push_back(MakeButton(name));
    }
    return rows;
}

std::shared_ptr<MoreButtonCellData> MoreScreen::MakeButton(const std::string& name) {
    auto button = std::make_shared<MoreButtonCellData>();
    button->name = name;
    // The other buttons start without a label; the save button gets its text from
    // OnMoreButtonUpdate.
    if (name == DEBUG_BUTTON)
        button->lableText = LocalizationManager::instance().GetPrefixedText("ButtonText_", name);
    button->icon = SpriteManager::instance().LoadPrefixedSprite("ButtonIcon_", name);
    // Depends on the list that holds the name, not on the build. It picks the background, and
    // OnMoreButtonClick opens the debug dialog only when it is set.
    button->debug = Contains(debugButtonNames, name);
    button->onUpdate = Guard(&MoreScreen::OnMoreButtonUpdate);
    button->onClick = Guard(&MoreScreen::OnMoreButtonClick);
    return button;
}

void MoreScreen::OnOptionButtonClick(const std::string& optionName) {
    SettingOptions::Toggle(optionName);
    // Only music and sound effects are reported; other options are toggled without an event.
    if (optionName != SettingOptions::MUSIC && optionName != SettingOptions::SOUND_EFFECTS)
        return;
    const char* setting = optionName == SettingOptions::MUSIC ? "music" : "sound";
    // Read after the toggle, so it is the new state: switching music from on to off reports "off".
    const char* value = SettingOptions::GetState(optionName) ? "on" : "off";
    Vazorodo::AnalyticsHelper::TrackEvent("settings_changes",
                                          Json::MakeObject({{"setting", setting}, {"new_value", value}}));
}

void MoreScreen::OnMoreButtonUpdate(MoreButtonCell& cell) {
    // This handler is given to every button, but only the save button has a text that changes with
    // time.
    if (cell.GetId() != SAVE_BUTTON)
        return;
    const SessionManager& session = SessionManager::instance();
    LocalizationManager& texts = LocalizationManager::instance();
    // The cast drops the fraction, so 125.9 is formatted as 125.
    const std::string elapsed = texts.FormatTime(static_cast<int>(session.GetTimeSinceLastSave()));
    cell.SetLableText(
        texts.GetPrefixedText(SAVE_BUTTON, session.savingUser() ? "_Saving" : "_LastSave", {{"time", elapsed}}));
}

void MoreScreen::OnMoreButtonClick(MoreButtonCell& cell) {
    // A new button needs a branch here as well as an entry in buttonNames; otherwise a click only
    // logs the warning at the end.
    const std::string name = cell.GetId();
    if (name == INBOX_BUTTON) {
        DialogHelper::DisplayInboxDialog(className());
    } else if (name == SAVE_BUTTON) {
        OnSaveButtonClick();
    } else if (name == PPANEL_BUTTON) {
        // Over the settings, which are there again when the account's panel closes.
        PellavanceManager::instance().ShowRegistrationBox();
    } else if (name == LANGUAGE_BUTTON) {
        DialogHelper::DisplayLanguageSelectDialog(true);
    } else if (name == INVENTORY_BUTTON) {
        ViewManager::instance().StackDialog<InventoryDialog>(true);
    } else if (name == GAME_NEWS_BUTTON) {
        DialogHelper::DisplayGameNewsDialog();
    } else if (name == DEBUG_BUTTON) {
        if (cell.data->debug)
            DialogHelper::DisplayDebugDialog(true);
    } else if (name.empty()) {
        Log::Warning("Failed to get OnMoreButtonClick; {} is not set", cell.data ? "name" : "data");
    } else {
        Log::Warning("Failed to process OnMoreButtonClick; name {} is not supported", cell.node().name());
    }
}

void MoreScreen::OnSaveButtonClick() {
    SessionManager& session = SessionManager::instance();
    // A click during a save is ignored. Otherwise a save is requested, and the alert appears only
    // if SaveOnRequest returns false.
    if (!session.savingUser() && !session.SaveOnRequest())
        DialogHelper::DisplayAlertDialog("CloudSave_NotLoggedIn");
}

void MoreScreen::OnHelpButtonClick() {
    DialogHelper::DisplayGameHelpDialog();
}

void MoreScreen::OnCloseButtonClick() {
    ViewManager::instance().GoBack();
}
