/*
 * Loads the tutorials of the current game mode, starts those whose prerequisites hold, and records
 * finished ones as flags in the user's save. PreInitialize passes each configuration to Register,
 * which files it by name and adds the prerequisites that keep it to its mode and stop it once
 * finished. TryTriggerTutorial then creates the component, lists it as active and runs its
 * routine. FinishTutorial goes the other way: flag, save, removal from the active list, event,
 * destruction. The methods that skip tutorials destroy the running ones first and then set flags,
 * without raising the event.
 */
#include "tutorials/TutorialManager.h"

#include "framework/config/ConfigManager.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ManagerRegistry.h"
#include "services/session/SessionManager.h"
#include "state/prerequisites/BuildPrerequisites.h"
#include "state/prerequisites/PrerequisiteHelper.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialFinishedPrerequisite.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "tutorials/first_time/steps/FTUETutorialPrestigeStep.h"
#include "tutorials/narrated/TutorialStep.h"

DESCRIBE_MANAGER(TutorialManager);

using namespace TutorialName;

namespace {

std::unique_ptr<BaseTutorial> CreateTutorial(const std::string& typeName) {
    const TypeInfo* type = TypeInfo::Find(typeName);
    // The static_cast below is valid only for a type derived from BaseTutorial, so a configured
    // name of another class, or of one that cannot be created, gives null.
    if (!type || !type->create || !type->DerivesFrom(TypeOf<BaseTutorial>()))
        return nullptr;
    return std::unique_ptr<BaseTutorial>(static_cast<BaseTutorial*>(type->create()));
}

} // namespace

Routine TutorialManager::PreInitialize() {
    m_config = LoadConfigForMode<TutorialsConfig>("tutorials");
    // Only the list in load order is emptied. The map by name keeps its entries, so tutorials of
    // earlier modes can still be looked up.
    m_tutorialConfigs.clear();
    if (!m_config) {
        Log::Warning("No tutorial config found! GameMode: {}", EnumName(GameManager::CurrentMode()));
        co_return;
    }
    // Register dereferences each entry, so null ones must go first.
    std::erase(m_config->tutorials, nullptr);
    for (const auto& tutorial : m_config->tutorials)
        Register(tutorial);
    m_tutorialConfigs.assign(m_config->tutorials.begin(), m_config->tutorials.end());
    co_await NextFrame();
}

void TutorialManager::Register(const std::shared_ptr<TutorialConfig>& tutorial) {
    // try_emplace keeps the entry that is already there, so with a duplicate name the first one
    // registered is found by name.
    m_tutorialConfigsByName.try_emplace(tutorial->name, tutorial);

    // A configuration that brings its own game mode condition keeps it, and gameMode is then not
    // added.
    if (tutorial->gameMode != GameMode::None && AllOfType<GameModePrerequisite>(tutorial->prereqs).empty()) {
        const auto inMode = std::make_shared<GameModePrerequisite>();
        inMode->gameMode = tutorial->gameMode;
        tutorial->prereqs.push_back(inMode);
    }
    // The name is compared because a tutorial may also wait for others to finish. A condition on
    // the tutorial itself, whichever value it wants, stops the default one from being added.
    if (std::ranges::none_of(AllOfType<TutorialFinishedPrerequisite>(tutorial->prereqs),
                             [&](const auto& prereq) { return prereq->name == tutorial->name; })) {
        const auto unfinished = std::make_shared<TutorialFinishedPrerequisite>();
        unfinished->name = tutorial->name;
        unfinished->finished = false;
        tutorial->prereqs.push_back(unfinished);
    }
}

Routine TutorialManager::Initialize() {
    m_initialized = true;
    co_await NextFrame();
}

Routine TutorialManager::Reset(bool initialize) {
    DestroyActiveTutorials();
    co_await Reinitialize(initialize);
}

std::shared_ptr<const TutorialConfig> TutorialManager::GetTutorialConfig(const std::string& tutorialName) const {
    auto tutorial = ValueOr(m_tutorialConfigsByName, tutorialName);
    if (!tutorial)
        Log::Warning("Cannot get tutorial config; tutorial not found {}.", tutorialName);
    return tutorial;
}

const std::vector<std::shared_ptr<const TutorialConfig>>& TutorialManager::GetTutorialConfigs() const {
    return m_tutorialConfigs;
}

bool TutorialManager::IsEnabled() const {
    // Without a configuration there are no conditions to fail, so this is true and finished checks
    // go on to read the flags.
    return !m_config || PrerequisiteHelper::CheckPrerequisites(m_config->prereqs);
}

bool TutorialManager::GetTutorialFlag(const TutorialConfig& tutorial) const {
    // Asking changes nothing, so no one else can take the room of the key while it is in use.
    m_flagKey.assign(FLAG_PREFIX).append(tutorial.name);
    return UserManager::instance().GetFlag(m_flagKey, tutorial.saveGameMode);
}

