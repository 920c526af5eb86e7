#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whether a text from the server is safe as one piece of a path or an address: letters, digits, "_", "-" and single
/// inner dots.
bool IsPlainName(std::string_view name);

/// The time stamp that ends a content version ("spring_20200131T235959Z"), in unix seconds. Nothing if the version
/// has none or is not a plain name.
std::optional<int> ParseContentVersion(std::string_view version);

/// The first 128 bits of the SHA-256, as 32 lower-case hexadecimal digits.
std::string ContentHash(std::string_view bytes);
bool IsContentHash(std::string_view text);
