#pragma once

#include "framework/managers/BaseManager.h"

// TODO(meta): there is no homebase yet.
class HomebaseManager : public BaseManager<HomebaseManager> {
public:
    bool IsEnabled() const { return false; }
};
