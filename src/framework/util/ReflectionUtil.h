#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

/// A record's described fields by their exact names, as JSON. A name that the record lacks warns.
namespace ReflectionUtil {

const std::type_info* GetFieldOrPropertyType(const Object& record, std::string_view name, bool suppressDebug = false);
std::optional<Json> GetFieldOrPropertyValue(const Object& record, std::string_view name, bool suppressDebug = false);
/// Throws `JsonError`, and leaves the field in some valid state, for a value of the wrong shape.
void SetFieldOrPropertyValue(Object& record, std::string_view name, const Json& value, bool suppressDebug = false);

} // namespace ReflectionUtil
