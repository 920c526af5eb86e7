#pragma once

#include <string>
#include <string_view>

/// Rich text in capitals, in any script. Its tags stay as they are.
std::string UpperCase(std::string_view richText);
