#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

/// A part of the engine that works once a frame, beside the components. It lasts through reloads.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    /// Before any component: input, and the answers of services.
    virtual void OnFrameBegin() {}
    /// After the updates and the routines: tweens and animators.
    virtual void OnAnimate() {}
    /// After the late updates.
    virtual void OnLayout() {}
};

/// The tree of nodes, and the frames that drive it. One exists at a time.
class Scene {
public:
    /// `services` must hold a `Clock`, a `Random` and, for templates, `Assets`.
    explicit Scene(Services services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Current();

    Services& services() { return m_services; }
    /// Stands for the screen: the parent of the top nodes, with its pivot at the bottom left. Resize it with the
    /// window.
    Node& root() { return *m_root; }

    /// The scene's one system of that class, made on first use.
    template <class T>
    T& System() {
        if (T* known = m_systemsByType.Find<T>())
            return *known;
        T& system = m_systemsByType.Provide<T>(std::make_shared<T>());
        m_systems.push_back(&system);
        return system;
    }

    /// The first component of that class on an active node.
    template <class T>
    T* FindComponent() {
        return m_root->GetComponentInChildren<T>();
    }

    /// Runs `build` now, and again after every reload.
    void Load(Action build);
    /// At the end of this frame, destroys every node that is not kept on reload and builds the scene anew.
    void Reload() { m_reloadWanted = true; }

    /// Runs one frame, as long as the clock says that it has been since the last.
    void Step();

    bool paused() const { return m_paused; }
    /// Calls `OnPause` or `OnResume`. Frames may go on during a pause, so that a save can finish.
    void SetPaused(bool paused);

    /// Asks whoever runs the frames to quit.
    void RequestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }
    /// Calls `OnQuit`. Go on stepping until `quitFinished`.
    void BeginQuit(double timeLimit = 10);
    bool quitting() const { return m_quitting; }
    /// The routines that `OnQuit` started have ended, or the time is up.
    bool quitFinished() const;

    /// Frames a second, for whoever runs the frames.
    int targetFrameRate = 60;
    /// While set, frames follow one another without a pause, and only those that are due are drawn.
    bool runBackToBack = false;
    /// While set with `runBackToBack`, frames are drawn only a quarter of a second apart: what is being built lies
    /// beneath a cover that shows nothing new, and a picture would lay out and decode it for nothing.
    bool picturesHeld = false;

    int routineCount() const;

    struct Times {
        double scaled = 0;
        double unscaled = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        uint64_t frame = 0;
    };
    const Times& times() const { return m_times; }
    void SetTimeScale(float scale) { m_times.scale = scale; }
    double realtime() const { return m_clock.Monotonic() - m_startTime; }

private:
    friend class Component;
    friend class Node;

    void Schedule(Component& component);
    RoutineHandle Run(Routine routine, std::vector<RoutineHandle>& ownersRoutines);
    void Bury(std::unique_ptr<Tracked> destroyed);
    void DestroyLater(Node& node, double seconds);

    void AdvanceTime();
    void RunStarts();
    void RunFixedUpdates();
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void RunRoutines(bool endOfFrame);
    void RunSystems(void (SceneSystem::*hook)());
    void DestroyWhatIsDue();
    void DestroyTopNodes(bool spareKept);
    void Broadcast(void (Component::*callback)());
    void FreeDestroyed();

    Services m_services;
    const Clock& m_clock;
    std::vector<SceneSystem*> m_systems;
    Services m_systemsByType;
    std::unique_ptr<Node> m_root;
    Action m_build;

    std::vector<Ref<Component>> m_unstarted;
    std::array<std::vector<Ref<Component>>, Component::PHASE_COUNT> m_phases;
    std::vector<std::shared_ptr<RoutineRun>> m_routines;
    std::vector<std::pair<Ref<Node>, double>> m_doomed;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Tracked>> m_graveyard;

    Times m_times;
    double m_startTime;
    double m_fixedTime = 0;
    bool m_reloadWanted = false;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_quitting = false;
    double m_quitDeadline = 0;
    std::vector<RoutineHandle> m_quitRoutines;
};

/// A service of the current scene: `Service<Clock>().UnixTime()`, `Service<Random>().Value()`.
template <class Interface>
Interface& Service() {
    return Scene::Current().services().Get<Interface>();
}
