#pragma once

#include "ui/dialogs/BaseDialog.h"

class WorkerAutomationRequierementCellLayout;

/// The workers whom an investment's automation needs and, once they are ready, its price.
class AutomationDialog : public BaseDialog {
public:
    void Populate(std::string investmentName);
    void Refresh();
    void OnUnlockAutomationClick();

    Ref<Node> costContainer;
    Ref<Label> costInfoText;
    Ref<Label> unlockButtonText;
    Ref<Button> unlockButton;
    Ref<WorkerAutomationRequierementCellLayout> workerAutomationRequierementsCellLayout;

private:
    void OnCreate() override;

    std::string m_investmentName;
};
