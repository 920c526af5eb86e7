/*
 * Runs the frame loop and owns the tree of nodes beneath one root. Step advances the clock, then
 * takes systems, component phases and routines through a fixed order, and only after that destroys
 * what is due, reloads if asked to and frees memory. Callbacks may create, start or destroy things
 * while a list is being walked, so the loops go by index or over a copy, entries are erased after
 * the walk, and destroyed objects wait in m_graveyard until FreeDestroyed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/RoutineRun.h"

namespace {

constexpr double MAX_DELTA_TIME = 1.0 / 3;
constexpr Vec2 DEFAULT_SCREEN_SIZE{1080, 1920};
/// How many components ahead a phase asks the processor for the next one.
constexpr size_t PREFETCHED = 4;

Scene* current = nullptr;

} // namespace

Scene::Scene(Services services)
    : m_services(std::move(services)), m_clock(m_services.Get<Clock>()), m_root(new Node("")),
      m_startTime(m_clock.Monotonic()) {
    if (current)
        throw std::logic_error("there is a scene already");
    current = this;
    m_root->m_isSceneRoot = true;
    m_root->m_activeInHierarchy = true;
    // With no parent and its pivot at the bottom left corner, the root's own space is the world's.
    m_root->SetPivot({0, 0});
    m_root->SetSize(DEFAULT_SCREEN_SIZE);
}

Scene::~Scene() {
    m_quitting = true;
    // A handler may create new top nodes while the old ones go, hence the loop.
    while (m_root->childCount() > 0)
        DestroyTopNodes(false);
    m_routines.clear();
    FreeDestroyed();
    m_root.reset();
    m_systems.clear();
    {
        const Services systems = std::move(m_systemsByType);
    }
    {
        const Services services = std::move(m_services);
    }
    // Cleared last, so that Current still answers in the destructors run above.
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current)
        throw std::logic_error("there is no scene");
    return *current;
}

void Scene::Load(Action build) {
    m_build = std::move(build);
    RunLogged(m_build);
}

void Scene::Step() {
    AdvanceTime();
    RunSystems(&SceneSystem::OnFrameBegin);
    RunFixedUpdates();
    RunPhase(Component::Update, &Component::OnUpdate);
    RunRoutines(false);
    RunSystems(&SceneSystem::OnAnimate);
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate);
    RunSystems(&SceneSystem::OnLayout);
    RunPhase(Component::FrameEnd, &Component::OnEndOfFrame);
    RunRoutines(true);
    DestroyWhatIsDue();

    // A reload would end the routines that the quit is waiting for.
    if (std::exchange(m_reloadWanted, false) && !m_quitting) {
        DestroyTopNodes(true);
        if (m_build)
            RunLogged(m_build);
    }
    FreeDestroyed();
}

void Scene::AdvanceTime() {
    const double now = realtime();
    const double elapsed = now - m_times.unscaled;
    // After a stall of 2 s at scale 0.5, scaled time gains 1/6 s and unscaled time the full 2 s.
    const double scaled = std::min(elapsed, MAX_DELTA_TIME) * m_times.scale;
    m_times.unscaled = now;
    m_times.unscaledDelta = static_cast<float>(elapsed);
    m_times.scaled += scaled;
    m_times.delta = static_cast<float>(scaled);
    ++m_times.frame;
}

void Scene::Schedule(Component& component) {
    if (!component.m_started)
        m_unstarted.emplace_back(&component);
    // m_listed keeps a component from entering a phase's list twice; m_unstarted may hold one
    // twice, which RunStarts sorts out by m_started.
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase)
        if (component.Wants(Component::Phase(phase)) && !std::exchange(component.m_listed[phase], true))
            m_phases[phase].emplace_back(&component);
}

void Scene::RunStarts() {
    // Components that an OnStart adds to m_unstarted are started in this same pass.
    for (size_t i = 0; i < m_unstarted.size(); ++i)
        if (Component* component = m_unstarted[i]; component && component->m_live)
            if (!std::exchange(component->m_started, true))
                RunLogged([&] { component->OnStart(); });
    m_unstarted.clear();
}

void Scene::RunFixedUpdates() {
    // Were the step 0.02 s, with fixed time at 0.04 and scaled time at 0.09, this would run at
    // 0.06 and 0.08 and carry 0.01 s over to the next frame.
    while (m_fixedTime + Time::FIXED_DELTA_TIME <= m_times.scaled) {
        m_fixedTime += Time::FIXED_DELTA_TIME;
        RunPhase(Component::FixedUpdate, &Component::OnFixedUpdate);
    }
}

void Scene::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    RunStarts();
    auto& listed = m_phases[phase];
    bool anyIdle = false;
    // The count is taken beforehand, so components listed by a callback wait for the phase's next
    // run.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        // The components lie all over memory: asked for a few ahead, their waits overlap with the work of those before.
        if (i + PREFETCHED < count && listed[i + PREFETCHED])
            __builtin_prefetch(&listed[i + PREFETCHED]->m_live);
        Component* component = listed[i];
        if (!component || !component->Wants(phase))
            anyIdle = true;
        else if (component->m_started)
            RunLogged([&] { (component->*callback)(); });
    }
    if (anyIdle)
        std::erase_if(listed, [phase](Component* component) {
            // Asked afresh, as the answer may have changed since the walk; clearing the flag lets
            // Schedule list the component again.
            if (component)
                component->m_listed[phase] = component->Wants(phase);
            return !component || !component->m_listed[phase];
        });
}

RoutineHandle Scene::Run(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    m_routines.push_back(run);
    ownersRoutines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scene::RunRoutines(bool endOfFrame) {
    for (size_t i = 0, count = m_routines.size(); i < count; ++i)
        m_routines[i]->Poll(endOfFrame);
    std::erase_if(m_routines, [](const auto& run) { return run->state() != RoutineRun::State::Running; });
}

int Scene::routineCount() const {
    return static_cast<int>(std::count_if(m_routines.begin(), m_routines.end(),
                                          [](const auto& run) { return run->state() == RoutineRun::State::Running; }));
}

void Scene::RunSystems(void (SceneSystem::*hook)()) {
    for (size_t i = 0; i < m_systems.size(); ++i)
        RunLogged([&] { (m_systems[i]->*hook)(); });
}

void Scene::DestroyLater(Node& node, double seconds) {
    m_doomed.emplace_back(&node, m_times.scaled + seconds);
}

// Components doomed by the handlers run here wait for the end of the next frame, whereas nodes
// doomed without a delay still go in this pass.
void Scene::DestroyWhatIsDue() {
    for (Component* component : std::exchange(m_doomedComponents, {}))
        if (component)
            component->Destroy();
    for (size_t i = 0; i < m_doomed.size(); ++i)
        if (Node* node = m_doomed[i].first; node && m_doomed[i].second <= m_times.scaled)
            node->Destroy();
    std::erase_if(m_doomed, [](const auto& doomed) { return !doomed.first; });
}

// All go together, under one parent, so that each one's handlers still find the others.
void Scene::DestroyTopNodes(bool spareKept) {
    // Copied, since Detach changes the list, and taken before the new parent joins it.
    const std::vector<Node*> topNodes = m_root->children();
    Node& doomed = Node::Create("");
    // With the root's size and pivot, the new parent gives the moved nodes the same sizes and
    // anchor points.
    doomed.m_placement = m_root->m_placement;
    doomed.m_size = m_root->m_size;
    for (Node* node : topNodes)
        if (!spareKept || !node->m_keptOnReload) {
            node->Detach();
            node->Attach(doomed);
        }
    doomed.Destroy();
}

void Scene::Bury(std::unique_ptr<Tracked> destroyed) {
    m_graveyard.push_back(std::move(destroyed));
}

void Scene::FreeDestroyed() {
    // Destructors may bury more, so the list is swapped out before it is freed, until nothing is
    // left.
    while (!m_graveyard.empty())
        std::exchange(m_graveyard, {});
}

void Scene::Broadcast(void (Component::*callback)()) {
    for (Component* component : m_root->ComponentsBelow(Include::ActiveOnly))
        if (component->alive())
            RunLogged([&] { (component->*callback)(); });
}

void Scene::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) != paused)
        Broadcast(paused ? &Component::OnPause : &Component::OnResume);
}

void Scene::BeginQuit(double timeLimit) {
    if (std::exchange(m_quitting, true))
        return;
    m_quitDeadline = realtime() + timeLimit;
    // Routines are appended, so those that the OnQuit handlers start lie from this index on: with
    // 7 before and 9 after, the quit waits for indices 7 and 8.
    const size_t before = m_routines.size();
    Broadcast(&Component::OnQuit);
    for (size_t i = before; i < m_routines.size(); ++i)
        m_quitRoutines.emplace_back(m_routines[i]);
}

bool Scene::quitFinished() const {
    const auto running = [](const RoutineHandle& routine) { return routine.running(); };
    // A routine that was stopped or threw does not hold up the quit.
    return m_quitting &&
           (realtime() >= m_quitDeadline || std::none_of(m_quitRoutines.begin(), m_quitRoutines.end(), running));
}
