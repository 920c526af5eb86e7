/*
 * Compares a worker's level with the one that an automation asks for and shows the worker's cards
 * towards the next level. The cell looks up the required level and hands it to its panel together
 * with the worker; the panel derives a state from level and cards and words its labels to match.
 * Both listen for that worker's level-ups, and a refresh of the cell refreshes the panel too.
 */
#include "gameboard/automation/WorkerAutomationRequierementCell.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "gameboard/dialogs/WorkerInfoDialog.h"
#include "gameboard/workers/WorkerLocator.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "ui/progress/ProgressBarBehaviour.h"

DESCRIBE(AutomationWorkerPanel, BaseBehaviour, workerName, workerLocator, requirementInfoText, requirementInfoButton,
         requirementButtonText, requirLevelIcon, requieredLevelText, currentLevelText, OnRequirementClick);
DESCRIBE(WorkerAutomationRequierementCell, BaseBehaviour, workerPanel, workerAutomationProgressBar);
DESCRIBE(WorkerAutomationRequierementCellLayout, AnyCellLayout);

namespace {

constexpr float FIGURE_SCALE = 0.75f;
constexpr Color TOO_FEW_CARDS{1, 0.42f, 0.36f, 1};

} // namespace

void AutomationWorkerPanel::OnCreate() {
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& name, int) {
        // The event can arrive before Populate has set a worker, hence the null check ahead of the
        // name.
        if (m_workerConfig && m_workerConfig->name == name)
            Refresh();
    });
}

void AutomationWorkerPanel::Populate(std::shared_ptr<const WorkerConfig> workerConfig, int requiredLevel) {
    m_workerConfig = std::move(workerConfig);
    m_requiredLevel = requiredLevel;
    Refresh();
}

void AutomationWorkerPanel::Refresh() {
    if (!m_workerConfig)
        return;
    const int level = WorkerManager::instance().GetWorkerLevel(m_workerConfig->name);
    // Has to be stored before either Show method runs: ShowUnmet picks its texts by m_state, and a
    // later click on the requirement button is decided by it as well.
    m_state = FindState(level);
    const bool met = m_state == State::WorkerRequirementsMet;
    if (met)
        ShowMet(level);
    else
        ShowUnmet(level);
    if (workerLocator)
        workerLocator->Populate(m_workerConfig, FIGURE_SCALE, false, false, false);
    SetActive(requirLevelIcon, !met);
    SetActive(requirementInfoButton, !met);
}

// With level 3 required, a worker at level 0 without cards is WorkerLocked, one at level 0 with 2
// cards or at level 2 is WorkerLevelTooLow, and one at level 3 is WorkerRequirementsMet.
AutomationWorkerPanel::State AutomationWorkerPanel::FindState(int level) const {
    // A worker asked for at level 0 stands beside the building without holding its automation back.
    if (m_requiredLevel <= 0)
        return State::WorkerRequirementsMet;
    if (level == 0 && WorkerManager::instance().GetWorkerCards(m_workerConfig->name) == 0)
        return State::WorkerLocked;
    return level == 0 || level < m_requiredLevel ? State::WorkerLevelTooLow : State::WorkerRequirementsMet;
}

void AutomationWorkerPanel::ShowMet(int level) {
    SetText(workerName, m_workerConfig->LocalizeName());
    SetText(requirementInfoText, m_workerConfig->LocalizeName());
    SetText(requieredLevelText, std::to_string(m_requiredLevel));
    SetText(currentLevelText, std::to_string(level));
}

void AutomationWorkerPanel::ShowUnmet(int level) {
    const auto text = [this](const std::string& key, int shownLevel) {
        return LocalizationManager::instance().GetPrefixedText(
            "AutomationDialog_", key,
            {{"worker", m_workerConfig->LocalizeName()}, {"level", std::to_string(shownLevel)}});
    };
    // Refresh calls this for the two unmet states only, so whatever is not WorkerLocked is a level
    // too low.
    const std::string reason = m_state == State::WorkerLocked ? "WorkerLocked" : "WorkerLevelTooLow";
    SetText(workerName, text("WorkerName_NotReady", m_requiredLevel));
    SetText(requirementInfoText, text(reason + "_Info", m_requiredLevel));
    SetText(requirementButtonText, text(reason + "_Button", m_requiredLevel));
    SetText(requieredLevelText, text("WorkerLevelTooLow_Level", m_requiredLevel));
    SetText(currentLevelText, text("WorkerLevelTooLow_Level", level));
}

void AutomationWorkerPanel::OnRequirementClick() {
    if (m_state == State::WorkerLevelTooLow)
        DialogHelper::DisplayWorkerInfoDialog(m_workerConfig, true);
    else if (m_state == State::WorkerLocked)
        Log::Warning("Navigation to shop not implemented");
}

void WorkerAutomationRequierementCell::OnCreate() {
    Listen(WorkerManager::workerLevelUpEvent, [this](const std::string& name, int) {
        if (name == GetId())
            Refresh();
    });
}

void WorkerAutomationRequierementCell::Populate(std::shared_ptr<const WorkerConfig> workerConfig) {
    BaseCell::Populate(std::move(workerConfig));
    if (!data)
        return Log::Warning("Failed to populate worker automation cell; data is not set");
    // The argument has been moved from by now, so the worker is read from data.
    if (workerPanel)
        workerPanel->Populate(data, InvestmentManager::instance().GetWorkerLevelForAutomation(data->name));
    // Set ahead of Refresh, so that the formatter is in place when the bar receives its values.
    if (workerAutomationProgressBar)
        workerAutomationProgressBar->textFormatter =
            std::bind_front(&WorkerAutomationRequierementCell::ProgressbarLevelFormatter, this);
    Refresh();
}

void WorkerAutomationRequierementCell::Refresh() {
    if (workerPanel)
        workerPanel->Refresh();
    if (!data || !workerAutomationProgressBar)
        return;
    const WorkerManager& workers = WorkerManager::instance();
    const int level = workers.GetWorkerLevel(data->name);
    // At the level cap there is no next level whose card cost could be asked for, so the bar is
    // simply filled as 1 of 1. Below it, a worker at level 2 with 5 cards, where level 3 costs 10,
    // gives 5 of 10.
    const bool capped = level >= workers.GetLevelCap();
    workerAutomationProgressBar->SetMaxValue(capped ? 1 : workers.GetCardCost(level + 1));
    workerAutomationProgressBar->SetCurrentValue(capped ? 1 : workers.GetWorkerCards(data->name));
}

std::string WorkerAutomationRequierementCell::ProgressbarLevelFormatter(const BaseProgressBarBehaviour& bar) const {
    // Producing the text also recolours the label: white once the cards reach the cost,
    // TOO_FEW_CARDS before that.
    SetColor(bar.label, bar.currentValue() >= bar.maxValue() ? Color::White() : TOO_FEW_CARDS);
    return fmt::format("{}/{}", WorkerManager::instance().GetWorkerCards(GetId()), bar.maxValue());
}
