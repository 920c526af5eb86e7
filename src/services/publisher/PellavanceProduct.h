#pragma once

#include "engine/core/Collections.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A product of the publisher's web store, priced in its web currency. The keys of the store's records are the names
/// of the fields.
struct PellavanceProduct {
    std::string name;
    std::string game_title;
    std::string description;
    std::int32_t id = 0;
    std::int32_t game_id = 0;
    /// Matches the product's undelivered purchases.
    std::string identifier;
    std::string image_url;
    std::int32_t price = 0;
    std::vector<std::string> tags;

    /// Every field as text, numbers in decimals and the tags as the JSON text of their list.
    StringMap<std::string> ToDictionary() const;

    bool operator==(const PellavanceProduct&) const = default;
};

/// Reads a product from the store's record, a string-keyed map of values (`ToDictionary` goes the other way). A text
/// or list of the wrong kind stays empty; a number that is no 32-bit integer makes the record no product.
class PellavanceProductTypeConverter {
public:
    static bool CanConvertFrom(const Json& source) { return source.isObject(); }
    static std::optional<PellavanceProduct> ConvertFrom(const Json& source);
};