bool TutorialManager::SetTutorialFlag(const TutorialConfig& tutorial, bool value) {
    return UserManager::instance().SetFlag(FLAG_PREFIX + tutorial.name, value, tutorial.saveGameMode);
}

bool TutorialManager::SetTutorialFlag(const std::string& tutorialName, bool value) {
    const auto tutorial = GetTutorialConfig(tutorialName);
    // False also when the user manager's SetFlag returns false, not only for an unknown name.
    return tutorial && SetTutorialFlag(*tutorial, value);
}

void TutorialManager::SetAllTutorialFlags(bool value) {
    // Covers the tutorials of the last load, not those that only the map by name still holds.
    for (const auto& tutorial : GetTutorialConfigs())
        SetTutorialFlag(*tutorial, value);
}

bool TutorialManager::IsTutorialFinished(const std::string& tutorialName) const {
    // This comes before any lookup, so while tutorials are disabled even an unknown name counts as
    // finished. While they are enabled, an unknown name in the default mode logs a warning and
    // counts as unfinished.
    if (!IsEnabled())
        return true;
    // A live event lists only its own tutorials; the main game's were finished in the main game's save.
    if (GameManager::CurrentMode() != GameMode::Default && !m_tutorialConfigsByName.contains(tutorialName))
        return UserManager::instance().GetFlag(FLAG_PREFIX + tutorialName, GameMode::Default);
    const auto tutorial = GetTutorialConfig(tutorialName);
    return tutorial && GetTutorialFlag(*tutorial);
}

bool TutorialManager::IsIntroductionFTUEFinished() const {
    return GameManager::CurrentMode() != GameMode::Default || IsTutorialFinished(FTUEIntroduction);
}

bool TutorialManager::IsFTUEFinished() const {
    // Outside the default mode the first test passes at once, so the answer rests on the
    // automation and worker tutorials.
    return IsIntroductionFTUEFinished() && IsAutomationFTUEFinished() && IsWorkerFTUEFinished();
}

BaseTutorial* TutorialManager::GetActiveTutorial(const std::string& tutorialName) const {
    return ValueOr(m_activeTutorials, tutorialName);
}

std::vector<BaseTutorial*> TutorialManager::GetActiveTutorials() const {
    std::vector<BaseTutorial*> running;
    // An entry can hold a null reference, and leaving those out here spares the callers the test.
    for (const auto& [name, tutorial] : m_activeTutorials)
        if (tutorial)
            running.push_back(tutorial);
    return running;
}

FTUETutorial* TutorialManager::GetActiveFTUE() const {
    for (BaseTutorial* tutorial : GetActiveTutorials())
        if (auto* firstTime = dynamic_cast<FTUETutorial*>(tutorial))
            return firstTime;
    return nullptr;
}

std::optional<int> TutorialManager::GetActiveFTUEQuestCellLimit() const {
    const FTUETutorial* tutorial = GetActiveFTUE();
    // The optional keeps a limit of 0 apart from no first-time tutorial running.
    return tutorial ? std::optional(tutorial->GetQuestCellLimit()) : std::nullopt;
}

int TutorialManager::GetInitializedTutorialCount() const {
    return static_cast<int>(std::ranges::count_if(GetActiveTutorials(), &BaseTutorial::initialized));
}

int TutorialManager::GetInescapableTutorialCount() const {
    // IsInescapable is virtual and by default equals initialized, so the two counts differ only
    // where a tutorial overrides it.
    return static_cast<int>(std::ranges::count_if(GetActiveTutorials(), &BaseTutorial::IsInescapable));
}

BaseTutorial* TutorialManager::TryTriggerTutorial(const std::string& tutorialName) {
    if (!IsEnabled())
        return nullptr;
    const auto config = ValueOr(m_tutorialConfigsByName, tutorialName);
    if (!config) {
        Log::Warning("Cannot trigger tutorial; missing tutorial config {}", tutorialName);
        return nullptr;
    }
    // The prerequisites include the unfinished condition that Register adds, so a tutorial whose
    // flag is set normally stops here.
    if (IsTutorialActive(tutorialName) || !PrerequisiteHelper::CheckPrerequisites(config->prereqs))
        return nullptr;
    std::unique_ptr<BaseTutorial> created = CreateTutorial(config->typeName);
    if (!created) {
        Log::Warning("Cannot trigger tutorial; invalid tutorial type {}", config->typeName);
        return nullptr;
    }

    // The node takes ownership below, so the plain pointer is taken before the move. The
    // configuration is set before the component is attached, and the entry is made before the
    // routine starts. A routine that finishes at once then finds its entry to erase; added
    // afterwards, the entry would list a finished tutorial as active.
    BaseTutorial* tutorial = created.get();
    tutorial->Populate(config);
    node().AddComponent(std::move(created));
    m_activeTutorials[config->name] = tutorial;
    tutorial->StartRoutine(tutorial->Initialize());
    return tutorial;
}

