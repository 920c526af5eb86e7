/*
 * Lower-cases ASCII text without regard to the locale, and makes type names readable.
 */
#include "engine/core/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string ReadableName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so free must release it. On failure it
    // returns null, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}
