#pragma once

#include <string_view>

/// Conversions that answer something for every input.
namespace Vazorodo::ConvertUtil {

/// A decimal integer with an optional sign and surrounding white space; 0 for anything else.
int ToInt32(std::string_view value);
/// The nearest integer, halves to even. Beyond the range it warns and gives the nearer limit.
int ToInt32(double value, bool suppressDebugLog = false);
/// Infinite beyond the range of a float.
float ToSingle(double value);

} // namespace Vazorodo::ConvertUtil

namespace ConvertUtil = Vazorodo::ConvertUtil;
