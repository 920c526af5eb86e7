#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class ScrollView;

/// Scrolls the widget's list to a cell. The step from cell to cell is taken once, from the first list it sees.
class HomebaseHorizontalScroll : public Component {
public:
    /// `cell` counts from 1.
    void GoToCell(int cell);
    Routine AutoScroll(float start, float target);

    /// Where the list stands for that cell: the first one a step before the start, every other one `cell` steps in.
    float TargetOf(int cell) const { return cell == 1 ? -cellsDelta : cellsDelta * float(cell); }

    Ref<ScrollView> scrollRect;
    int elementIndex = 1;
    int elementsOnScroll = 0;
    float scrollDuration = 1.0f;
    float cellsDelta = 0;
    float targetPosition = 0;

protected:
    void OnStart() override;

private:
    void Measure();

    bool m_measured = false;
};
