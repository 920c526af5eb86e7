#pragma once

#include "engine/scene/Scene.h"

namespace SingletonBehaviours {

/// Raised once for each singleton, when it is first found or created.
inline Event<Component&> instanceAddedEvent;

} // namespace SingletonBehaviours

/// A component of which the scene has one.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Finds the component in the scene, or creates it on a node named after its class.
    static T& instance() {
        if (T* known = m_instance)
            return *known;
        return FindOrCreate();
    }

    /// Never creates one, so it is safe while the scene is being taken down.
    static bool exists() { return m_instance != nullptr; }

private:
    static T& FindOrCreate() {
        T* singleton = Scene::Current().FindComponent<T>();
        std::unique_ptr<T> created = singleton ? nullptr : std::make_unique<T>();
        // Known before its OnCreate runs, which may well ask for the instance.
        m_instance = singleton = created ? created.get() : singleton;
        if (created)
            Node::Create(ClassNameOf<T>()).AddComponent(std::move(created));
        SingletonBehaviours::instanceAddedEvent(*singleton);
        return *singleton;
    }

    static inline Ref<T> m_instance;
};
