#pragma once

#include "ui/widgets/IconAndLabelBehaviour.h"

class Button;

enum class FeatureButtonState { NotReady, Invisible, Locked, Active };

/// A button of the board that opens a feature, shows a lock, or hides.
class BaseFeatureButton : public IconAndLabelBehaviour {
public:
    virtual void Refresh();
    void Disable() { node().SetActive(false); }
    FeatureButtonState state() const { return m_state; }

    virtual bool IsVisible() const { return true; }
    virtual bool IsUnlocked() const { return true; }
    virtual void OnFeatureButtonClick();
    virtual void OnLockButtonClick();

    Ref<Button> featureButton;
    Ref<Button> lockButton;

private:
    FeatureButtonState m_state = FeatureButtonState::NotReady;
};
