/*
 * Reads or writes one described field of an object by name, with its value passed as JSON. Find
 * does the lookup for all three functions and yields the field's description together with the
 * address of its value. A null field means that the name is unknown; the getters then return
 * nothing and the setter changes nothing.
 */
#include "framework/util/ReflectionUtil.h"

#include "framework/config/JsonUtil.h"

namespace {

TypeInfo::Place Find(const Object& record, std::string_view name, std::string_view verb, std::string_view what,
                     bool suppressDebug) {
    // The cast to void gives the start of the most derived object, wherever its Object base lies.
    // Constness is dropped for FindField, so the getters must not store through the result.
    const auto place = record.typeInfo().FindField(const_cast<void*>(dynamic_cast<const void*>(&record)), name);
    if (!place.field && !suppressDebug)
        Log::Warning("Cannot {} field or property {}; {} does not have a field or property named \"{}\".", verb, what,
                     record.className(), name);
    return place;
}

} // namespace

const std::type_info* ReflectionUtil::GetFieldOrPropertyType(const Object& record, std::string_view name,
                                                             bool suppressDebug) {
    const Field* field = Find(record, name, "get", "type", suppressDebug).field;
    // A std::type_info lives until the program ends, so the pointer may be kept.
    return field ? &field->ops->type : nullptr;
}

std::optional<Json> ReflectionUtil::GetFieldOrPropertyValue(const Object& record, std::string_view name,
                                                            bool suppressDebug) {
    const auto [field, value] = Find(record, name, "get", "value", suppressDebug);
    JsonWriter writer;
    writer.typeSuffix = JsonUtil::ASSEMBLY_SUFFIX;
    return field ? std::optional(field->ops->write(value, writer)) : std::nullopt;
}

void ReflectionUtil::SetFieldOrPropertyValue(Object& record, std::string_view name, const Json& json,
                                             bool suppressDebug) {
    JsonReader reader;
    if (const auto [field, value] = Find(record, name, "set", "value", suppressDebug); field)
        field->ops->read(json, value, reader);
}
