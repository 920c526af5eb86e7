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

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> tooltipText;
    float tweenInTime = 0.2f;
    float tweenOutTime = 0.3f;

private:
    void Fade(float from, float to, float seconds, Action onComplete);
};
