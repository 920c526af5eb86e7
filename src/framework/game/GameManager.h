#pragma once

#include <string>
#include <vector>

#include "framework/GameMode.h"
#include "framework/game/GameBackgroundPanel.h"
#include "framework/managers/BaseManager.h"

struct ManagerAction;

/// The root manager. It starts the others in a fixed order behind the loading panel, restarts them, and switches
/// between the main game and a live event. Start its routines on the game manager itself:
///
///     GameManager& game = GameManager::instance();
///     game.StartRoutine(game.SoftRestart());
class GameManager : public BaseManager<GameManager> {
public:
    /// Started and not restarting. Never creates the manager.
    static bool IsReady();
    /// The game mode; `Default` in a scene without a game manager. The same as `GameModeRecord::current().gameMode`.
    static GameMode CurrentMode();
    static bool quitting();

    GameMode gameMode() const { return CurrentMode(); }
    bool initializing() const { return m_initializing; }
    bool restarting() const { return m_restarting; }
    int currentStep() const { return m_currentStep; }
    int totalSteps() const { return m_totalSteps; }
    /// The game mode as analytics reports it.
    std::string GetGameModeCommonProp() const;

    Routine Initialize();
    Routine ExecuteManagerActions(std::vector<ManagerAction> actions);

    /// Takes the game out of the ready state and shows the loading panel.
    Routine PreRestart();
    /// Resets the gameplay managers in place. Does nothing while the session is stopped, unless it resets that too.
    Routine SoftRestart(bool resetSession = false);
    /// Reloads the first scene, after dropping the downloaded content when `updateDLC` is set.
    Routine HardRestart(bool updateDLC = false);

    Routine SwitchModeToUserEvent(std::string eventName);
    Routine SwitchModeToDefault();

    /// Shown until the loading panel is.
    Ref<GameBackgroundPanel> gameBackground;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Kept in the `GameModeRecord`, where the layers below read it.
    void SetGameMode(GameMode mode);
    void OnSingletonBehaviourAdded(Component& singleton);

    Routine ExecuteManagerAction(ManagerAction action);
    Routine ShowLoadingPanel(bool useDefaultBackground);
    void ScheduleRetentionNotifications();
    void TrackLoadingEnds(const std::string& loadingType, int milliseconds);

    bool RefuseSwitchWhileRestarting() const;
    Routine PreSwitchMode(bool useDefaultBackground);
    Routine PostSwitchMode();
    void CountFirstEventEntry();

    bool m_initializing = false;
    bool m_restarting = false;
    int m_currentStep = 0;
    int m_totalSteps = 0;
};
