#pragma once

#include "ui/progress/BaseProgressBarBehaviour.h"

class Slider;

/// Progress along a slider. Turn or mirror the slider's node for another direction.
class ProgressBarBehaviour : public BaseProgressBarBehaviour {
public:
    void ShowProgress(bool show) override;

    Ref<Slider> slider;
    /// Off, a bar of whole numbers glides in whole steps.
    bool smoothTween = true;
    /// Rides on the fill's leading edge.
    Ref<Image> marker;

protected:
    void OnCreate() override;
    double StepValue(double value, bool rising) const override;
    void RefreshSlider() override;

private:
    bool stepped() const { return wholeNumbers && !smoothTween; }
};
