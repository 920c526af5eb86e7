#pragma once

#include "engine/motion/Tween.h"

/// One pop of a node's size, out and back on real time. Starting it anew never begins from an enlarged size.
class ScalePop {
public:
    /// Takes the node's present scale as the one to come back to.
    void Attach(Node& node);
    void Start(float scale, float seconds, Ease ease);
    void Cancel();

private:
    Ref<Node> m_node;
    Vec2 m_restingScale;
    Tween m_tween;
};

/// Pops its node on demand.
class ScaleTween : public Component {
public:
    void StartTween() { m_pop.Start(tweenScale, tweenTime, easeType); }
    void CancelTween() { m_pop.Cancel(); }

    Ease easeType = Ease::OutQuad;
    float tweenScale = 1;
    float tweenTime = 1;

private:
    void OnCreate() override { m_pop.Attach(node()); }

    ScalePop m_pop;
};
