#include "meta/homebase/views/HomebaseHorizontalScroll.h"

#include "engine/scene/ViewBinding.h"
#include "engine/widgets/ScrollView.h"

DESCRIBE(HomebaseHorizontalScroll, Component, scrollRect, elementIndex, elementsOnScroll, scrollDuration, cellsDelta,
         targetPosition);

void HomebaseHorizontalScroll::OnStart() {}
void HomebaseHorizontalScroll::GoToCell(int) {}
Routine HomebaseHorizontalScroll::AutoScroll(float, float) {
    co_return;
}
