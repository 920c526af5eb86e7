#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

class IPointerFilter;

/// What the pointer can reach in the current scene, as it stands at construction.
class HitTest {
public:
    HitTest();

    /// The topmost target at a point of the screen, or null. The filters that let the pointer through on the way down
    /// are added to `passedFilters`.
    Node* At(Vec2 point, std::vector<Ref<IPointerFilter>>* passedFilters = nullptr) const;
    /// Bottom first.
    const std::vector<DrawItem>& targets() const { return m_targets; }

private:
    std::vector<DrawItem> m_targets;
};
