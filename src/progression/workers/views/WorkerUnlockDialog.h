#pragma once

#include "progression/workers/views/WorkerPanel.h"
#include "ui/dialogs/BaseDialog.h"

/// Announces a new worker. When the worker's investment is built, closing it shows the worker there.
class WorkerUnlockDialog : public BaseDialog {
public:
    void Populate(std::shared_ptr<const WorkerConfig> workerConfig);
    const std::shared_ptr<const WorkerConfig>& workerConfig() const { return m_workerConfig; }

    Ref<Label> workerUnlockTitleText;
    Ref<Label> workerUnlockUpdradeText;
    Ref<WorkerPanel> workerPanel;
    Ref<Image> cardBacking;

protected:
    void OnClosed() override;

private:
    std::shared_ptr<const WorkerConfig> m_workerConfig;
    bool m_leadsToUpgrade = false;
};

namespace DialogHelper {

WorkerUnlockDialog* DisplayWorkerUnlockDialog(std::shared_ptr<const WorkerConfig> workerConfig,
                                              bool hideCurrentDialog = false);

} // namespace DialogHelper
