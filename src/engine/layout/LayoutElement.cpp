/*
 * Lays the set fields over a size in a fixed order: preferred, maximum, minimum, flexible.
 */
#include "engine/layout/LayoutElement.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(LayoutElement, Component, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, maxWidth,
         maxHeight, flexibleWidth, flexibleHeight);

LayoutSize LayoutElement::Applied(LayoutSize size, int axis, bool measured) const {
    const float min = axis == 0 ? minWidth : minHeight;
    const float preferred = axis == 0 ? preferredWidth : preferredHeight;
    const float max = axis == 0 ? maxWidth : maxHeight;
    const float flexible = axis == 0 ? flexibleWidth : flexibleHeight;

    // A present size that came from an earlier layout must not become what the node insists on.
    if (!measured && (preferred >= 0 || flexible > 0))
        size = {};
    if (preferred >= 0)
        size = {std::min(size.min, preferred), preferred, size.flexible};
    if (max >= 0)
        size = {std::min(size.min, max), std::min(size.preferred, max), size.flexible};
    // Coming after the maximum, the minimum wins: preferred 200, maximum 150 and minimum 180 give
    // 150, then 180.
    if (min >= 0)
        size = {min, std::max(size.preferred, min), size.flexible};
    if (flexible >= 0)
        size.flexible = flexible;
    return size;
}
