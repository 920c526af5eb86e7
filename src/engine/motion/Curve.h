#pragma once

#include <algorithm>
#include <vector>

#include "engine/motion/Ease.h"

class Json;
class JsonReader;
class JsonWriter;
class Remapper;
template <class T>
struct Codec;

/// A value over time. In a file it is a list of keys, `[[0, 1], [0.5, 1.2, "OutQuad"]]`, or one number.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// In the order of their times.
    std::vector<Key> keys;

    /// The first and the last value hold beyond the ends. Without keys it is 0.
    float Evaluate(float time) const;
};

/// A moment between two keys of a list.
template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float progress;
};

/// `keys` is not empty.
template <class Key>
KeySpan<Key> FindKeySpan(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return {keys.front(), keys.front(), 0};
    if (next == keys.end())
        return {keys.back(), keys.back(), 0};
    const Key& last = *(next - 1);
    return {last, *next, Eased(next->ease, (time - last.time) / (next->time - last.time))};
}

template <>
struct Codec<Curve> {
    static void Read(const Json& json, Curve& curve, JsonReader&);
    static Json Write(const Curve& curve, JsonWriter&);
    static void Copy(const Curve& from, Curve& to, const Remapper&) { to = from; }
    static bool IsBlank(const Curve&) { return false; }
    static bool BlankCounts(const Curve&) { return true; }
};
