/*
 * Fades a tooltip through the alpha of its canvas group and places the tail that points at the
 * target. Showing and hiding share one fade on unscaled time, while a reset blanks the window at
 * once.
 */
#include "ui/notices/TooltipWindow.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"

DESCRIBE(TooltipWindow, Component, canvasGroup, tooltipText, tail, tweenInTime, tweenOutTime);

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

void TooltipWindow::PointTailAt(Vec2 target, Vec2 side) {
    if (!tail)
        return;
    // A zero `side` also lands on the vertical axis, but `beyond` is then false and the tail is
    // hidden.
    const int axis = side.x != 0 ? 0 : 1;
    const Vec2 half = node().size() / 2;
    // The sign of `side` makes the test work for both directions: with a half height of 50 and a
    // side of -1, a target at -80 gives 80 and lies beyond, while one at -30 does not.
    const bool beyond = side != Vec2{} && target[axis] * side[axis] > half[axis];
    tail->SetActive(beyond);
    if (!beyond)
        return;
    // The tail's broad end lies over the window's border, so that the two read as one outline.
    constexpr float OVERLAP = 8;
    constexpr float CORNER = 24;
    const int along = 1 - axis;
    // A window 300 wide with a tail 40 wide leaves 150 - 20 - 24 = 106 either way. The floor of 0
    // keeps the bounds of `std::clamp` in order when the window is small.
    const float room = std::max(0.f, half[along] - tail->size().x / 2 - CORNER);
    Vec2 at;
    at[along] = std::clamp(target[along], -room, room);
    // The tail's height counts on both axes, because the rotation turns that height outwards.
    at[axis] = side[axis] * (half[axis] + tail->size().y / 2 - OVERLAP);
    tail->SetLocalPosition(at);
    // Drawn pointing down.
    tail->SetRotation(axis == 1 ? (side.y < 0 ? 0 : 180) : (side.x > 0 ? 90 : -90));
}

void TooltipWindow::Fade(float from, float to, float seconds, Action onComplete) {
    Tween::CancelAll(node());
    Tween::Value(*this, from, to, seconds, Guard(&TooltipWindow::SetCanvasGroupAlpha))
        .Unscaled()
        .OnComplete(std::move(onComplete));
}
