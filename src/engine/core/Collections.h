#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

/// A map that keeps its keys in the order in which they came. Iteration gives constant values: change one through
/// `map[key]`, `it.value()` or `Lookup`. Adding a key may move every value.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

template <class Value>
using StringMap = OrderedMap<std::string, Value>;

template <class Key>
using OrderedSet = tsl::ordered_set<Key, std::hash<Key>, std::equal_to<Key>, std::allocator<Key>, std::vector<Key>>;

/// The value under `key`, or null.
template <class Map>
auto* Lookup(Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    if constexpr (requires { it.value(); })
        return it == map.end() ? nullptr : &it.value();
    else
        return it == map.end() ? nullptr : &it->second;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
    const auto* value = Lookup(map, key);
    return value ? *value : fallback;
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// A stable sort that stays well defined when `before` is no strict weak order, which `std::sort` does not.
template <class T, class Before>
void InsertionSort(std::vector<T>& items, Before before) {
    for (size_t next = 1; next < items.size(); ++next)
        for (size_t i = next; i > 0 && before(items[i], items[i - 1]); --i)
            std::swap(items[i], items[i - 1]);
}
