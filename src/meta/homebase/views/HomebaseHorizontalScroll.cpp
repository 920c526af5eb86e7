#include "meta/homebase/views/HomebaseHorizontalScroll.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"

DESCRIBE(HomebaseHorizontalScroll, Component, scrollRect, elementIndex, elementsOnScroll, scrollDuration, cellsDelta,
         targetPosition);

void HomebaseHorizontalScroll::OnStart() {
    Measure();
}

// The step is the first list's, and stays when the widget is filled for a slot with another number of items. The
// widget may scroll in the frame that first shows it, before this component has started.
void HomebaseHorizontalScroll::Measure() {
    if (m_measured || !scrollRect || !scrollRect->content)
        return;
    m_measured = true;
    elementsOnScroll = int(scrollRect->content->children().size());
    cellsDelta = elementsOnScroll > 0 ? 1.0f / float(elementsOnScroll) : 0.0f;
}

void HomebaseHorizontalScroll::GoToCell(int cell) {
    Measure();
    targetPosition = TargetOf(cell);
    if (!scrollRect || scrollRect->normalizedPosition().x == targetPosition)
        return;
    scrollRect->SetHorizontalNormalizedPosition(0);
    StartRoutine(AutoScroll(0, targetPosition));
}

Routine HomebaseHorizontalScroll::AutoScroll(float start, float target) {
    for (float progress = 0; progress < 1;) {
        progress = std::min(1.0f, progress + Time::deltaTime() / scrollDuration);
        if (scrollRect)
            scrollRect->SetHorizontalNormalizedPosition(start + (target - start) * progress);
        co_await NextFrame();
    }
}
