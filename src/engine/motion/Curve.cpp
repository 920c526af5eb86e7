/*
 * Evaluates a keyed curve by easing between the two keys around a time, and converts curves from
 * and to JSON.
 */
#include "engine/motion/Curve.h"

#include "engine/motion/KeyReader.h"

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto [from, to, progress] = FindKeySpan(keys, time);
    return Lerp(from.value, to.value, progress);
}

void Codec<Curve>::Read(const Json& json, Curve& curve, JsonReader&) {
    curve.keys = ReadKeys<Curve::Key>(json, [](const Json& value) { return FromJson<float>(value); });
}

Json Codec<Curve>::Write(const Curve& curve, JsonWriter&) {
    Json keys = Json::MakeArray();
    // Writes the ease even when linear; a curve read from one number becomes a single key at time
    // 0.
    for (const Curve::Key& key : curve.keys)
        keys.Add(Json::MakeArray({key.time, key.value, EnumName(key.ease)}));
    return keys;
}
