#pragma once

#include "progression/workers/WorkerConfig.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogHelper.h"

class BaseInvestmentLocator;

/// Celebrates a worker's level on the board: lifts the worker's investment above the dimming, scrolls to it and
/// plays the upgrade there. It closes by itself.
class WorkerUpgradeDialog : public BaseDialog {
public:
    void Populate(std::shared_ptr<const WorkerConfig> workerConfig);
    const std::shared_ptr<const WorkerConfig>& workerConfig() const { return m_workerConfig; }

    Ref<Node> pfxContainer;

private:
    static constexpr double EFFECT_SECONDS = 1.8;

    void OnDestroy() override;
    Routine ShowWorkerUpgradeInfo();
    void PlayEffect();

    std::shared_ptr<const WorkerConfig> m_workerConfig;
    Ref<BaseInvestmentLocator> m_locator;
    RoutineHandle m_sequence;
};
