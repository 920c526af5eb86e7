#pragma once

#include "ui/progress/BaseProgressBarBehaviour.h"

/// Progress around a ring, from 0 whatever the minimum.
class RadialProgressBarBehaviour : public BaseProgressBarBehaviour {
public:
    void ShowProgress(bool show) override;
    void ChangeFillDirection(bool clockwise);

    Ref<Image> background;
    Ref<Image> slider;

protected:
    void OnCreate() override;
    void RefreshSlider() override;
};
