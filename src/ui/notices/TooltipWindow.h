#pragma once

#include "engine/scene/Node.h"

class CanvasGroup;
class Label;

/// A line of help that fades in and out on real time.
class TooltipWindow : public Component {
public:
    void Show();
    void Hide(Action onHidden);
    /// Invisible and empty.
    void Reset();
    void SetTooltipText(std::string text);
    void SetCanvasGroupAlpha(float alpha);
    /// Turns the tail to the side `side` (a unit step along one axis) and slides it along that edge to face `target`,
    /// both in the window's own space. With no side, or a target that the window covers, there is no tail.
    void PointTailAt(Vec2 target, Vec2 side);

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> tooltipText;
    Ref<Node> tail;
    float tweenInTime = 0.2f;
    float tweenOutTime = 0.3f;

private:
    void Fade(float from, float to, float seconds, Action onComplete);
};
