#pragma once

#include <string_view>

/// Whether ordinary play is meant to log this error.
bool IsExpectedError(std::string_view message);
