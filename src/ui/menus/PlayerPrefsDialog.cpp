/*
 * Shows music, sound effects and low power mode as icons, along with a line for the player's id.
 * The options themselves live in SettingOptions; the dialog keeps no copy and redraws all three
 * icons from there after each toggle. The id line and the visibility of the low power section are
 * set once, on creation.
 */
#include "ui/menus/PlayerPrefsDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/performance/QualitySettingsHelper.h"
#include "services/backend/PlayFabManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/menus/SettingOptions.h"

DESCRIBE(PlayerPrefsDialog, BaseDialog, bgmIcon, mbgmOn, bgmOff, sfxIcon, sfxOn, sfxOff, lowPowerModeContainer,
         lowPowerModeIcon, checkedSprite, uncheckedSprite, playFabInfo, OnMuteBGMToggle, OnMuteSFXToggle,
         OnLowPowerModeToggle, OnLowPowerModeInfo);

using namespace SettingOptions;

void PlayerPrefsDialog::OnCreate() {
    Refresh();
    LocalizationManager& texts = LocalizationManager::instance();
    const PlayFabManager& backend = PlayFabManager::instance();
    std::string id = backend.playFabId();
    // The login check comes first, so a player who is not logged in sees that message even if an
    // id is present.
    if (!backend.IsClientLoggedIn())
        id = texts.GetText("PlayFabNotLoggedIn");
    else if (id.empty())
        id = texts.GetText("PlayFabIdIsEmpty");
    SetText(playFabInfo, texts.GetText("PlayFabInfo", {{"id", id}}), true);
    SetActive(lowPowerModeContainer, !Vazorodo::QualitySettingsHelper::IsLowEndDevice(), true);
}

void PlayerPrefsDialog::Refresh() {
    // A true state means the sound is on, although the handlers speak of muting.
    SetSprite(bgmIcon, GetState(MUSIC) ? mbgmOn : bgmOff, true);
    SetSprite(sfxIcon, GetState(SOUND_EFFECTS) ? sfxOn : sfxOff, true);
    SetSprite(lowPowerModeIcon, GetState(LOW_POWER_MODE) ? checkedSprite : uncheckedSprite, true);
}

void PlayerPrefsDialog::OnMuteBGMToggle() {
    // Finds the dialog's own Toggle before the one in SettingOptions, and so refreshes the icons
    // too.
    Toggle(MUSIC);
}

void PlayerPrefsDialog::OnMuteSFXToggle() {
    Toggle(SOUND_EFFECTS);
}

void PlayerPrefsDialog::OnLowPowerModeToggle() {
    Toggle(LOW_POWER_MODE);
}

void PlayerPrefsDialog::OnLowPowerModeInfo() {
    LocalizationManager& texts = LocalizationManager::instance();
    DialogHelper::DisplayAlertDialog(texts.GetText("LowPowerMode"), texts.GetText("LowPowerModeInfo"), nullptr);
}

void PlayerPrefsDialog::Toggle(const char* optionName) {
    // The qualifier is needed: without it the function would call itself without end.
    SettingOptions::Toggle(optionName);
    Refresh();
}
