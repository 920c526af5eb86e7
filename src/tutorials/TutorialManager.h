#pragma once

#include <optional>

#include "engine/core/Collections.h"
#include "framework/managers/BaseManager.h"
#include "tutorials/TutorialName.h"

class BaseTutorial;
class FTUETutorial;
class TutorialConfig;
struct TutorialsConfig;

/// Starts the configured tutorials, and remembers each finished one in a flag of the save.
class TutorialManager : public BaseManager<TutorialManager> {
public:
    static constexpr const char* FLAG_PREFIX = "tutorial_";
    static constexpr const char* POINTER_BOTTOM_RIGHT_PREFAB_NAME = "TutorialPointerBottomRight";
    static constexpr const char* POINTER_TOP_LEFT_PREFAB_NAME = "TutorialPointerTopLeft";
    static constexpr const char* POINTER_TOP_DOWN_PREFAB_NAME = "TutorialPointerTopDown";

    /// The tutorial no longer counts as running, and is destroyed right after.
    static inline Event<BaseTutorial&> onFinishTutorialEvent;

    Routine PreInitialize();
    Routine Initialize();
    /// Destroys the running tutorials without finishing them.
    Routine Reset(bool initialize);

    /// Null in a game mode without tutorials.
    const std::shared_ptr<TutorialsConfig>& config() const { return m_config; }
    /// Also finds those of earlier game modes. Warns when there is none.
    std::shared_ptr<const TutorialConfig> GetTutorialConfig(const std::string& tutorialName) const;
    /// While this is false, nothing starts and every tutorial counts as finished.
    bool IsEnabled() const;

    bool GetTutorialFlag(const TutorialConfig& tutorialConfig) const;
    bool SetTutorialFlag(const TutorialConfig& tutorialConfig, bool value);
    /// False for a tutorial that is not configured.
    bool SetTutorialFlag(const std::string& tutorialName, bool value);
    void SetAllTutorialFlags(bool value);

    bool IsTutorialFinished(const std::string& tutorialName) const;
    /// Always true during a live event.
    bool IsIntroductionFTUEFinished() const;
    bool IsAutomationFTUEFinished() const { return IsTutorialFinished(TutorialName::FTUEAutomation); }
    bool IsWorkerFTUEFinished() const { return IsTutorialFinished(TutorialName::FTUEWorker); }
    bool IsFTUEFinished() const;

    BaseTutorial* GetActiveTutorial(const std::string& tutorialName) const;
    /// Null when the running tutorial of that name is no T.
    template <class T>
    T* GetActiveTutorial(const std::string& tutorialName) const {
        return dynamic_cast<T*>(GetActiveTutorial(tutorialName));
    }
    bool IsTutorialActive(const std::string& tutorialName) const { return GetActiveTutorial(tutorialName) != nullptr; }
    FTUETutorial* GetActiveFTUE() const;
    /// How many quests the board shows while a first-time tutorial runs; nothing while none does.
    std::optional<int> GetActiveFTUEQuestCellLimit() const;
    int GetInitializedTutorialCount() const;
    bool IsAnyTutorialInitialized() const { return GetInitializedTutorialCount() > 0; }
    int GetInescapableTutorialCount() const;
    bool IsAnyTutorialInescapable() const { return GetInescapableTutorialCount() > 0; }

    /// Null when it is running already or its conditions fail. It may have finished by the time this returns.
    BaseTutorial* TryTriggerTutorial(const std::string& tutorialName);
    /// Starts the first of the first-time tutorials that can start, and the tracked ones.
    BaseTutorial* TryTriggerFTUE();
    void TryTriggerTrackedTutorials();
    /// The names under which chains of steps are remembered, once for each step.
    std::vector<std::string> GetTrackedTutorialSteps() const;

    /// Both save at once, and set the flag only with `track`.
    void FinishTutorial(BaseTutorial& tutorial, bool track);
    void FinishTutorialConfig(const TutorialConfig& tutorialConfig, bool track);
    void SkipAllTutorials();
    void SkipFTUE();

private:
    void Register(const std::shared_ptr<TutorialConfig>& tutorialConfig);
    const std::vector<std::shared_ptr<const TutorialConfig>>& GetTutorialConfigs() const;
    std::vector<BaseTutorial*> GetActiveTutorials() const;
    void DestroyActiveTutorials();
    void FinishIfOvertaken(const std::string& tutorialName);

    std::shared_ptr<TutorialsConfig> m_config;
    StringMap<std::shared_ptr<const TutorialConfig>> m_tutorialConfigsByName;
    /// The loaded tutorials in load order.
    std::vector<std::shared_ptr<const TutorialConfig>> m_tutorialConfigs;
    StringMap<Ref<BaseTutorial>> m_activeTutorials;
    /// The room of the flag's key that a question is asked with, which the board asks in every frame.
    mutable std::string m_flagKey;
};
