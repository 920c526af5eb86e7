/*
 * Takes a component through its life. `Create` runs `OnCreate` once; `RefreshLive` compares the
 * state with the last one and calls `OnEnable` or `OnDisable` when it differs, so whatever changes
 * that state must call it afterwards. Routines belong to the component and are stopped before
 * `OnDestroy`.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

DESCRIBE(Component, Object);

namespace {

// `action` is taken by value, so that it lives in the coroutine through the wait.
Routine CallLater(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshLive();
}

void Component::SetUpdating(bool updating) {
    m_updating = updating;
    if (m_live && updating)
        Scene::Current().Schedule(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_dying || !m_node->activeInHierarchy()) {
        Log::Warning("Cannot start a routine of {}; {} is not active.", className(), m_node->name());
        return {};
    }
    std::erase_if(m_routines, [](const RoutineHandle& known) { return !known.running(); });
    return Scene::Current().Run(std::move(routine), m_routines);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so nothing that a stopping routine does to it disturbs this loop.
    for (RoutineHandle& routine : std::exchange(m_routines, {}))
        routine.Stop();
}

RoutineHandle Component::CallAfter(double seconds, Action action) {
    return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::Destroy() {
    if (m_dying)
        return;
    // `OnDisable` runs first, then `OnDestroy`; refs expire only after both.
    m_dying = true;
    RefreshLive();
    NotifyDestroy();
    Expire();
    m_node->Release(*this);
}

void Component::DestroyAtEndOfFrame() {
    Scene::Current().m_doomedComponents.emplace_back(this);
}

void Component::Create() {
    if (m_created || m_dying)
        return;
    m_created = true;
    RunLogged([this] { OnCreate(); });
}

void Component::RefreshLive() {
    const bool liveWhenActive = m_created && m_enabled && !m_dying;
    // A walk kept for drawing holds the visuals of inactive nodes too: a node switched on or off does not change it.
    if (std::exchange(m_liveWhenActive, liveWhenActive) != liveWhenActive && AsVisual())
        Node::ShapeChanged();
    const bool live = liveWhenActive && m_node->activeInHierarchy();
    if (live == m_live)
        return;
    // Set before the handler, which may switch the component again and come back here.
    m_live = live;
    if (live)
        Scene::Current().Schedule(*this);
    RunLogged([&] { live ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroy() {
    m_dying = true;
    StopAllRoutines();
    // A component that was never created gets no `OnDestroy`.
    if (m_created && !std::exchange(m_destroyNotified, true))
        RunLogged([this] { OnDestroy(); });
}
