/*
 * Splits the display of a worker needed for automation into a panel, which judges the worker's
 * level, and a cell around it, which adds the card progress. The cell supplies the required level,
 * and the panel works out its state afresh on each Refresh.
 */
#pragma once

#include "progression/workers/WorkerConfig.h"
#include "ui/cells/BaseCellLayout.h"

class BaseProgressBarBehaviour;
class ProgressBarBehaviour;
class WorkerLocator;

/// A worker's level beside the one that an automation needs.
class AutomationWorkerPanel : public BaseBehaviour {
public:
    // A worker at level 0 is locked only while it has no cards either; with cards it counts as
    // WorkerLevelTooLow.
    enum class State { WorkerLocked, WorkerLevelTooLow, WorkerRequirementsMet };

    void Populate(std::shared_ptr<const WorkerConfig> workerConfig, int requiredLevel);
    void Refresh();
    void OnRequirementClick();
    State state() const { return m_state; }

    Ref<Label> workerName;
    Ref<WorkerLocator> workerLocator;
    Ref<Label> requirementInfoText;
    Ref<Button> requirementInfoButton;
    Ref<Label> requirementButtonText;
    Ref<Image> requirLevelIcon;
    Ref<Label> requieredLevelText;
    Ref<Label> currentLevelText;

private:
    void OnCreate() override;
    State FindState(int level) const;
    void ShowMet(int level);
    void ShowUnmet(int level);

    std::shared_ptr<const WorkerConfig> m_workerConfig;
    // Stands until the first Refresh that has a worker, so it says nothing about a panel not yet
    // populated.
    State m_state = State::WorkerLocked;
    // At 0 or below no level is asked for, and the state is WorkerRequirementsMet whatever the
    // worker's own level.
    int m_requiredLevel = 0;
};

/// That panel, with the worker's cards towards the next level.
class WorkerAutomationRequierementCell : public BaseCell<const WorkerConfig> {
public:
    void Populate(std::shared_ptr<const WorkerConfig> workerConfig) override;
    void Refresh() override;

    Ref<AutomationWorkerPanel> workerPanel;
    Ref<ProgressBarBehaviour> workerAutomationProgressBar;

private:
    void OnCreate() override;
    std::string ProgressbarLevelFormatter(const BaseProgressBarBehaviour& bar) const;
};

class WorkerAutomationRequierementCellLayout : public BaseCellLayout<WorkerAutomationRequierementCell> {};