BaseTutorial* TutorialManager::TryTriggerFTUE() {
    if (!IsEnabled())
        return nullptr;
    // This runs before anything is triggered, so that an overtaken tutorial is not started again
    // and the next one can take its turn.
    for (const char* name : {FTUEIntroduction, FTUEAutomation, FTUEWorker})
        FinishIfOvertaken(name);

    BaseTutorial* started = nullptr;
    // The order is the priority, and after the first start the rest are skipped. The contains test
    // avoids a warning for names that were never configured.
    for (const char* name : {FTUEIntroduction, FTUEAutomation, FTUEWorker, FTUEEndOfContent, FTUEEndOfContentComplete,
                             FTUEMap, FTUEHomebase})
        if (!started && m_tutorialConfigsByName.contains(name))
            started = TryTriggerTutorial(name);
    // Tracked tutorials are tried whether or not a first-time one has started.
    TryTriggerTrackedTutorials();
    return started;
}

// A player who quits at the prestige's chest has the new level and has raised no event. One whose game dies between
// two saves has the last step's flag and not its parent's. Either tutorial would wait for ever.
void TutorialManager::FinishIfOvertaken(const std::string& tutorialName) {
    const auto parent =
        std::dynamic_pointer_cast<const FTUETutorialConfig>(ValueOr(m_tutorialConfigsByName, tutorialName));
    // Without steps there is no last one to judge by, and back() below needs a list that is not
    // empty. A finished or running parent is left alone.
    if (!parent || parent->stepTutorialNames.empty() || GetTutorialFlag(*parent) || IsTutorialActive(tutorialName))
        return;
    const auto lastStep = GetTutorialConfig(parent->stepTutorialNames.back());
    if (!lastStep)
        return;
    const auto* prestige = lastStep->As<FTUETutorialPrestigeStepConfig>();
    // For a prestige that has already happened the step's own flag may be missing, so it is set as
    // well. It goes first, so that the immediate save in FinishTutorialConfig holds both flags.
    if (GetTutorialFlag(*lastStep) || (prestige && prestige->HasHappened())) {
        SetTutorialFlag(*lastStep, true);
        FinishTutorialConfig(*parent, true);
    }
}

std::vector<std::string> TutorialManager::GetTrackedTutorialSteps() const {
    std::vector<std::string> names;
    for (const auto& tutorial : GetTutorialConfigs())
        if (const auto* step = tutorial->As<TutorialStepConfig>(); step && !step->tutorialTrackingName.empty())
            names.push_back(step->tutorialTrackingName);
    return names;
}

void TutorialManager::TryTriggerTrackedTutorials() {
    // A repeated name does no harm while its tutorial runs, because the next try finds it active
    // and returns null.
    for (const std::string& name : GetTrackedTutorialSteps())
        TryTriggerTutorial(name);
}

void TutorialManager::FinishTutorial(BaseTutorial& tutorial, bool track) {
    // A tutorial that is already destroyed is ignored, so finishing it twice neither saves nor
    // raises the event again.
    if (!tutorial.alive())
        return;
    FinishTutorialConfig(*tutorial.config(), track);
    // Listeners get the tutorial by reference, so it must be destroyed only after the event.
    onFinishTutorialEvent(tutorial);
    tutorial.Destroy();
}

void TutorialManager::FinishTutorialConfig(const TutorialConfig& tutorial, bool track) {
    // Without track the flag stays as it was, but the save and the removal from the active list
    // still happen.
    if (track)
        SetTutorialFlag(tutorial, true);
    SessionManager::instance().SaveUserImmediately();
    // Erasing does nothing for a tutorial that was not running, as when FinishIfOvertaken calls
    // this.
    m_activeTutorials.erase(tutorial.name);
}

// By component, for one whose configuration was finished from outside has left the registry.
void TutorialManager::DestroyActiveTutorials() {
    for (BaseTutorial* tutorial : node().GetComponents<BaseTutorial>())
        tutorial->Destroy();
    m_activeTutorials.clear();
}

void TutorialManager::SkipAllTutorials() {
    DestroyActiveTutorials();
    // The flags are set first and then written with a single save.
    SetAllTutorialFlags(true);
    SessionManager::instance().SaveUserImmediately();
}

void TutorialManager::SkipFTUE() {
    DestroyActiveTutorials();
    for (const auto& tutorial : GetTutorialConfigs())
        if (tutorial->As<FTUETutorialConfig>())
            SetTutorialFlag(*tutorial, true);
    SessionManager::instance().SaveUserImmediately();
}
