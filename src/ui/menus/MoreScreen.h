#pragma once

#include "ui/core/BaseScreen.h"
#include "ui/menus/MoreButtonCell.h"
#include "ui/menus/SettingOptions.h"

/// The settings menu: the player's id, the switches, and a grid of buttons.
class MoreScreen : public BaseScreen {
public:
    static constexpr const char* TITLE_KEY = "NavigationButton_Settings";
    /// Opens the inbox, and carries its badge.
    static constexpr const char* INBOX_BUTTON = MoreButtonCell::INBOX_BUTTON;
    static constexpr const char* SAVE_BUTTON = "SaveButton";
    static constexpr const char* PPANEL_BUTTON = "PPanelButton";
    static constexpr const char* LANGUAGE_BUTTON = "LanguageButton";
    static constexpr const char* DEBUG_BUTTON = "DebugButton";
    /// The player's items and subscriptions, where a subscription's later periods are claimed.
    static constexpr const char* INVENTORY_BUTTON = "InventoryButton";
    static constexpr const char* GAME_NEWS_BUTTON = MoreButtonCell::GAME_NEWS_BUTTON;
    /// A screen that is wider than this for its height shows `tabletScroll`.
    static constexpr float ASPECT_4_3 = 0.5f;

    Routine Populate() override;
    bool IsReachedWithoutMenu() const override { return true; }
    Routine Unpopulate() override;

    void OnOptionButtonClick(const std::string& optionName);
    void OnMoreButtonUpdate(MoreButtonCell& cell);
    void OnMoreButtonClick(MoreButtonCell& cell);
    void OnHelpButtonClick();
    void OnCloseButtonClick();

    Ref<MoreButtonsCellLayout> moreButtonsCellLayout;
    std::vector<std::string> buttonNames{INBOX_BUTTON,     PPANEL_BUTTON,    LANGUAGE_BUTTON,
                                         INVENTORY_BUTTON, GAME_NEWS_BUTTON, SAVE_BUTTON};
    /// These follow in development mode and in the editor.
    std::vector<std::string> debugButtonNames{DEBUG_BUTTON};
    int maxButtonsPerRow = 3;

    Ref<SettingOptionCellLayout> settingOptionCellLayout;
    std::vector<std::string> settingOptions{SettingOptions::MUSIC, SettingOptions::SOUND_EFFECTS,
                                            SettingOptions::LOW_POWER_MODE};
    std::vector<std::string> nonToggleOptions{SettingOptions::RESTORE_TRANSACTIONS};

    Ref<Label> playfabIdLabel;
    Ref<Label> titleLabel;
    /// When the template has both, one of them is shown.
    Ref<Node> tabletScroll;
    Ref<Node> phoneScroll;

private:
    void PopulateSettings();
    MoreButtonsCellLayout::DataList MakeButtonRows();
    std::shared_ptr<MoreButtonCellData> MakeButton(const std::string& name);
    void OnSaveButtonClick();

    /// The board's bottom bar showed when the screen opened; a tutorial that hid it wants it hidden again after.
    bool m_bottomBarWasShown = false;
};
