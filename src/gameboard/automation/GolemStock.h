#pragma once

#include "engine/core/Event.h"

/// Follows, for a view, how many golems the lender of automation has ready.
class GolemStock : public Tracked {
public:
    /// Readies the loans of the lender, if one lends, and from then on calls `onChanged` with each new count.
    void Follow(Action onChanged);
    int count() const { return m_count; }

private:
    Action m_onChanged;
    int m_count = 0;
};
