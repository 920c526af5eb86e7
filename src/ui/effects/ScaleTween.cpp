/*
 * Pops a node's scale and returns it to the size recorded on attaching.
 */
#include "ui/effects/ScaleTween.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(ScaleTween, Component, easeType, tweenScale, tweenTime, StartTween);

void ScalePop::Attach(Node& node) {
    m_node = &node;
    m_restingScale = node.scale();
}

void ScalePop::Start(float scale, float seconds, Ease ease) {
    if (!m_node)
        return;
    Cancel();
    // Half the time goes out and half back: 1 second gives 0.5 each way.
    m_tween = Tween::Scale(*m_node, scale, seconds / 2).SetEase(ease).PingPong(1).Unscaled();
    m_tween.OnComplete([node = m_node, resting = m_restingScale] { node->SetScale(resting); });
}

void ScalePop::Cancel() {
    // A pop that has finished already put the resting scale back.
    if (!m_tween.running())
        return;
    m_tween.Cancel();
    m_node->SetScale(m_restingScale);
}
