#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

class Node;
class Visual;

/// A behaviour on a node. Its constructor does nothing but give the fields their defaults; the work starts in
/// `OnCreate`.
class Component : public Object, public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *m_node; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active with all its ancestors.
    bool activeAndEnabled() const { return m_live; }
    /// Created, enabled and not being destroyed: live whenever its node is active with all its ancestors. Drawing
    /// keeps the visuals of inactive branches by this, so a change of it is a change of the tree's shape.
    bool liveWhenActive() const { return m_liveWhenActive; }
    /// This component as one that has a say in drawing, or null. The node asks once, as the component is added.
    virtual Visual* AsVisual() { return nullptr; }

    /// Runs the routine up to its first wait. It stops when the node is deactivated or this component is destroyed,
    /// and is refused with a warning while the node is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` after so many scaled seconds, as a routine of this component.
    RoutineHandle CallAfter(double seconds, Action action);

    /// Takes this component off its node. Refs to it are null at once; its memory lasts to the end of the frame.
    void Destroy();
    void DestroyAtEndOfFrame();

protected:
    /// Once, inside the instantiation, when the template's fields are bound; on inactive nodes too, and on children
    /// before their parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Refs into the tree that is being destroyed are still good here.
    virtual void OnDestroy() {}

    // These reach every component on an active node, enabled or not.
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// The game goes on running frames until the routines started here have ended.
    virtual void OnQuit() {}

    // These reach every component of the node once it is created.
    virtual void OnSizeChanged() {}
    /// A child came, left, changed its place or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// This node or an ancestor got another parent.
    virtual void OnParentChanged() {}

    /// Lets a component that has nothing to do sleep through the per-frame calls.
    void SetUpdating(bool updating);

private:
    friend class Node;
    friend class Scene;
    friend class TreeBuilder;

    enum Phase : uint8_t { FixedUpdate, Update, LateUpdate, FrameEnd, PHASE_COUNT };

    // Private, so that no override can call them: reaching one tells the scene that the class does not need that call.
    virtual void OnFixedUpdate() { Skip(FixedUpdate); }
    virtual void OnUpdate() { Skip(Update); }
    virtual void OnLateUpdate() { Skip(LateUpdate); }
    virtual void OnEndOfFrame() { Skip(FrameEnd); }

    void Skip(Phase phase) { m_skipped[phase] = true; }
    bool Wants(Phase phase) const { return m_live && m_updating && !m_skipped[phase]; }
    void Create();
    void RefreshLive();
    void NotifyDestroy();

    // What drawing reads of each visual in each frame comes first.
    bool m_live = false;
    bool m_liveWhenActive = false;
    bool m_enabled = true;
    bool m_updating = true;
    bool m_created = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_destroyNotified = false;
    bool m_skipped[PHASE_COUNT] = {};
    bool m_listed[PHASE_COUNT] = {};
    Node* m_node = nullptr;
    std::vector<RoutineHandle> m_routines;
};

/// `dynamic_cast<T*>(component)`, for the searches of the tree, which try it on each component that they pass and
/// fail for most. Whether a class is a T never changes, so the answers are kept, by class, in a small table of the
/// last classes asked about; only a component that is a T is cast.
template <class T>
T* ComponentCast(Component* component) {
    struct Answer {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    constexpr int BITS = 7;
    static Answer answers[1 << BITS];
    const std::type_info* type = &typeid(*component);
    Answer& answer = answers[reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15u >> (64 - BITS)];
    if (answer.type != type)
        answer = {type, dynamic_cast<T*>(component) != nullptr};
    if (!answer.isT)
        return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}
