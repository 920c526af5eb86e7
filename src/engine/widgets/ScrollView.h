#pragma once

#include "engine/widgets/Scrollbar.h"

/// Moves `content` behind a viewport, by drags and the wheel. While disabled it neither moves nor raises its event,
/// so that code can move the content itself.
class ScrollView : public Component, public IDragHandler {
public:
    /// 0 shows the content's bottom or left end, 1 its top or right one; beyond while it is pulled over an end.
    Vec2 normalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
    void StopMovement() { m_velocity = {}; }
    /// The nearest anchored position of the content that lies within the range it scrolls over, where it rests.
    Vec2 Clamped(Vec2 position) const;
    bool isDragging() const { return m_dragging; }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnTouch() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragging = false; }
    void OnWheel(Vec2 notches) override;

    /// Its parent is the viewport.
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled over its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// Units for each notch of the wheel.
    float wheelStep = 160;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// The normalized position, in each frame in which it has changed.
    ViewEvent<Vec2> onValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The content's anchored positions at normalized 1 and 0; both the same while it is no larger than the viewport.
    struct Range {
        float low, high;
    };

    void OnLateUpdate() override;
    bool Scrolls(int axis) const { return content && (axis == 0 ? horizontal : vertical); }
    Node& viewport() const { return *content->parent(); }
    Range RangeOf(int axis) const;
    void Place(int axis, float position);
    void SetNormalized(int axis, float position);
    void Coast(int axis, float seconds);
    void ShowScrollbars();

    bool m_dragging = false;
    Vec2 m_velocity;  ///< In units a second.
    Vec2 m_dragStart; ///< The pointer, in the viewport's space.
    Vec2 m_contentStart;
    Vec2 m_lastPosition;
    std::optional<Vec2> m_lastNormalized;
};
