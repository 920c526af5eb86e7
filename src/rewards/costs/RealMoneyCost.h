#pragma once

#include "rewards/costs/BaseCost.h"

/// Marks a price that the store collects. It can never be paid from what the player holds.
class RealMoneyCost : public BaseCost {
public:
    void ScaleAmount(float scale) override;
    void ScaleAmount(int scale) override { ScaleAmount(static_cast<float>(scale)); }
};
