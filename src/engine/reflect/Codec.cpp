/*
 * Converts geometry, colour and time values to and from JSON. The types made of floats share one
 * reader and writer, driven by a table that pairs each key with a field. Short forms, such as one
 * number for all edges, are widened to the list form first and then take the same path. Times go
 * through their own text form. Input that does not fit ends in a `JsonError`.
 */
#include "engine/reflect/Codec.h"

#include <array>

namespace {

/// Names the numbers of a small value type, in the order of its list form.
template <class T, size_t N>
struct Numbers {
    // The order is part of the file format: [1, 2, 30, 40] read as a `Rect` sets x, y, width and
    // height.
    std::array<std::pair<const char*, float T::*>, N> parts;

    void Read(const Json& json, T& value, JsonReader& reader) const {
        // A list must have exactly N entries, while an object may leave some out. A missing key
        // keeps the number that `value` had: {"x": 5} read into (1, 2) gives (5, 2).
        if (json.isArray() ? json.items().size() != N : !json.isObject())
            throw JsonError(fmt::format("expected {} numbers, as an object or a list", N));
        for (size_t i = 0; i < N; ++i)
            if (const Json* number = json.isArray() ? &json.items()[i] : json.Find(parts[i].first))
                Codec<float>::Read(*number, value.*parts[i].second, reader);
    }

    Json Write(const T& value) const {
        Json json;
        for (const auto& [name, part] : parts)
            json.Set(name, value.*part);
        return json;
    }
};

constexpr Numbers<Vec2, 2> VEC2{{{{"x", &Vec2::x}, {"y", &Vec2::y}}}};
constexpr Numbers<Rect, 4> RECT{
    {{{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}}};
constexpr Numbers<Color, 4> COLOR{{{{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}}};
constexpr Numbers<Insets, 4> INSETS{
    {{{"left", &Insets::left}, {"top", &Insets::top}, {"right", &Insets::right}, {"bottom", &Insets::bottom}}}};

// "#ff8000" is read as 0xff8000 and gets an opaque alpha, 0xff8000ff, which gives red 1, green
// 128/255, blue 0 and alpha 1.
Color ParseColor(const std::string& text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so the accesses to the first two characters stay in range.
    // Parsing must reach the end, which refuses any character that is no hex digit; eight digits
    // just fill the 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        throw JsonError(fmt::format("\"{}\" is no colour", text));
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// `T::Parse` reports bad text by an empty result, which becomes an error that quotes the text and
// names the kind.
template <class T>
T ParseOrThrow(const Json& json, std::string_view kind) {
    if (const auto value = T::Parse(json.AsString()))
        return *value;
    throw JsonError(fmt::format("\"{}\" is no {}", json.AsString(), kind));
}

} // namespace

void Codec<Vec2>::Read(const Json& json, Vec2& value, JsonReader& reader) {
    // A single number stands for both parts: 2 is read as [2, 2].
    VEC2.Read(json.isNumber() ? Json::MakeArray({json, json}) : json, value, reader);
}
Json Codec<Vec2>::Write(const Vec2& value, JsonWriter&) {
    return VEC2.Write(value);
}

void Codec<Rect>::Read(const Json& json, Rect& value, JsonReader& reader) {
    RECT.Read(json, value, reader);
}
Json Codec<Rect>::Write(const Rect& value, JsonWriter&) {
    return RECT.Write(value);
}

void Codec<Insets>::Read(const Json& json, Insets& value, JsonReader& reader) {
    // A single number applies to all four edges.
    INSETS.Read(json.isNumber() ? Json::MakeArray({json, json, json, json}) : json, value, reader);
}
Json Codec<Insets>::Write(const Insets& value, JsonWriter&) {
    return INSETS.Write(value);
}

void Codec<Color>::Read(const Json& json, Color& value, JsonReader& reader) {
    if (json.isString())
        value = ParseColor(json.AsString());
    else
        COLOR.Read(json, value, reader);
}
// A colour is written as an object even if it was read from "#rrggbb".
Json Codec<Color>::Write(const Color& value, JsonWriter&) {
    return COLOR.Write(value);
}

void Codec<TimeSpan>::Read(const Json& json, TimeSpan& value, JsonReader&) {
    value = ParseOrThrow<TimeSpan>(json, "time span");
}
Json Codec<TimeSpan>::Write(const TimeSpan& value, JsonWriter&) {
    return value.ToString();
}

void Codec<DateTime>::Read(const Json& json, DateTime& value, JsonReader&) {
    value = ParseOrThrow<DateTime>(json, "date");
}
Json Codec<DateTime>::Write(const DateTime& value, JsonWriter&) {
    return value.ToString();
}
