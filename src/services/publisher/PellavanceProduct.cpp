#include "services/publisher/PellavanceProduct.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace {

using Int32 = std::numeric_limits<std::int32_t>;

std::string ReadString(const Json& value) {
    return value.isString() ? value.AsString() : std::string();
}

/// As a number converts to a 32-bit integer: a fraction to the nearest, a half to the even one; a decimal text; a
/// flag as 1 or 0; nothing as 0. None when it is out of range or of another kind.
std::optional<std::int32_t> ReadInt32(const Json& value) {
    double number = 0;
    if (value.isNull())
        return 0;
    if (value.isBool())
        return value.AsBool() ? 1 : 0;
    if (value.isNumber()) {
        number = value.isInteger() ? static_cast<double>(value.AsInt64()) : std::nearbyint(value.AsDouble());
    } else if (value.isString()) {
        std::string_view text = value.AsString();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        if (text.starts_with('+'))
            text.remove_prefix(1);
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        number = static_cast<double>(parsed);
    } else {
        return std::nullopt;
    }
    if (!(number >= Int32::min() && number <= Int32::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

std::vector<std::string> ReadTags(const Json& value) {
    std::vector<std::string> tags;
    if (!value.isArray())
        return tags;
    for (const Json& tag : value.items()) {
        if (!tag.isString())
            return {};
        tags.push_back(tag.AsString());
    }
    return tags;
}

} // namespace

StringMap<std::string> PellavanceProduct::ToDictionary() const {
    Json tagList = Json::MakeArray();
    for (const std::string& tag : tags)
        tagList.Add(tag);
    return {{"identifier", identifier}, {"description", description},        {"name", name},
            {"game_title", game_title}, {"id", fmt::format("{}", id)},       {"game_id", fmt::format("{}", game_id)},
            {"image_url", image_url},   {"price", fmt::format("{}", price)}, {"tags", tagList.Dump()}};
}

std::optional<PellavanceProduct> PellavanceProductTypeConverter::ConvertFrom(const Json& source) {
    if (!CanConvertFrom(source))
        return std::nullopt;
    const std::optional<std::int32_t> id = ReadInt32(source["id"]);
    const std::optional<std::int32_t> gameId = ReadInt32(source["game_id"]);
    const std::optional<std::int32_t> price = ReadInt32(source["price"]);
    if (!id || !gameId || !price)
        return std::nullopt;
    return PellavanceProduct{
        .name = ReadString(source["name"]),
        .game_title = ReadString(source["game_title"]),
        .description = ReadString(source["description"]),
        .id = *id,
        .game_id = *gameId,
        .identifier = ReadString(source["identifier"]),
        .image_url = ReadString(source["image_url"]),
        .price = *price,
        .tags = ReadTags(source["tags"]),
    };
}
