/*
 * Fills three groups of buttons from constant tables, shows worker and prestige levels with some
 * build data, and turns clicks into calls on the game's managers. Worker, resource and user
 * changes go straight to those managers, while the time and prestige buttons just adjust a pending
 * value held in the dialog. OnClosed settles what is pending: a restart if one is flagged or the
 * prestige level differs, then the time jump, then the base class. Populate has to run first,
 * since it creates the buttons and picks the worker that the level buttons act on.
 */
#include "app/developer/DebugDialog.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "events/pass/EventPassManager.h"
#include "framework/game/GameManager.h"
#include "framework/platform/BuildManifest.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUtil.h"
#include "framework/util/StringUtil.h"
#include "meta/homebase/HomebaseManager.h"
#include "production/idle/IdleManager.h"
#include "production/investments/InvestmentManager.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/workers/WorkerManager.h"
#include "services/backend/PlayFabManager.h"
#include "services/session/SessionManager.h"
#include "state/resources/ResourceManager.h"
#include "state/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/core/ViewManager.h"
#include "ui/dialogs/DialogHelper.h"

DESCRIBE(DebugDialog, BaseDialog, resourceDebugButtonCellLayout, timeDebugButtonCellLayout, userDebugButtonCellLayout,
         characterDropdown, workerLevelText, prestigeLevelText, playfabIDText, buildInfoText, productionPerSecondText,
         OnWorkerDropdownValueChange, OnIncrementWorkerLevel, OnDecrementWorkerLevel, OnIncrementPrestigeLevel,
         OnDecrementPrestigeLevel, OnAutoamteUpToCurrentLevel);

DebugDialog* DialogHelper::DisplayDebugDialog(bool hideCurrentDialog) {
    return Display<DebugDialog>(hideCurrentDialog);
}

namespace {

// Seconds added by one click, negative to go back: a day is 24 * 3600 = 86400 and a week 7 * 86400
// = 604800.
constexpr std::pair<const char*, int> TIME_BUTTONS[] = {{"DebugAddTime_Hour", 3600},   {"DebugAddTime_Day", 86400},
                                                        {"DebugAddTime_Week", 604800}, {"DebugSubTime_Hour", -3600},
                                                        {"DebugSubTime_Day", -86400},  {"DebugSubTime_Week", -604800}};

constexpr std::pair<const char*, int> RESOURCE_BUTTONS[] = {
    {"Premium", 1000}, {"Points", 1000}, {"Workers", 1000}, {"CityCoin", 10000}, {"LeaderboardToken", 1}};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. An action that needs the dialog itself does not fit here.
constexpr std::pair<const char*, void (*)()> USER_BUTTONS[] = {
    {"DebugUser_Reset_Homebase", [] { HomebaseManager::instance().CleanHomebaseModel(); }},
    {"DebugUser_Reset_EventPass", [] { EventPassManager::instance().ClearEventPass(); }},
    {"DebugUser_Reset", [] { SessionManager::instance().ResetUser(); }},
    {"DebugUser_CahceData", [] { UserManager::instance().SetCachedUserData(); }},
    {"DebugUser_LoadCachedData", [] { UserManager::instance().LoadCachedUserData(); }},
    {"DebugUser_ClearCachedData", [] { UserManager::instance().ClearCachedUserData(); }},
    {"Debug_ThrowNonFatal", [] { ThrowNullRef(typeid(DebugDialog*)); }}};

/// The first tutorials, each with the prestige level from which it counts as done.
constexpr std::pair<const char*, int> TUTORIALS[] = {
    {"FTUETutorialIntroduction", 0}, {"FTUETutorialAutomation", 3}, {"FTUETutorialWorker", 4}};

int CurrentPrestigeLevel() {
    return PrestigeManager::instance().GetTotalPrestigeLevel();
}

// Does nothing without a layout, so a view may leave out a whole group of buttons.
void AddButton(DebugButtonCellLayout* layout, std::string name, Action callback) {
    if (layout)
        layout->AddCell(std::make_shared<DebugButtonCellData>(std::move(name), std::move(callback)));
}

/// The general format of a number, with the decimal mark of the player's language.
std::string GeneralNumber(double value) {
    // The G format writes up to 15 significant digits without grouping, so there is at most one
    // dot to replace. With a decimal comma 1234.5 becomes "1234,5"; from 1e15 on the exponent form
    // appears, as in "1E+15".
    return StringUtil::ReplaceAll(fmt::format("{:.15G}", value), ".",
                                  std::string(StringUtil::CurrentNumberCulture().decimalSeparator));
}

} // namespace

