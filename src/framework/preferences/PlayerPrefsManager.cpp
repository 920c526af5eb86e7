/*
 * Keeps each device setting as a boolean preference and passes changes on to the system they
 * concern. Getters read the preference every time, so there is no member copy that could fall out
 * of step. Setters store the value, with an immediate save, before they notify the audio,
 * performance or notification code. All the flags default to false, so a device with nothing
 * stored has sound on, low power mode off and notifications allowed.
 */
#include "framework/preferences/PlayerPrefsManager.h"

#include "content/audio/AudioManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "framework/performance/PerformanceManager.h"
#include "framework/preferences/PlayerPrefsHelper.h"
#include "services/notifications/NotificationManager.h"

DESCRIBE_MANAGER(PlayerPrefsManager);

namespace {

// These strings are the keys in the device's store. Changing one leaves the value saved under the
// old key unread, and the setting falls back to false.
constexpr std::string_view MUTE_MUSIC = "MuteMusic";
constexpr std::string_view MUTE_EFFECTS = "MuteEffects";
constexpr std::string_view LOW_POWER_MODE = "LowPowerMode";
constexpr std::string_view INTRO_DISPLAYED = "IntroDisplayed";
constexpr std::string_view NOTIFICATIONS_DISABLED = "LocalNotificationsDisabled";

} // namespace

bool PlayerPrefsManager::muteMusic() const {
    return PlayerPrefsHelper::GetBool(MUTE_MUSIC);
}

void PlayerPrefsManager::SetMuteMusic(bool value) {
    PlayerPrefsHelper::SetBool(MUTE_MUSIC, value);
    AudioManager::instance().MuteMusic(value);
}

bool PlayerPrefsManager::muteEffects() const {
    return PlayerPrefsHelper::GetBool(MUTE_EFFECTS);
}

void PlayerPrefsManager::SetMuteEffects(bool value) {
    PlayerPrefsHelper::SetBool(MUTE_EFFECTS, value);
    AudioManager::instance().MuteEffects(value);
}

bool PlayerPrefsManager::lowPowerMode() const {
    return PlayerPrefsHelper::GetBool(LOW_POWER_MODE);
}

void PlayerPrefsManager::SetLowPowerMode(bool value) {
    PlayerPrefsHelper::SetBool(LOW_POWER_MODE, value);
    // UpdateFPS is not handed the new value, so the preference is written first and a read of
    // lowPowerMode from there already gets it.
    PerformanceManager::UpdateFPS();
}

bool PlayerPrefsManager::introDisplayed() const {
    return PlayerPrefsHelper::GetBool(INTRO_DISPLAYED);
}

void PlayerPrefsManager::SetIntroDisplayed(bool value) {
    // Only recorded: no other system is told.
    PlayerPrefsHelper::SetBool(INTRO_DISPLAYED, value);
}

bool PlayerPrefsManager::disableAllNotifications() const {
    return PlayerPrefsHelper::GetBool(NOTIFICATIONS_DISABLED);
}

void PlayerPrefsManager::SetDisableAllNotifications(bool value) {
    PlayerPrefsHelper::SetBool(NOTIFICATIONS_DISABLED, value);
    // The flag is negative in the store and in the call alike: true means that notifications are
    // off.
    NotificationManager::instance().DisableAllNotifications(value);
}
