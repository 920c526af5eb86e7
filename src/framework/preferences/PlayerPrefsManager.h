#pragma once

#include "framework/managers/BaseManager.h"

/// The settings that belong to the device. A change is stored and takes effect at once.
class PlayerPrefsManager : public BaseManager<PlayerPrefsManager> {
public:
    bool muteMusic() const;
    void SetMuteMusic(bool value);
    bool muteEffects() const;
    void SetMuteEffects(bool value);
    bool lowPowerMode() const;
    void SetLowPowerMode(bool value);
    bool introDisplayed() const;
    void SetIntroDisplayed(bool value);
    bool disableAllNotifications() const;
    void SetDisableAllNotifications(bool value);
};
