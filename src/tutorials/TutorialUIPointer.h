#pragma once

#include "framework/BaseBehaviour.h"

class Canvas;
class CanvasGroup;

/// The pointing hand. It lets taps through until it is given a click handler.
class TutorialUIPointer : public BaseBehaviour {
public:
    static constexpr float TWEEN_ROTATE_TIME = 0.13f;
    /// The clear margin of the picture: a hand that runs so far past the edge of its sight still shows whole.
    static constexpr float CLEAR_MARGIN = 3;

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
    /// From now on, each frame places the hand so that its picture, as it hovers, shows whole where its target does
    /// (see BoardViews::GetSight): where the target's template sets it, else on the opposite side of what it points
    /// at, else beside it, each also mirrored; in a dialog beside it before the opposite side. What it points at is
    /// its parent, or the nearest holder of its parent that has a size. Where nothing fits, it stands as the template
    /// sets it. For a hand that stays on its target: one that is moved about by other means keeps its place.
    void KeepInSight();

    void SetOnClick(Action onClick);
    void OnClick();

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    /// Hovers, and turns about the fingertip.
    Ref<Node> image;
    float hoverHeight = 0;
    float hoverSpeedMultiplier = 1;

private:
    /// Of the hand within its parent, and of the picture's mirror.
    struct Placement {
        Vec2 position;
        float rotation = 0;
        bool mirrored = false;
    };

    void OnCreate() override;
    // A hand that comes to another target, or comes back, is placed before it is drawn.
    void OnEnable() override { PlaceInSight(); }
    void OnParentChanged() override { PlaceInSight(); }
    void PlaceInSight();
    void KeepWithin(const Rect& sight, bool besideFirst);
    /// All that the picture covers as it hovers, on the screen, with the hand placed so.
    Rect GetHoverBounds(const Placement& placement) const;
    void Place(const Placement& placement);
    Vec2 GetImageScale(bool mirrored) const { return {mirrored ? -m_imageScale.x : m_imageScale.x, m_imageScale.y}; }
    void OnUpdate() override;

    Action m_onClick;
    float m_restingHeight = 0;
    Vec2 m_imageScale{1, 1};
    bool m_pointingUp = false;
    bool m_rotating = false;
    bool m_keepInSight = false;
};
