/*
 * Sums up what the children of a line ask for and deals out the group's room among them. Measure
 * adds sizes along m_axis and takes the largest across it; Arrange measures the children again and
 * gives each a start and an extent. Both go through MeasureChild, so the sums are in scaled
 * lengths, and PlaceExtent divides the scale out again.
 */
#include "engine/layout/LinearLayout.h"

#include "engine/layout/LayoutElement.h"
#include "engine/scene/ViewBinding.h"

DESCRIBE(LinearLayout, LayoutGroup, spacing, fitChildWidth, fitChildHeight, expandChildWidth, expandChildHeight);
DESCRIBE(RowLayout, LinearLayout);
DESCRIBE(ColumnLayout, LinearLayout);

LayoutSize LinearLayout::MeasureChild(const Node& child, int axis) const {
    // Min and preferred are lengths and get scaled; flexible is a weight and stays as it is.
    LayoutSize size = MeasureUnscaled(child, axis);
    size.min = Extent(child, axis, size.min);
    size.preferred = Extent(child, axis, size.preferred);
    return size;
}

LayoutSize LinearLayout::MeasureUnscaled(const Node& child, int axis) const {
    const bool fit = axis == 0 ? fitChildWidth : fitChildHeight;
    if (!(axis == 0 ? expandChildWidth : expandChildHeight))
        return Layout::Measure(child, axis, fit);

    // An expanded child's present size is this layout's own doing, and says nothing.
    LayoutSize size = fit && child.GetComponent<ILayoutSource>() ? Layout::Measure(child, axis, true) : LayoutSize{};
    size.flexible = 1;
    const auto* element = child.GetComponent<LayoutElement>();
    return element && element->enabled() ? element->Applied(size, axis, true) : size;
}

LayoutSize LinearLayout::Measure(int axis) {
    const std::vector<Node*> members = Members();
    LayoutSize total;
    for (const Node* child : members) {
        const LayoutSize size = MeasureChild(*child, axis);
        total.min = axis == m_axis ? total.min + size.min : std::max(total.min, size.min);
        total.preferred = axis == m_axis ? total.preferred + size.preferred : std::max(total.preferred, size.preferred);
    }
    // Three children have two gaps; an empty group must not count minus one.
    const float gaps = axis == m_axis && !members.empty() ? spacing * float(members.size() - 1) : 0;
    return {total.min + gaps + PaddingAlong(axis), total.preferred + gaps + PaddingAlong(axis)};
}

void LinearLayout::Arrange(int axis) {
    axis == m_axis ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
    const std::vector<Node*> members = Members();
    std::vector<LayoutSize> sizes;
    LayoutSize total;
    for (const Node* child : members) {
        const LayoutSize& size = sizes.emplace_back(MeasureChild(*child, m_axis));
        total = {total.min + size.min, total.preferred + size.preferred, total.flexible + size.flexible};
    }

    const float gaps = spacing * (float(members.size()) - 1);
    const float room = InnerLength(m_axis) - gaps;
    // With a total min of 100, a preferred of 200 and room for 150, granted is 0.5, and each child
    // ends half way between its own two sizes. Equal totals would divide by zero, so they count as
    // granted in full.
    const float granted =
        total.preferred > total.min ? std::clamp((room - total.min) / (total.preferred - total.min), 0.f, 1.f) : 1;
    // Room of 260 against a preferred 200 leaves 60: two children of flexible 1 get 30 more each.
    const float share = total.flexible > 0 ? std::max(0.f, room - total.preferred) / total.flexible : 0;
    const auto lengthOf = [&](const LayoutSize& size) {
        return Lerp(size.min, size.preferred, granted) + size.flexible * share;
    };

    // lengthOf is linear, so the length of the total is the sum of the children's lengths.
    float start = AlignedStart(m_axis, lengthOf(total) + gaps);
    for (size_t index = 0; index < members.size(); ++index) {
        PlaceExtent(*members[index], m_axis, start, lengthOf(sizes[index]));
        start += lengthOf(sizes[index]) + spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    const float room = InnerLength(axis);
    for (Node* child : Members()) {
        const LayoutSize size = MeasureChild(*child, axis);
        // The minimum wins even where it overhangs the room.
        const float length = std::max(size.min, size.flexible > 0 ? room : std::min(size.preferred, room));
        PlaceExtent(*child, axis, AlignedStart(axis, length), length);
    }
}
