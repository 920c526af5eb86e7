#pragma once

#include "ui/cells/BaseCellLayoutDialog.h"
#include "ui/menus/SettingOptions.h"

/// The settings as a dialog. Its list may also name the notifications and the restoring of purchases.
class SettingsDialog : public BaseCellLayoutDialog<SettingOptionCellLayout> {
public:
    void Populate();

    static bool GetOptionState(const std::string& optionName);
    void OnOptionButtonClick(const std::string& optionName);
    void OnLowPowerModeInfo();
    void OnPrivacyButtonClick();
    void OnRestoreTransactionsButtonClick();

    std::vector<std::string> settingOptions{SettingOptions::MUSIC, SettingOptions::SOUND_EFFECTS,
                                            SettingOptions::LOW_POWER_MODE};
    std::vector<std::string> nonToggleOptions{SettingOptions::RESTORE_TRANSACTIONS};
    Ref<Label> playfabIdLabel;
    Ref<Label> privateButtonText;
    Ref<Button> privacyButton;

private:
    std::string m_privacyUrl;
};
