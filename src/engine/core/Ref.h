#pragma once

#include <cstddef>
#include <typeinfo>

#include "engine/core/Tracked.h"

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

/// A pointer to a tracked object (or to an interface of one) that reads as null once the object is destroyed.
/// Going through a null one throws, which the engine logs as an error. Keep these in fields and across a routine's
/// waits; a plain pointer or reference is good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            if (target)
                m_life = target->lifeId();
        } else if (const auto* tracked = dynamic_cast<const Tracked*>(target)) {
            m_life = tracked->lifeId();
        }
    }
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return m_life.alive() ? m_target : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_life.alive())
            ThrowNullRef(typeid(T*));
        return m_target;
    }

private:
    T* m_target = nullptr;
    LifeId m_life;
};