void DebugDialog::Populate() {
    PopulateButtons();
    SetText(prestigeLevelText, std::to_string(CurrentPrestigeLevel()), true);
    PopulateWorkers();
    PopulateInfo();
}

void DebugDialog::PopulateButtons() {
    // The callbacks outlive the loop, so they copy `seconds`. They also hold `this`, because the
    // running total belongs to the dialog.
    for (const auto& [name, seconds] : TIME_BUTTONS)
        AddButton(timeDebugButtonCellLayout, name, [this, seconds] { AddTime(seconds); });
    for (const auto& [resource, amount] : RESOURCE_BUTTONS)
        AddButton(resourceDebugButtonCellLayout, fmt::format("DebugAddResource_{}", resource),
                  [resource, amount] { AddResource(resource, amount); });
    for (const auto& [name, action] : USER_BUTTONS)
        AddButton(userDebugButtonCellLayout, name, action);
}

void DebugDialog::PopulateWorkers() {
    if (!characterDropdown)
        return;
    std::vector<std::string> names;
    for (const auto& [name, config] : WorkerManager::instance().workerConfigsByName())
        names.push_back(name);
    characterDropdown->SetOptions(names);
    // Shows the level of the initial selection at once. Without workers the current name stays
    // empty, and ModifyWorkerLevel then ignores the level buttons.
    if (!names.empty())
        OnWorkerDropdownValueChange();
}

void DebugDialog::PopulateInfo() {
    SetText(playfabIDText, PlayFabManager::instance().playFabId(), true);
    const auto production = IdleManager::instance().CalculateProductionPerSecond();
    // Without an entry for points the label keeps the text it had.
    if (const double* points = Lookup(production, "Points"))
        SetText(productionPerSecondText,
                LocalizationManager::instance().GetText("DebugDialog_ProductionPerSecond",
                                                        {{"amount", GeneralNumber(*points)}}),
                true);
    if (const std::string version = BuildManifest::GetInfoText(); !version.empty())
        SetText(buildInfoText, "v" + version, true);
}

// Sums the clicks into one jump, so an hour forward and an hour back leave 0 and no jump at all.
// The sum is made in 64 bits because it can pass the range of int: 3550 weeks are 2147040000
// seconds, and one more week would exceed 2147483647. The clamp then brings it back to an int.
void DebugDialog::AddTime(int seconds) {
    m_timeTravelSecondsOnClose = TimeUtil::ClampSeconds(int64_t{m_timeTravelSecondsOnClose} + seconds);
}

void DebugDialog::AddResource(const std::string& resourceName, int amount) {
    ResourceManager::instance().ModifyResourceAmount(resourceName, amount);
}

void DebugDialog::OnWorkerDropdownValueChange() {
    m_currentWorkerName = characterDropdown->selectedText();
    const int level = WorkerManager::instance().GetWorkerLevel(m_currentWorkerName);
    Log::Info("{}, {}", m_currentWorkerName, level);
    SetText(workerLevelText, std::to_string(level), true);
}

