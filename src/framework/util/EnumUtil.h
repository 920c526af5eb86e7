#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Object.h"

namespace EnumUtil {

/// The member of that exact name. Otherwise the one of value 0, with a warning unless the name is empty.
template <DescribedEnum E>
E Parse(std::string_view value, bool suppresLog = false) {
    const std::optional<E> member = EnumFromName<E>(value);
    if (!member && !value.empty() && !suppresLog)
        Log::Warning("Cannot parse; {} is not a member of the {} enum.", value, ClassNameOf<E>());
    return member.value_or(E{});
}

/// In ascending order.
template <DescribedEnum E>
std::vector<E> GetValues() {
    std::vector<E> values;
    for (const auto& entry : EnumEntries(E{}))
        values.push_back(entry.value);
    std::sort(values.begin(), values.end());
    return values;
}

template <DescribedEnum E>
std::vector<std::string> GetNames() {
    std::vector<std::string> names;
    for (const E value : GetValues<E>())
        names.push_back(EnumName(value));
    return names;
}

template <DescribedEnum E>
int CountValues(bool countDefaultValue) {
    return static_cast<int>(EnumEntries(E{}).size()) - (countDefaultValue ? 0 : 1);
}

} // namespace EnumUtil
