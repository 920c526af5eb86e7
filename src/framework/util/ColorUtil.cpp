/*
 * Converts between six hexadecimal digits and a colour whose float channels run from 0 to 1, one
 * byte per channel.
 */
#include "framework/util/ColorUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

Color ColorUtil::HexToColor(std::string_view text) {
    const auto channel = [&](size_t start) {
        unsigned value = 0;
        if (start + 2 <= text.size())
            std::from_chars(text.data() + start, text.data() + start + 2, value, 16);
        return static_cast<float>(value) / 255;
    };
    return {channel(0), channel(2), channel(4), 1};
}

std::string ColorUtil::ColorToHex(Color color) {
    // Clamping keeps each channel at two digits, and rounding returns a byte read by HexToColor
    // unchanged.
    const auto channel = [](float value) { return std::lround(std::clamp(value, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}
