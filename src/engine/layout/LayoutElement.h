#pragma once

#include "engine/layout/LayoutPart.h"

/// Overrides what its node asks of a layout. A negative field is not set.
class LayoutElement : public LayoutPart {
public:
    /// `measured` tells a size that comes from the content from one that is merely the node's present size.
    LayoutSize Applied(LayoutSize size, int axis, bool measured) const;

    /// The group above leaves the node where it is.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// The most that the content may ask for.
    float maxWidth = -1;
    float maxHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};
