#pragma once

#include "framework/managers/BaseManager.h"

// TODO(meta): there is no expedition yet.
class ExpeditionManager : public BaseManager<ExpeditionManager> {
public:
    bool IsEnabled() const { return false; }
    bool ShouldShowPopup() const { return false; }
};
