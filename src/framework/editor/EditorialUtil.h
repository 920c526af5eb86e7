#pragma once

#include "engine/scene/Node.h"

/// The hooks through which an editor would preview cells in a layout. The game has no editor, so they do nothing.
namespace EditorialUtil {

inline bool Apply(Component& parent, int childIndex, bool unpopulate) {
    return false;
}

inline Node* Populate(Component& parent, Component& child, bool unpopulate) {
    return nullptr;
}

inline void Unpopulate(Component& parent) {}

} // namespace EditorialUtil
