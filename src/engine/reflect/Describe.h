#pragma once

#include "engine/reflect/Codec.h"
#include "engine/reflect/ForEach.h"
#include "engine/reflect/TypeInfo.h"

/// The member table of a class: its base (`void` for none, else the nearest one that has a table), then the public
/// fields that files hold, in the order in which they are written, and the methods that templates and animations
/// call. It stands in the class's source file, at file scope:
///
///     DESCRIBE(CounterReached, BasePrerequisite, name, value);
///
/// A field whose name in the files is a keyword takes a trailing underscore: `operator_`.
#define DESCRIBE(Class, Base, ...)                                                                                     \
    [[maybe_unused]] static const bool JOIN_TOKENS(described, __COUNTER__) =                                           \
        TypeBuilder<Class, Base>(#Class) FOR_EACH(DESCRIBE_MEMBER, Class, __VA_ARGS__).Register()
#define DESCRIBE_MEMBER(Class, member) .Add<&Class::member>(#member)

/// The numbers that a field of a described class may hold. Reading a file with one outside fails, and the error names
/// the member and the number. The number that the member starts with is read as well, since it marks one that was never
/// set, and the game writes it as it is. It stands after the class's `DESCRIBE`, in the same file:
///
///     DESCRIBE_RANGE(WorkerModel, level, 0, 1'000'000);
#define DESCRIBE_RANGE(Class, member, lowest, highest)                                                                 \
    [[maybe_unused]] static const bool JOIN_TOKENS(ranged, __COUNTER__) =                                              \
        TypeInfo::Limit(typeid(Class), #member, Range{lowest, highest})

class Component;

template <class T>
inline constexpr ValueOps VALUE_OPS{
    typeid(T),
    [](const Json& json, void* value, JsonReader& reader) { Codec<T>::Read(json, *static_cast<T*>(value), reader); },
    [](const void* value, JsonWriter& writer) { return Codec<T>::Write(*static_cast<const T*>(value), writer); },
    [](const void* from, void* to, const Remapper& remapper) {
        Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), remapper);
    },
    [](const void* value) { return Codec<T>::IsBlank(*static_cast<const T*>(value)); },
    [](const void* initial) { return Codec<T>::BlankCounts(*static_cast<const T*>(initial)); },
    std::is_copy_assignable_v<T> ? +[](const void* from, void* to) {
        if constexpr (std::is_copy_assignable_v<T>)
            *static_cast<T*>(to) = *static_cast<const T*>(from);
    } : nullptr,
};

template <class Class, class Base>
class TypeBuilder {
public:
    explicit TypeBuilder(const char* name) {
        m_info.name = name;
        m_info.type = &typeid(Class);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, Class>);
            m_info.baseType = &typeid(Base);
            m_info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<Class*>(object)); };
        }
        if constexpr (std::is_default_constructible_v<Class>) {
            if constexpr (std::is_convertible_v<Class*, Object*>)
                m_info.create = []() -> Object* { return new Class(); };
            if constexpr (!std::is_convertible_v<Class*, Component*>)
                m_info.prototype = []() -> const void* {
                    static const Class* const prototype = new Class();
                    return prototype;
                };
        }
    }

    template <auto Member>
    TypeBuilder& Add(std::string_view name) {
        if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
            m_info.methods.push_back({name, [](Object& object, const Json& argument) {
                                          Call(static_cast<Class&>(object), Member, argument);
                                      }});
        } else {
            using Value = std::remove_cvref_t<decltype(std::declval<Class&>().*Member)>;
            name.remove_suffix(name.ends_with('_') ? 1 : 0);
            m_info.fields.push_back({name, &VALUE_OPS<Value>,
                                     [](void* object) -> void* { return &(static_cast<Class*>(object)->*Member); }});
        }
        return *this;
    }

    bool Register() { return TypeInfo::Register(std::move(m_info)); }

private:
    template <class Owner>
    static void Call(Class& object, void (Owner::*method)(), const Json&) {
        (object.*method)();
    }
    template <class Owner>
    static void Call(Class& object, void (Owner::*method)() const, const Json&) {
        (object.*method)();
    }
    template <class Owner, class Parameter>
    static void Call(Class& object, void (Owner::*method)(Parameter), const Json& argument) {
        (object.*method)(FromJson<std::remove_cvref_t<Parameter>>(argument));
    }

    TypeInfo m_info;
};
