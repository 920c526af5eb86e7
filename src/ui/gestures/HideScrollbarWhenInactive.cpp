/*
 * Makes a scrollbar visible the moment its value moves and fades it out after a pause. The start
 * hides the group and records the value, and each update compares the current value with the one
 * before.
 */
#include "ui/gestures/HideScrollbarWhenInactive.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Scrollbar.h"

DESCRIBE(HideScrollbarWhenInactive, Component);

void HideScrollbarWhenInactive::OnStart() {
    m_scrollbar = node().GetComponent<Scrollbar>();
    if (m_scrollbar)
        m_prevValue = m_scrollbar->value;
    else
        Log::Error("{} does not have a Scrollbar.", node().name());

    m_canvasGroup = node().GetComponent<CanvasGroup>();
    if (m_canvasGroup)
        m_canvasGroup->alpha = 0;
    else
        Log::Error("{} does not have a CanvasGroup.", node().name());
}

void HideScrollbarWhenInactive::OnUpdate() {
    // Nothing here turns updates back on, so both components must exist at start.
    if (!m_scrollbar || !m_canvasGroup)
        return SetUpdating(false);
    // A jump over the whole range is a list being filled, not the player scrolling.
    const float change = std::abs(m_scrollbar->value - std::exchange(m_prevValue, m_scrollbar->value));
    if (change <= EPSILON || change >= 1)
        return;
    // Dropping the pending fade restarts the 0.75 second wait; an older fade would otherwise hide
    // a bar that still moves.
    Tween::CancelAll(node());
    m_canvasGroup->alpha = 1;
    Tween::Fade(*m_canvasGroup, 0, TWEEN_TIME).SetDelay(HIDE_SCROLLBAR_DELAY).Unscaled();
}
