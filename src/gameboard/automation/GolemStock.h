#pragma once

#include "engine/core/Event.h"

/// Follows, for a view, how many golems the event pass has ready.
class GolemStock : public Tracked {
public:
    /// Activates the pass's automation perk, if it has one, and from then on calls `onChanged` with each new count.
    void Follow(Action onChanged);
    int count() const { return m_count; }

private:
    Action m_onChanged;
    int m_count = 0;
};
