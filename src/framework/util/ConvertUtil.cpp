/*
 * Turns text and doubles into narrower numbers and answers with 0, a limit or infinity where the
 * value does not fit.
 */
#include "framework/util/ConvertUtil.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vazorodo::ConvertUtil {

int ToInt32(std::string_view value) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    value = value.substr(0, value.find_last_not_of(WHITE_SPACE) + 1);
    if (value.empty())
        return 0;
    // The text is not blank here, so the search cannot return npos.
    value.remove_prefix(value.find_first_not_of(WHITE_SPACE));
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and is refused.
    if (value.starts_with('+') && !value.starts_with("+-"))
        value.remove_prefix(1);

    int number = 0;
    const char* end = value.data() + value.size();
    // A number out of range leaves `number` at 0; trailing characters leave ptr short of the end.
    return std::from_chars(value.data(), end, number).ptr == end ? number : 0;
}

int ToInt32(double value, bool suppressDebugLog) {
    using Limits = std::numeric_limits<int>;
    const double nearest = std::nearbyint(value);
    if (nearest >= Limits::min() && nearest <= Limits::max())
        return static_cast<int>(nearest);

    // A NaN fails every comparison and ends at the lower limit.
    const int limit = value > 0 ? Limits::max() : Limits::min();
    if (!suppressDebugLog)
        Log::Warning("Double value ({}) exceeds Int32 range; returning ({}) instead.", value, limit);
    return limit;
}

float ToSingle(double value) {
    static_assert(std::numeric_limits<float>::is_iec559, "an overflow must round to infinity");
    return static_cast<float>(value);
}

} // namespace Vazorodo::ConvertUtil
