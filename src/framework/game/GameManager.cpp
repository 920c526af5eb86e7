// Start-up, and the machinery that runs lists of manager actions.
#include "framework/game/GameManager.h"

#include "engine/core/Text.h"
#include "framework/config/EnvironmentManager.h"
#include "framework/game/ManagerAction.h"
#include "framework/time/TimeManager.h"

DESCRIBE_MANAGER(GameManager, gameBackground);

namespace {

/// These keep their own place in the scene.
constexpr std::string_view UNGATHERED_MANAGERS[] = {"AssetBundleManager", "GameManager", "InputManager", "LogManager",
                                                    "ViewManager"};

} // namespace

bool GameManager::IsReady() {
    return exists() && instance().m_initialized && !instance().m_restarting;
}

GameMode GameManager::CurrentMode() {
    return exists() ? instance().m_gameMode : GameMode::Default;
}

bool GameManager::quitting() {
    return Scene::Current().quitting();
}

void GameManager::OnCreate() {
    instance(); // from here on it exists
    Listen(SingletonBehaviours::instanceAddedEvent, &GameManager::OnSingletonBehaviourAdded);
    TimeManager::instance().Initialize();
    EnvironmentManager::instance().Initialize();
}

void GameManager::OnStart() {
    if (EnvironmentManager::instance().initialized())
        StartRoutine(Initialize());
}

void GameManager::OnSingletonBehaviourAdded(Component& singleton) {
    Node& added = singleton.node();
    const auto* manager = dynamic_cast<IManager*>(&singleton);
    if (&added == &node() || added.parent() == &node() || !manager || manager->GetDontDestroyOnLoad() ||
        Contains(UNGATHERED_MANAGERS, singleton.className()))
        return;

    const std::string name = AsciiLower(added.name());
    const auto& children = node().children();
    const auto follower = std::ranges::find_if(children, [&](Node* child) { return AsciiLower(child->name()) > name; });
    const auto index = static_cast<int>(follower - children.begin());
    added.SetParent(&node());
    added.SetSiblingIndex(index);
}

Routine GameManager::Initialize() {
    if (m_initializing || m_initialized) {
        Log::Warning("{} is already initializing or initialized.", className());
        co_return;
    }
    m_initializing = true;
    m_gameMode = GameMode::Default;

    co_await ExecuteManagerActions(ManagerActions::BeforeLoadingPanel());
    co_await ExecuteManagerAction({"ViewManager", ManagerMethodName::PreInitialize});
    if (gameBackground)
        gameBackground->SetActive(false);
    co_await ExecuteManagerActions(ManagerActions::BeforeSession());
    co_await ExecuteManagerActions(ManagerActions::MainStartUp());

    m_initializing = false;
    m_initialized = true;
}

Routine GameManager::ExecuteManagerActions(std::vector<ManagerAction> actions) {
    m_totalSteps += static_cast<int>(actions.size());
    for (const ManagerAction& action : actions) {
        co_await ExecuteManagerAction(action);
        ++m_currentStep;
    }
}

Routine GameManager::ExecuteManagerAction(ManagerAction action) {
    const auto* manager = ManagerRegistry::Find(action.managerType);
    const auto* routine = manager ? Lookup(manager->routines, action.methodName) : nullptr;
    if (routine)
        co_await manager->instance().StartRoutine((*routine)(action.argument));
}

Routine GameManager::PreRestart() {
    co_return;
}
Routine GameManager::SoftRestart(bool resetSession) {
    co_await ExecuteManagerActions(ManagerActions::SoftRestart(resetSession));
}
Routine GameManager::HardRestart(bool) {
    Scene::Current().Reload();
    co_return;
}
Routine GameManager::SwitchModeToUserEvent(std::string) {
    co_return;
}
Routine GameManager::SwitchModeToDefault() {
    co_return;
}
std::string GameManager::GetGameModeCommonProp() const {
    return "regular";
}
