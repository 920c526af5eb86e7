#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// Lower-cases A to Z and nothing else, as paths and keys need it.
std::string AsciiLower(std::string_view text);

/// The name of a type as it stands in the code.
std::string ReadableName(const std::type_info& type);
