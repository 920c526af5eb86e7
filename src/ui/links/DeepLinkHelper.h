#pragma once

#include <string>

// TODO(ui): the deep links.
namespace DeepLinkHelper {

inline bool CanLinkToShop() {
    return false;
}
inline void LoadShopScreen(const std::string& categoryName = {}, const std::string& origin = {},
                           const std::string& subNavElement = {}) {}

} // namespace DeepLinkHelper
