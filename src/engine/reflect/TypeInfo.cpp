/*
 * Keeps the member tables of described classes, found by name or by `type_info`, and climbs from a
 * class to its bases to find fields and methods. `Register` fills both indexes and has to run
 * before `Limit` for the same class. Links to base tables are resolved on first use, so a derived
 * class may be registered before its base.
 */
#include "engine/reflect/TypeInfo.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Text.h"
#include "engine/reflect/Describe.h"

namespace {

struct Registry {
    // Owns the tables. Map nodes never move, so pointers to them stay valid as more classes are
    // added.
    std::map<std::string, TypeInfo, std::less<>> byName;
    // The game is one executable, so the address of a type_info stands for its type.
    std::unordered_map<const std::type_info*, const TypeInfo*> byType;
    std::unordered_map<const std::type_info*, std::string> otherNames;
};

// Created on the first call, so static initialisers can register classes in any order, and never
// destroyed, so the tables outlive other static objects.
Registry& Types() {
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

DESCRIBE(Object, void);

bool TypeInfo::Register(TypeInfo info) {
    const std::string name = info.name;
    const auto [entry, added] = Types().byName.try_emplace(name, std::move(info));
    if (!added)
        throw std::logic_error("two classes are described as " + name);
    Types().byType[entry->second.type] = &entry->second;
    return true;
}

bool TypeInfo::Limit(const std::type_info& type, std::string_view fieldName, Range range) {
    // `Of` gives a const table, so its name leads back to the one that can be changed. Only fields
    // that the class itself declares are searched, not those of its bases.
    TypeInfo& info = Types().byName.at(Of(type).name);
    const auto field = std::ranges::find(info.fields, fieldName, &Field::name);
    if (field == info.fields.end())
        throw std::logic_error(fmt::format("{} declares no field \"{}\"", info.name, fieldName));
    field->range = range;
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto entry = Types().byName.find(name);
    return entry == Types().byName.end() ? nullptr : &entry->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    return ValueOr(Types().byType, &type);
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    const TypeInfo* info = Find(type);
    if (!info)
        throw std::logic_error(ReadableName(type) + " has no member table; DESCRIBE it");
    return *info;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : Types().byName)
        all.push_back(&info);
    return all;
}

const TypeInfo* TypeInfo::base() const {
    // Throws when the base class has no table.
    if (baseType && !m_base)
        m_base = &Of(*baseType);
    return m_base;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (base() && base()->DerivesFrom(other));
}

// The class's own fields come first and hide a base's field of the same name. `toBase` adjusts the
// address at each step up, since `locate` expects the class that declares the field.
TypeInfo::Place TypeInfo::FindField(void* object, std::string_view fieldName) const {
    for (const Field& field : fields)
        if (field.name == fieldName)
            return {&field, field.locate(object)};
    return base() ? base()->FindField(toBase(object), fieldName) : Place{};
}

const Method* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const Method& method : methods)
        if (method.name == methodName)
            return &method;
    return base() ? base()->FindMethod(methodName) : nullptr;
}

const TypeInfo& Object::typeInfo() const {
    return TypeInfo::Of(typeid(*this));
}

const std::string& ClassNameOf(const std::type_info& type) {
    if (const TypeInfo* info = TypeInfo::Find(type))
        return info->name;
    // A new entry starts empty, which marks a name still to be made. The returned reference
    // survives later insertions.
    std::string& name = Types().otherNames[&type];
    if (name.empty())
        name = ReadableName(type);
    return name;
}
