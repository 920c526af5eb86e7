#pragma once

#include "framework/managers/BaseManager.h"

// TODO(shop): the shop is closed.
class ShopManager : public BaseManager<ShopManager> {
public:
    void ResetDynamicBundles() {}
};
