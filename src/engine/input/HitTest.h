#pragma once

#include "engine/render/DrawList.h"

/// What the pointer can reach in the current scene, as it stands at construction.
class HitTest {
public:
    HitTest();

    /// The topmost target at a point of the screen, or null.
    Node* At(Vec2 point) const;
    /// Bottom first.
    const std::vector<DrawItem>& targets() const { return m_targets; }

private:
    std::vector<DrawItem> m_targets;
};
