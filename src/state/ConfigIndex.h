#pragma once

#include "engine/core/Collections.h"

#include <concepts>

/// Files configuration records under their names. A later one takes the place of an earlier one of its name.
/// The index may hold the records const.
template <class Indexed, class Config>
    requires std::convertible_to<std::shared_ptr<Config>, std::shared_ptr<Indexed>>
void IndexByName(StringMap<std::shared_ptr<Indexed>>& index, const std::vector<std::shared_ptr<Config>>& configs) {
    for (const auto& config : configs)
        if (config)
            index[config->name] = config;
}

template <class Value>
std::vector<Value> ValuesOf(const StringMap<Value>& map) {
    std::vector<Value> values;
    values.reserve(map.size());
    for (const auto& [key, value] : map)
        values.push_back(value);
    return values;
}
