#pragma once

#include "framework/BaseBehaviour.h"

/// A button that stands over the board where the board leaves room for it at its foot, and keeps to that room as the
/// board scrolls: it moves with the board, so that no building's ring or label passes under it.
class MovesWithBoard : public BaseBehaviour {
public:
    /// How far the board has been scrolled up from its foot, in the board's units: 0 at the foot, negative above it.
    static float ScrolledFromFoot();

private:
    void OnLateUpdate() override;

    /// Where the node stands while the board is at its foot.
    std::optional<Vec2> m_atFoot;
};
