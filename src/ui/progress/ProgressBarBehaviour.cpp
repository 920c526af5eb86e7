/*
 * Draws the current value as a fraction on a slider that the player cannot drag, and carries the
 * marker along with the end of the fill.
 */
#include "ui/progress/ProgressBarBehaviour.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

DESCRIBE(ProgressBarBehaviour, BaseProgressBarBehaviour, slider, smoothTween, marker);

void ProgressBarBehaviour::OnCreate() {
    if (!slider)
        return;
    slider->interactable = false;
    slider->wholeNumbers = stepped();
    slider->SetRange(0, 1);
}

void ProgressBarBehaviour::ShowProgress(bool show) {
    if (label)
        label->node().SetActive(show);
    if (slider)
        slider->node().SetActive(show);
}

double ProgressBarBehaviour::StepValue(double value, bool rising) const {
    if (!stepped())
        return value;
    // Rounds the way the value travels: 2.3 shows as 3 while rising and as 2 while falling.
    return rising ? std::ceil(value) : std::floor(value);
}

void ProgressBarBehaviour::RefreshSlider() {
    if (!slider)
        return;
    slider->SetValue(FractionOf(currentValue()));
    if (!marker || !slider->fill)
        return;
    // The fill is read after SetValue, which decides where it ends. The marker's y in the fill's
    // own space is kept, so it moves along the bar even when the bar is turned.
    const Node& filled = *slider->fill;
    const float across = filled.WorldToLocal(marker->node().worldPosition()).y;
    marker->node().SetWorldPosition(filled.LocalToWorld({filled.rect().max().x, across}));
}
