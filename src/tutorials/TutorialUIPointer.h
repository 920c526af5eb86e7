#pragma once

#include "framework/BaseBehaviour.h"

class Canvas;
class CanvasGroup;

/// The pointing hand. It lets taps through until it is given a click handler.
class TutorialUIPointer : public BaseBehaviour {
public:
    static constexpr float TWEEN_ROTATE_TIME = 0.13f;

    /// A new hand that points down at the middle of `parent`; null when it cannot be made.
    static TutorialUIPointer* AddTo(Node& parent);

    /// Shows or hides the picture alone.
    void SetVisible(bool visible) { image->SetActive(visible); }
    bool IsVisible() const { return image->activeInHierarchy(); }
    /// Ignored while the hand turns.
    void SetPointingUp(bool pointingUp);
    /// An empty name is ignored.
    void SetCanvasSorting(const std::string& layerName);
    const std::string& GetCanvasSortingString() const;
    /// Where it points, on the screen.
    Vec2 GetPointerCenter() const { return node().worldPosition(); }

    void SetOnClick(Action onClick);
    void OnClick();

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    /// Hovers, and turns about the fingertip.
    Ref<Node> image;
    float hoverHeight = 0;
    float hoverSpeedMultiplier = 1;

private:
    void OnCreate() override { m_restingHeight = image->position().y; }
    void OnUpdate() override;

    Action m_onClick;
    float m_restingHeight = 0;
    bool m_pointingUp = false;
    bool m_rotating = false;
};
