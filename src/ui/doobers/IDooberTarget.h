#pragma once

#include <string_view>

class Node;

/// A view to which reward icons can fly.
class IDooberTarget {
public:
    virtual ~IDooberTarget() = default;

    /// Where the icons of that name land; null when this view does not take them.
    virtual Node* TryGetDooberTarget(std::string_view dooberName) = 0;
};
