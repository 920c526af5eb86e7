/*
 * Moves records between JSON and memory by walking member tables: reading looks up a field for
 * each JSON key, while writing visits the fields and leaves out blanks. Values pass through their
 * field's `ValueOps`, which receive the reader or writer and so can nest further records. An error
 * gains its place on the way out, one step for each `JsonReader::At` it crosses. Copying walks the
 * same tables with a `Remapper`.
 */
#include "engine/reflect/Serializer.h"

#include <fmt/core.h>

#include "engine/core/Collections.h"

namespace {

constexpr std::string_view TYPE_KEY = "$type";
constexpr std::string_view PLACE_MARK = "at ";

// Builds the place from the inside out. An error at index 2 of `sizes` first becomes "at [2]:
// ...", then "at sizes[2]: ..."; a step that is a key gets a dot, as in "at shop.sizes[2]: ...".
[[noreturn]] void ThrowAt(const std::string& step, std::string_view message) {
    if (!message.starts_with(PLACE_MARK))
        throw JsonError(fmt::format("{}{}: {}", PLACE_MARK, step, message));
    message.remove_prefix(PLACE_MARK.size());
    throw JsonError(fmt::format("{}{}{}{}", PLACE_MARK, step, message.starts_with('[') ? "" : ".", message));
}

// Descends into arrays and objects, and lets text, booleans and null pass. A number equal to
// either bound is accepted.
void CheckWithin(const Json& json, const Range& range) {
    if (json.isNumber()) {
        const double number = json.AsDouble();
        if (number < range.lowest)
            throw JsonError(fmt::format("{} is out of range: below {}", json.Dump(), range.lowest));
        if (number > range.highest)
            throw JsonError(fmt::format("{} is out of range: above {}", json.Dump(), range.highest));
    } else if (json.isArray()) {
        size_t index = 0;
        for (const Json& item : json.items())
            JsonReader::At(index++, [&] { CheckWithin(item, range); });
    } else if (json.isObject()) {
        for (const auto& [key, member] : json.members())
            JsonReader::At(key, [&] { CheckWithin(member, range); });
    }
}

/// Whether `json` is the number that the member at `value` holds before it is read: the mark of one that was never
/// set, such as the lowest double, which the game writes as it is.
bool IsUnsetMark(const Json& json, const ValueOps& ops, const void* value) {
    if (!json.isNumber())
        return false;
    // The member's type is unknown here, so its value is turned into JSON to be compared as a
    // number.
    JsonWriter writer;
    const Json initial = ops.write(value, writer);
    return initial.isNumber() && initial.AsDouble() == json.AsDouble();
}

} // namespace

void JsonReader::RethrowAt(std::string_view key, const JsonError& error) {
    ThrowAt(std::string(key), error.what());
}

void JsonReader::RethrowAt(size_t index, const JsonError& error) {
    ThrowAt(fmt::format("[{}]", index), error.what());
}

void JsonReader::ReadRecord(const Json& json, const TypeInfo& type, void* object) {
    for (const auto& [key, member] : json.members()) {
        const TypeInfo::Place place = type.FindField(object, key);
        if (place.field)
            At(key, [&] { ReadField(member, *place.field, place.value); });
        else if (rejectUnknown && key != TYPE_KEY)
            throw JsonError(fmt::format("{} has no field \"{}\"", type.name, key));
    }
}

void JsonReader::ReadField(const Json& json, const Field& field, void* value) {
    const ValueOps& ops = *field.ops;
    // This has to come before any read, because the check compares the JSON with the value that
    // the member still holds.
    if (field.range && !IsUnsetMark(json, ops, value))
        CheckWithin(json, *field.range);
    if (assignBlanks)
        return ops.read(json, value, *this);
    if (json.isNull())
        return;
    // Nothing would be lost, or a blank is meaningful here, so the value is read without a way
    // back.
    if (ops.isBlank(value) || ops.blankCounts(value))
        return ops.read(json, value, *this);

    // The member starts with a value that a blank one must not replace.
    JsonWriter writer;
    // Kept as JSON, so that it can be read back. A member that starts as 5 and gets 0 from the
    // file becomes 0, is found blank, and is set to 5 again.
    const Json initial = ops.write(value, writer);
    ops.read(json, value, *this);
    if (ops.isBlank(value))
        ops.read(initial, value, *this);
}

std::unique_ptr<Object> JsonReader::CreateNamedClass(const Json& json) {
    const Json::Members& members = json.members();
    if (members.empty() || members[0].first != TYPE_KEY)
        return nullptr;
    const std::string& qualified = members[0].second.AsString();
    // "Item,Game" gives "Item"; without a comma `find` returns `npos` and the whole text is kept.
    const std::string name = qualified.substr(0, qualified.find(','));
    const TypeInfo* type = TypeInfo::Find(name);
    // Components have no prototype, so "$type" cannot create them even though they have a table.
    if (!type || !type->create || !type->prototype)
        throw JsonError(fmt::format("\"$type\" names no known record: \"{}\"", name));
    return std::unique_ptr<Object>(type->create());
}

Json JsonWriter::WriteRecord(const TypeInfo& type, const void* object, bool nameClass) {
    // The type is part of the key because a record and its first member can share an address. The
    // null returned here makes the enclosing record drop the member.
    if (Contains(m_open, std::pair(&type, object)))
        return {};
    m_open.emplace_back(&type, object);

    Json json = Json::MakeObject();
    Json::Members& members = json.members();
    // Must be the first member, the only place where `CreateNamedClass` looks.
    if (nameClass)
        members.emplace_back(TYPE_KEY, type.name + std::string(typeSuffix));
    // Without a prototype the object is compared with itself, which leaves out every blank member.
    const void* initial = type.prototype ? type.prototype() : object;
    type.VisitFields(object, initial, [&](const Field& field, const void* value, const void* initialValue) {
        const ValueOps& ops = *field.ops;
        // A flag that starts as true and is now false is written, since leaving it out would bring
        // back true.
        if (ops.isBlank(value) && (ops.isBlank(initialValue) || !ops.blankCounts(initialValue)))
            return;
        if (Json member = ops.write(value, *this); !member.isNull())
            members.emplace_back(field.name, std::move(member));
    });

    // Only records still being written count as open, so two members may refer to the same object
    // and both write it.
    m_open.pop_back();
    return json;
}

void Remapper::CopyRecord(const TypeInfo& type, const void* from, void* to) const {
    type.VisitFields(from, to, [&](const Field& field, const void* original, void* copy) {
        field.ops->copy(original, copy, *this);
    });
}
