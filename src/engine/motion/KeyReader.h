#pragma once

#include "engine/motion/Ease.h"
#include "engine/reflect/Codec.h"

/// Reads `[[time, value, ease], ...]`, where the ease may be left out. Anything else is one value that holds for good.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& json, ReadValue readValue) {
    if (!json.isArray() || (!json.items().empty() && !json.items().front().isArray()))
        return {Key{0, readValue(json)}};

    std::vector<Key> keys;
    for (const Json& item : json.items()) {
        const Json::Array& parts = item.items();
        if (parts.size() < 2 || parts.size() > 3)
            throw JsonError("a key is [time, value] or [time, value, ease]");
        const float time = FromJson<float>(parts[0]);
        if (!keys.empty() && time < keys.back().time)
            throw JsonError("the keys are not in the order of their times");
        keys.push_back({time, readValue(parts[1]), parts.size() == 3 ? FromJson<Ease>(parts[2]) : Ease::Linear});
    }
    return keys;
}
