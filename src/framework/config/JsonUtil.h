#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"

/// The one JSON convention of configuration and saves; `JsonReader` and `JsonWriter` state its rules.
namespace JsonUtil {

/// Follows the class name in every "$type" that is written. Reading takes names with and without it.
inline constexpr std::string_view ASSEMBLY_SUFFIX = ", Thornkeep";

/// Null for an empty text and, after an error in the log, for one that cannot be read; the error names `file` when
/// it is given. T may be a record, the base of a family, a list or a map.
template <class T>
std::shared_ptr<T> DeserializeObject(std::string_view text, std::string_view file = {}) {
    if (text.empty())
        return nullptr;
    try {
        const Json json = Json::Parse(text);
        if constexpr (std::is_polymorphic_v<T>)
            return FromJson<std::shared_ptr<T>>(json);
        else
            return json.isNull() ? nullptr : std::make_shared<T>(FromJson<T>(json));
    } catch (const JsonError& error) {
        Log::Error("Failed to deserialize {}! {}{}{}", ClassNameOf<T>(), file, file.empty() ? "" : ", ", error.what());
        return nullptr;
    }
}

/// A record is written with the members of its own class, and without a "$type" at the root.
template <class T>
Json ToDocument(const T& value) {
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        JsonWriter writer;
        writer.typeSuffix = ASSEMBLY_SUFFIX;
        return writer.WriteRecord(value.typeInfo(), dynamic_cast<const void*>(&value));
    } else {
        return ToJson(value, ASSEMBLY_SUFFIX);
    }
}

template <class T>
std::string SerializeObject(const T& value) {
    return ToDocument(value).Dump();
}

template <class T>
std::string SerializeObjectIndented(const T& value) {
    return ToDocument(value).Dump(true);
}

/// Qualifies each bare class name in a "$type".
std::string InjectAssemblySuffixes(std::string_view text);
std::string StripAssemblySuffixes(std::string_view text);
/// Puts each object that holds no list or object on one line.
std::string PackObjects(std::string_view text);
/// The form of configuration files: tabs, bare class names, and innermost objects on one line.
std::string PackDocument(const Json& document);

template <class T>
std::string SerializeAndPackObject(const T& value) {
    return PackDocument(ToDocument(value));
}

} // namespace JsonUtil
