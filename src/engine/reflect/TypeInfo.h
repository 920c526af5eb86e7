#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/json/Json.h"
#include "engine/reflect/Object.h"

class JsonReader;
class JsonWriter;
class Remapper;

/// What can be done with a value of one type, given only its address.
struct ValueOps {
    const std::type_info& type;
    void (*read)(const Json& json, void* value, JsonReader& reader);
    Json (*write)(const void* value, JsonWriter& writer);
    void (*copy)(const void* from, void* to, const Remapper& remapper);
    /// Whether the value is 0, false, empty text or nothing.
    bool (*isBlank)(const void* value);
    /// Whether a member that starts with this value has to tell a blank value from an absent one.
    bool (*blankCounts)(const void* initial);
    /// A plain assignment, which shares what a `shared_ptr` points to; null for a type that cannot be assigned.
    void (*assign)(const void* from, void* to);
};

/// The numbers that a member may hold, both ends included.
struct Range {
    double lowest;
    double highest;
};

struct Field {
    std::string_view name;
    const ValueOps* ops;
    /// From the address of the class that declares the field.
    void* (*locate)(void* object);
    /// Bounds every number in the member's value, those inside its lists and maps too.
    std::optional<Range> range;
};

/// A method that templates and animations call by name. It takes nothing, or one value.
struct Method {
    std::string_view name;
    void (*call)(Object& object, const Json& argument);
};

/// The member table of one class; `DESCRIBE` fills it.
class TypeInfo {
public:
    /// Null for a class without a table.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Throws for a class without a table.
    static const TypeInfo& Of(const std::type_info& type);
    /// In the order of their names.
    static std::vector<const TypeInfo*> All();
    static bool Register(TypeInfo info);
    /// Gives a field of a described class its range; `DESCRIBE_RANGE` calls it.
    static bool Limit(const std::type_info& type, std::string_view fieldName, Range range);

    /// The table of the base class, or null for a root.
    const TypeInfo* base() const;
    bool DerivesFrom(const TypeInfo& other) const;

    /// A field of this class or of a base, with its address inside `object`, a whole object of this class.
    struct Place {
        const Field* field = nullptr;
        void* value = nullptr;
    };
    Place FindField(void* object, std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    /// Calls `visit(field, address in first, address in second)` for the fields of two objects of this class, those
    /// of the bases first.
    template <class Visitor>
    void VisitFields(const void* first, const void* second, const Visitor& visit) const {
        void* a = const_cast<void*>(first);
        void* b = const_cast<void*>(second);
        if (const TypeInfo* parent = base())
            parent->VisitFields(toBase(a), toBase(b), visit);
        for (const Field& field : fields)
            visit(field, field.locate(a), field.locate(b));
    }

    std::string name;
    const std::type_info* type = nullptr;
    const std::type_info* baseType = nullptr;
    void* (*toBase)(void* object) = nullptr;
    /// Null unless the class is a concrete `Object`.
    Object* (*create)() = nullptr;
    /// An object as the constructor leaves it. Null for components and abstract classes.
    const void* (*prototype)() = nullptr;
    std::vector<Field> fields;
    std::vector<Method> methods;

private:
    mutable const TypeInfo* m_base = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeInfo::Of(typeid(T));
    return info;
}
