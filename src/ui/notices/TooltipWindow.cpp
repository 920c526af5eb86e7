#include "ui/notices/TooltipWindow.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"

DESCRIBE(TooltipWindow, Component, canvasGroup, tooltipText, tweenInTime, tweenOutTime);

void TooltipWindow::Show() {
    Fade(0, 1, tweenInTime, {});
}

void TooltipWindow::Hide(Action onHidden) {
    Fade(1, 0, tweenOutTime, std::move(onHidden));
}

void TooltipWindow::Reset() {
    Tween::CancelAll(node());
    SetCanvasGroupAlpha(0);
    SetTooltipText({});
}

void TooltipWindow::SetTooltipText(std::string text) {
    if (tooltipText)
        tooltipText->SetText(std::move(text));
}

void TooltipWindow::SetCanvasGroupAlpha(float alpha) {
    if (canvasGroup)
        canvasGroup->alpha = alpha;
}

void TooltipWindow::Fade(float from, float to, float seconds, Action onComplete) {
    Tween::CancelAll(node());
    Tween::Value(*this, from, to, seconds, Guard(&TooltipWindow::SetCanvasGroupAlpha))
        .Unscaled()
        .OnComplete(std::move(onComplete));
}
