#include "framework/util/ColorUtil.h"

#include <charconv>

Color ColorUtil::HexToColor(std::string_view text) {
    const auto channel = [&](size_t start) {
        unsigned value = 0;
        if (start + 2 <= text.size())
            std::from_chars(text.data() + start, text.data() + start + 2, value, 16);
        return static_cast<float>(value) / 255;
    };
    return {channel(0), channel(2), channel(4), 1};
}
