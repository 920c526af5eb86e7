#pragma once

#include "framework/managers/BaseManager.h"

// TODO(events): there is nothing to craft outside a live event.
class CraftingManager : public BaseManager<CraftingManager> {
public:
    bool IsEnabled() const { return false; }
};
