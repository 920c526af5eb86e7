#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Node.h"
#include "engine/scene/ViewEvent.h"

/// Shows the active children of `content` side by side, each as large as the viewport, and rests on one at a time.
class PageScroller : public Component, public IDragHandler {
public:
    int pageCount() const;
    /// The page on which the scroller rests, or towards which it slides.
    int currentPage() const { return m_page; }

    /// Slides to the page, between the two events.
    void GoToPage(int page);
    /// Shows the page at once, without an event.
    void JumpToPage(int page);
    void NextPage() { GoToPage(m_page + 1); }
    void PreviousPage() { GoToPage(m_page - 1); }

    bool AcceptsDrag(Vec2 direction) const override { return content && std::abs(direction.x) > std::abs(direction.y); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    /// Stretched over the viewport, its parent.
    Ref<Node> content;
    /// Optional. The toggle on its child number n is on while page n is the current one.
    Ref<Node> pagination;
    ViewEvent<> onPageChangeStart;
    /// With the page on which the scroller has come to rest.
    ViewEvent<int> onPageChangeEnd;

protected:
    /// The pages take their places and sizes at once, so that what lays out their contents in the first frame finds
    /// them as they are shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Resting, Dragged, Sliding };

    void OnLateUpdate() override;
    void Begin(State state);
    int Clamped(int page) const { return std::clamp(page, 0, std::max(0, pageCount() - 1)); }
    float PagesBetween(Vec2 from, Vec2 to) const;
    void Arrange();

    State m_state = State::Resting;
    int m_page = 0;
    /// In pages.
    float m_scroll = 0;
};
