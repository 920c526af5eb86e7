#pragma once

#include <optional>
#include <string_view>

namespace ValidatableUtil {

/// An observed value that passes, or fails, the comparison with the configured `value`. Nothing when that is unset
/// and, after a warning, for an unknown comparison type.
std::optional<int> GetForcingValue(bool pass, int value, std::string_view comparisonType);
std::optional<double> GetForcingValue(bool pass, double value, std::string_view comparisonType);

} // namespace ValidatableUtil
