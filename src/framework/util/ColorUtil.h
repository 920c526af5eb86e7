#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace ColorUtil {

/// The opaque colour of "RRGGBB". A channel that is missing or not hexadecimal is 0.
Color HexToColor(std::string_view text);
/// "RRGGBB", without the alpha.
std::string ColorToHex(Color color);

} // namespace ColorUtil
