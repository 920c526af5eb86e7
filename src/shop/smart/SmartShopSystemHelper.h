#pragma once

#include <string>

// TODO(shop): without a smart shop the odds stay as they are.
namespace SmartShopSystemHelper {

inline float GetSmartLootOddModifierForReward(const std::string& /*rewardName*/) {
    return 1;
}

} // namespace SmartShopSystemHelper
