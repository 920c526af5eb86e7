/*
 * Moves a row of pages, with `m_scroll` as the place shown and `m_page` as the one to rest on.
 * Drags, the wheel and calls leave the resting state through `Begin`; `OnLateUpdate` then eases
 * `m_scroll` towards `m_page`, and `Arrange` places the content, the pages and the dots.
 */
#include "engine/widgets/PageScroller.h"

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Toggle.h"

DESCRIBE(PageScroller, Component, content, pagination, onPageChangeStart, onPageChangeEnd, GoToPage, NextPage,
         PreviousPage);

namespace {

constexpr float SLIDE_RATE = 14;
// In pages.
constexpr float TURNING_DRAG = 0.12f;
constexpr float LARGEST_OVERSHOOT = 0.15f;
// Easing alone would only approach the page, so the last bit is skipped.
constexpr float ARRIVED = 0.002f;

} // namespace

int PageScroller::pageCount() const {
    return content ? int(std::ranges::count_if(content->children(), &Node::activeSelf)) : 0;
}

void PageScroller::GoToPage(int page) {
    m_page = Clamped(page);
    Begin(State::Sliding);
}

void PageScroller::JumpToPage(int page) {
    m_page = Clamped(page);
    m_scroll = float(m_page);
    m_state = State::Resting;
}

void PageScroller::Begin(State state) {
    // A drag that passes into a slide raises the event once, as only the step out of rest counts.
    // The new state is set before handlers run.
    if (std::exchange(m_state, state) == State::Resting)
        onPageChangeStart.Raise();
}

void PageScroller::OnEnable() {
    if (content)
        Arrange();
}

void PageScroller::OnDisable() {
    // A drag cut off here leaves the scroll between pages; as a slide it still comes to rest once
    // updates run again.
    if (m_state == State::Dragged)
        m_state = State::Sliding;
}

float PageScroller::PagesBetween(Vec2 from, Vec2 to) const {
    // Positive when the pointer moves left, towards later pages.
    return (content->WorldToLocal(from) - content->WorldToLocal(to)).x / std::max(1.f, content->size().x);
}

void PageScroller::OnBeginDrag(const PointerEvent&) {
    Begin(State::Dragged);
}

void PageScroller::OnDrag(const PointerEvent& event) {
    // `Clamped` turns the count into the last page's index: three pages allow -0.15 to 2.15.
    if (m_state == State::Dragged)
        m_scroll = std::clamp(m_scroll + PagesBetween(event.position - event.delta, event.position), -LARGEST_OVERSHOOT,
                              float(Clamped(pageCount())) + LARGEST_OVERSHOOT);
}

void PageScroller::OnEndDrag(const PointerEvent& event) {
    if (m_state != State::Dragged)
        return;
    const float travel = PagesBetween(event.pressPosition, event.position);
    // Turns one page at most: a travel of 0.2 goes on, -0.2 goes back and 0.05 returns to the same
    // page.
    GoToPage(m_page + (travel > TURNING_DRAG) - (travel < -TURNING_DRAG));
}

void PageScroller::OnWheel(Vec2 notches) {
    if (m_state == State::Resting)
        GoToPage(m_page + (notches.x > 0 ? 1 : -1));
}

void PageScroller::OnLateUpdate() {
    if (!content)
        return;
    // Clamps the page again, as pages may have been hidden or removed since.
    if (m_state == State::Resting)
        JumpToPage(m_page);
    // The distance left shrinks by the same factor in equal times, whatever the frame rate: about
    // half remains after 0.05 seconds.
    if (m_state == State::Sliding)
        m_scroll = Lerp(float(m_page), m_scroll, std::exp(-SLIDE_RATE * Time::unscaledDeltaTime()));
    const bool arrived = m_state == State::Sliding && std::abs(m_scroll - float(m_page)) < ARRIVED;
    if (arrived)
        JumpToPage(m_page);
    Arrange();
    // Raised after `Arrange`, so handlers find the page in its final place.
    if (arrived)
        onPageChangeEnd.Raise(m_page);
}

void PageScroller::Arrange() {
    content->SetPosition({-m_scroll * content->size().x, 0});
    float left = 0;
    for (Node* page : content->children())
        if (page->activeSelf()) {
            // Anchors beyond 1 set each page a full width after the last; inactive ones take no
            // place.
            page->SetPlacement({.anchorMin = {left, 0}, .anchorMax = {left + 1, 1}, .position = {}, .sizeDelta = {}});
            ++left;
        }
    for (int index = 0; pagination && index < pagination->childCount(); ++index)
        if (auto* dot = pagination->children()[index]->GetComponent<Toggle>())
            dot->SetIsOnWithoutNotify(index == m_page);
}
