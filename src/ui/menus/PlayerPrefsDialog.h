#pragma once

#include "ui/dialogs/BaseDialog.h"

/// The device's settings in a compact form. It fills itself.
class PlayerPrefsDialog : public BaseDialog {
public:
    void Refresh();
    void OnMuteBGMToggle();
    void OnMuteSFXToggle();
    void OnLowPowerModeToggle();
    void OnLowPowerModeInfo();

    Ref<Image> bgmIcon;
    Sprite mbgmOn;
    Sprite bgmOff;
    Ref<Image> sfxIcon;
    Sprite sfxOn;
    Sprite sfxOff;
    /// Hidden on a low-end device, where the mode changes nothing.
    Ref<Node> lowPowerModeContainer;
    Ref<Image> lowPowerModeIcon;
    Sprite checkedSprite;
    Sprite uncheckedSprite;
    Ref<Label> playFabInfo;

private:
    void OnCreate() override;
    void Toggle(const char* optionName);
};
