#pragma once

#include <string>
#include <typeinfo>

class TypeInfo;

/// The name of a class as its member table, or else the code, gives it.
const std::string& ClassNameOf(const std::type_info& type);

template <class T>
const std::string& ClassNameOf() {
    static const std::string& name = ClassNameOf(typeid(T));
    return name;
}

/// Root of every class that is created by name: components, and records that a "$type" can choose.
class Object {
public:
    virtual ~Object() = default;

    const std::string& className() const { return ClassNameOf(typeid(*this)); }
    /// The member table of the object's own class; throws when the class has none.
    const TypeInfo& typeInfo() const;

    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    template <class T>
    bool IsExactly() const {
        return typeid(*this) == typeid(T);
    }
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};
