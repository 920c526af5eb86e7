/*
 * Swings a label's colour between two values with a single tween.
 */
#include "ui/effects/BounceTextColor.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"

DESCRIBE(BounceTextColor, Component, fromColor, toColor, time);

void BounceTextColor::OnStart() {
    m_text = node().GetComponent<Label>();
    if (m_text)
        m_originalColor = m_text->color;
    // Until the label is known, a start from `OnEnable` does nothing, so the first pulse begins
    // here.
    StartBounceAnimation();
}

void BounceTextColor::StartBounceAnimation() {
    if (m_bounceTween.running() || !m_text)
        return;
    m_text->color = fromColor;
    m_bounceTween = Tween::Tint(*m_text, toColor, time).PingPong().Unscaled();
}

void BounceTextColor::StopBounceAnimation() {
    // A running tween implies that a label was found, which is why the label needs no check below.
    if (!m_bounceTween.running())
        return;
    m_bounceTween.Cancel();
    m_text->color = m_originalColor;
}
