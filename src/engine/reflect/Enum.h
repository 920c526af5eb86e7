/*
 * Translates between the values of an enumeration and their names. `DESCRIBE_ENUM` defines an
 * overload of `EnumEntries` for the enumeration, and the templates find it through the type of the
 * argument, so it must stand in the enumeration's namespace. The concept tests for that overload,
 * and both lookups and the `fmt` formatter rest on its table.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "engine/reflect/ForEach.h"

template <class E>
struct EnumEntry {
    // Points to a string literal made by the macro, so it stays valid for the whole program.
    std::string_view name;
    E value;
};

/// Gives an enumeration its names, for JSON and for `fmt`. It stands in the header, after the enumeration or its
/// class: `DESCRIBE_ENUM(GameMode, None, Default, UserEvent);`
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    [[maybe_unused]] inline std::span<const EnumEntry<Enum>> EnumEntries(Enum) {                                       \
        static constexpr EnumEntry<Enum> ENTRIES[] = {FOR_EACH(DESCRIBE_ENUM_ENTRY, Enum, __VA_ARGS__)};               \
        return ENTRIES;                                                                                                \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>)
// For `GameMode` and `None` this gives {"None", GameMode::None} with a comma, which the array's
// initializer allows after its last entry too.
#define DESCRIBE_ENUM_ENTRY(Enum, name) {#name, Enum::name},

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { EnumEntries(value); };

/// The value's name, or its number when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    // If two names share a value, the one listed first is returned.
    for (const auto& entry : EnumEntries(value))
        if (entry.value == value)
            return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    // `E{}` only selects the overload. The name must match exactly, and digits such as "7" are not
    // accepted.
    for (const auto& entry : EnumEntries(E{}))
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

template <DescribedEnum E>
struct fmt::formatter<E> {
    // Consumes nothing, so a plain "{}" works and a format specification is refused.
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(E value, fmt::format_context& context) const {
        const std::string name = EnumName(value);
        return std::copy(name.begin(), name.end(), context.out());
    }
};