void DebugDialog::ModifyWorkerLevel(const std::string& workerName, int delta) {
    if (workerName.empty())
        return;
    WorkerManager& workers = WorkerManager::instance();
    const int oldLevel = workers.GetWorkerLevel(workerName);
    // Keeps the level between 0 and the maximum. At level 0 a step of -1 gives -1, which becomes 0
    // again; that equals the old level, so nothing is written and no restart is asked for.
    const int level = std::max(0, std::min(oldLevel + delta, workers.GetMaxLevel()));
    if (level == oldLevel)
        return;
    workers.SetWorkerLevel(workerName, level);
    SetText(workerLevelText, std::to_string(level), true);
    // Comes after the new level is stored, so that the requirements are checked against it.
    RevokeUnearnedAutomation(workerName);
}

// Takes automation away when the worker's level no longer supports it. A worker without an
// investment, an investment that is not automated, and one whose requirements still hold are left
// alone.
void DebugDialog::RevokeUnearnedAutomation(const std::string& workerName) {
    const InvestmentManager& investments = InvestmentManager::instance();
    const std::string name = WorkerManager::instance().GetAssignedInvestmentName(workerName);
    if (name.empty() || !investments.IsAutomationUnlocked(name) || investments.AreWorkerAutomationRequirementMet(name))
        return;
    if (InvestmentModel* investment = investments.GetInvestment(name)) {
        investment->automated = false;
        WorkerManager::instance().UnassignWorker(workerName);
    }
    m_requireSoftRestart = true;
}

// Keeps the target as an absolute level, starting from the real one at the first click. From level
// 7, two steps up and one down give 8, 9 and 8. The target stays between 1 and the maximum, and
// the game's own level does not change until OnClosed.
void DebugDialog::ModifyPrestigeDelta(int delta) {
    const int wanted = m_prestigeLevelOnClose.value_or(CurrentPrestigeLevel()) + delta;
    m_prestigeLevelOnClose = std::max(1, std::min(wanted, PrestigeManager::instance().GetMaxLevels()));
    SetText(prestigeLevelText, std::to_string(*m_prestigeLevelOnClose), true);
}

// Goes by the level in force, not by a target still pending in m_prestigeLevelOnClose.
void DebugDialog::OnAutoamteUpToCurrentLevel() {
    for (int level = 1; level <= CurrentPrestigeLevel(); ++level)
        PrestigeManager::instance().AutomatePrestigeLevel(level);
    m_requireSoftRestart = true;
}

void DebugDialog::OnClosed() {
    // The difference is taken against the level at closing time: a target of 9 at level 7 gives 2,
    // and a target stepped back to 7 gives 0, which needs no restart by itself.
    const int delta = m_prestigeLevelOnClose ? *m_prestigeLevelOnClose - CurrentPrestigeLevel() : 0;
    if (m_requireSoftRestart || (delta != 0 && PrestigeManager::instance().GetPrestigeModel()))
        Restart(delta);
    if (m_timeTravelSecondsOnClose != 0)
        TimeManager::instance().TimeTravel(m_timeTravelSecondsOnClose);
    BaseDialog::OnClosed();
}

void DebugDialog::Restart(int prestigeLevelDelta) {
    TutorialManager& tutorials = TutorialManager::instance();
    // Marks the tutorials that the resulting level has passed, and clears none when the level
    // falls. From level 2 with a delta of 1 the result is 3, so the entries for 0 and 3 are set
    // and the one for 4 is not. This must precede Prestige, or the delta could be counted twice.
    for (const auto& [name, doneFromLevel] : TUTORIALS)
        if (CurrentPrestigeLevel() + prestigeLevelDelta >= doneFromLevel && tutorials.GetTutorialConfig(name))
            tutorials.SetTutorialFlag(name, true);

    if (prestigeLevelDelta != 0) {
        PrestigeManager::instance().Prestige(prestigeLevelDelta, true);
    } else {
        // Without a prestige change the user is saved here, before the soft restart routine is
        // started.
        SessionManager::instance().SaveUserImmediately();
        GameManager& game = GameManager::instance();
        game.StartRoutine(game.SoftRestart(false));
    }
    ViewManager::instance().UnloadActiveScreen();
}
