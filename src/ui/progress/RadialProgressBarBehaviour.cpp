/*
 * Draws the current value as the filled share of a ring image. The ring is brought up to date on
 * creation, so it does not keep the template's fill until the first change.
 */
#include "ui/progress/RadialProgressBarBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

DESCRIBE(RadialProgressBarBehaviour, BaseProgressBarBehaviour, background, slider);

void RadialProgressBarBehaviour::OnCreate() {
    RefreshSlider();
}

void RadialProgressBarBehaviour::ShowProgress(bool show) {
    if (label)
        label->node().SetActive(show);
    if (slider)
        slider->node().SetActive(show);
}

void RadialProgressBarBehaviour::ChangeFillDirection(bool clockwise) {
    if (slider)
        slider->fillMethod = clockwise ? FillMethod::Clockwise : FillMethod::CounterClockwise;
}

void RadialProgressBarBehaviour::RefreshSlider() {
    // A value of 30 out of 120 fills 0.25. Values outside the range stop at an empty or a full
    // ring, and a maximum of 0 or less empties it instead of dividing by it.
    if (slider)
        slider->fillAmount = maxValue() > 0 ? static_cast<float>(std::clamp(currentValue() / maxValue(), 0., 1.)) : 0;
}
