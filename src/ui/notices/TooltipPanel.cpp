/*
 * Places one reusable tooltip window beside a target and shows it. A request resets the window and
 * sets its text, then a routine waits for the end of the frame, computes the position, holds it
 * inside the panel and starts the fade-in. Hiding, or a new request, stops a placement that is
 * still waiting. Updates run once the window is placed, and go on only on mobile, where they watch
 * for the press that hides it.
 */
#include "ui/notices/TooltipPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/ViewBinding.h"
#include "framework/platform/PlatformUtil.h"
#include "ui/core/ViewManager.h"
#include "ui/notices/TooltipWindow.h"

DESCRIBE(TooltipPanel, Component, tooltipWindowPrefab);

namespace {

// Each comparison counts as 0 or 1, so `Left` gives (-1, 0), `Top` gives (0, 1) and `Center` gives
// (0, 0).
Vec2 DirectionOf(TooltipAlignment alignment) {
    using enum TooltipAlignment;
    return {float((alignment == Right) - (alignment == Left)), float((alignment == Top) - (alignment == Bottom))};
}

Vec2 HeldInside(Vec2 center, Vec2 size, const Rect& bounds) {
    for (int axis = 0; axis < 2; ++axis) {
        const float half = size[axis] / 2;
        // The padding is applied only when an edge is crossed. With bounds from 0 to 1000 and a
        // size of 200, a centre of 50 moves to 125, while a centre of 100 stays.
        if (center[axis] - half < bounds.min()[axis])
            center[axis] = bounds.min()[axis] + half + TooltipPanel::PADDING;
        else if (center[axis] + half > bounds.max()[axis])
            center[axis] = bounds.max()[axis] - half - TooltipPanel::PADDING;
    }
    return center;
}

} // namespace

void TooltipPanel::ShowTooltip(Node* target, const std::string& text, TooltipAlignment alignment) {
    m_placement.Stop();
    if (!m_tooltipWindow && !tooltipWindowPrefab)
        Log::Warning("{} tooltip window prefab is null!", className());
    else if (!m_tooltipWindow)
        m_tooltipWindow = tooltipWindowPrefab.Instantiate<TooltipWindow>(&node());
    if (!m_tooltipWindow)
        return Log::Warning("Tooltip window is null.");
    if (!target)
        return Log::Warning("Target RectTransform is null.");

    node().SetActive(true);
    m_tooltipWindow->Reset();
    m_tooltipWindow->SetTooltipText(text);
    m_placement = StartRoutine(Place(target, alignment));
}

void TooltipPanel::HideTooltip() {
    m_placement.Stop();
    m_isShowing = false;
    // The panel's node is switched off only when the fade has completed, so that the window can
    // still be seen fading.
    if (m_tooltipWindow)
        m_tooltipWindow->Hide(Guard([this] { node().SetActive(false); }));
}

void TooltipPanel::OnUpdate() {
    if (!m_isShowing || !Vazorodo::PlatformUtil::isMobile())
        SetUpdating(false);
    else if (Input::Current().pointerPressedThisFrame())
        HideTooltip();
}

Routine TooltipPanel::Place(Ref<Node> target, TooltipAlignment alignment) {
    // By then the window has the size of its text.
    co_await EndOfFrame();
    // The target may have gone during the wait, so it is tested again.
    if (!target)
        co_return;

    Node& window = m_tooltipWindow->node();
    // Distance between the centres: a target 100 wide and a window 300 wide stand 200 + 25 = 225
    // apart sideways.
    const Vec2 distance = (target->size() + window.size()) / 2 + Vec2{PADDING, PADDING};
    Vec2 center = node().WorldToLocal(target->worldPosition()) + distance * DirectionOf(alignment);
    if (ViewManager::instance().canvasType() == CanvasType::Portrait)
        center.x = node().rect().center().x;
    const Vec2 held = HeldInside(center, window.size(), node().rect());
    window.SetLocalPosition(held);
    // The tail belongs on the side facing the target, hence the negated direction. Subtracting
    // `held` turns the target's centre from panel space into an offset from the window's centre.
    m_tooltipWindow->PointTailAt(node().WorldToLocal(target->worldBounds().center()) - held, -DirectionOf(alignment));

    m_tooltipWindow->Show();
    m_isShowing = true;
    SetUpdating(true);
}
