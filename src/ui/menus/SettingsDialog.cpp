/*
 * Fills the settings dialog and carries out its clicks. Populate builds the cells with
 * GetOptionState as reader and OnOptionButtonClick as handler; both deal with the dialog's extra
 * names first and pass the rest to SettingOptions.
 */
#include "ui/menus/SettingsDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/platform/ExternalAddress.h"
#include "framework/preferences/PlayerPrefsManager.h"
#include "services/publisher/PellavanceManager.h"
#include "shop/iap/IAPManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(SettingsDialog, BaseDialog, cellLayout, settingOptions, nonToggleOptions, playfabIdLabel, privateButtonText,
         privacyButton, OnLowPowerModeInfo, OnPrivacyButtonClick, OnRestoreTransactionsButtonClick);

void SettingsDialog::Populate() {
    SetText(playfabIdLabel, SettingOptions::GetPlayerIdLine(GetLocalizationPrefix()), true);
    PopulateCells(SettingOptions::MakeCells(settingOptions, nonToggleOptions, GetOptionState,
                                            Guard(&SettingsDialog::OnOptionButtonClick)));
    // Kept in a member so that the button's visibility and the address it opens come from the same
    // value.
    m_privacyUrl = PellavanceManager::instance().GetPrivacyUrl();
    SetActive(privacyButton, !m_privacyUrl.empty());
    SetText(privateButtonText, LocalizationManager::instance().GetPrefixedText("SettingOption_", "Privacy"));
}

bool SettingsDialog::GetOptionState(const std::string& optionName) {
    // Handled before the fallback, because SettingOptions::GetState does not know this name and
    // would warn and return false. The preference means "disabled", so true is shown as off.
    if (optionName == SettingOptions::NOTIFICATIONS)
        return !PlayerPrefsManager::instance().disableAllNotifications();
    return SettingOptions::GetState(optionName);
}

// A cell calls this before it flips its own record, so each toggle branch must flip its preference
// exactly once per click to keep the two in step.
void SettingsDialog::OnOptionButtonClick(const std::string& optionName) {
    PlayerPrefsManager& preferences = PlayerPrefsManager::instance();
    if (optionName == SettingOptions::NOTIFICATIONS)
        preferences.SetDisableAllNotifications(!preferences.disableAllNotifications());
    else if (optionName == SettingOptions::RESTORE_TRANSACTIONS)
        OnRestoreTransactionsButtonClick();
    else
        SettingOptions::Toggle(optionName);
}

void SettingsDialog::OnLowPowerModeInfo() {
    DialogHelper::DisplayAlertDialog(GetLocalizationPrefix() + SettingOptions::LOW_POWER_MODE);
}

void SettingsDialog::OnPrivacyButtonClick() {
    if (!m_privacyUrl.empty())
        ExternalAddress::Open(m_privacyUrl);
}

void SettingsDialog::OnRestoreTransactionsButtonClick() {
    // It captures nothing, so the answer can arrive after this dialog has gone. Only a false
    // answer shows an alert; true passes silently.
    const auto onAnswer = [](bool started) {
        LocalizationManager& texts = LocalizationManager::instance();
        if (!started)
            DialogHelper::DisplayAlertDialog(texts.GetText("AlertTitle_RestoreTransactionsFailed"),
                                             texts.GetText("AlertMessage_RestoreTransactionsFailed"), nullptr, true);
    };
    IAPManager::instance().RestoreTransactions(onAnswer);
}
