/*
 * Leads the player to automate one building, and finishes when the unlock event names that
 * building. The hand's target is worked out at each request from a flag, the top dialog and the
 * worker's readiness. A tap on the automation button raises the flag and the closing of a
 * building's dialog lowers it; the same flag picks the layer that the hand is drawn in.
 */
#include "tutorials/first_time/steps/FTUETutorialAutomateInvestmentStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/automation/AutomationFeatureButton.h"
#include "gameboard/automation/InvestmentAutomationButtonContainer.h"
#include "gameboard/dialogs/InvestmentInfoDialog.h"
#include "gameboard/dialogs/WorkerInfoDialog.h"
#include "gameboard/locators/BaseInvestmentLocator.h"
#include "gameboard/scenery/InvestmentScenery.h"
#include "production/investments/InvestmentManager.h"
#include "progression/workers/WorkerManager.h"
#include "tutorials/BoardViews.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialAutomateInvestmentStepConfig, FTUETutorialInvestmentStepConfig, workerName, closeDialogOnFinish,
         onOpenInvestmentInfoDialogTrackingStep, onWorkerLevelUpTrackingStep);
DESCRIBE(FTUETutorialAutomateInvestmentStep, FTUETutorialInvestmentStep);

namespace {

// Goes from the building's locator through its scenery to the button. A missing link on the way
// gives null, which the caller has to expect.
AutomationFeatureButton* FindAutomationButton(const std::string& investmentName) {
    const BaseInvestmentLocator* locator = BoardViews::GetLocator(investmentName);
    if (!locator || !locator->investmentScenery || !locator->investmentScenery->automationFeatureButtonContainer)
        return nullptr;
    return locator->investmentScenery->automationFeatureButtonContainer->automationButtonInstance;
}

} // namespace

void CloseInvestmentInfoDialog() {
    // The cast gives null both for no dialog and for one of another kind, so neither is touched.
    if (auto* dialog = dynamic_cast<InvestmentInfoDialog*>(ViewManager::instance().activeDialog()))
        dialog->Close();
}

void FTUETutorialAutomateInvestmentStep::OnCreate() {
    Listen(InvestmentManager::investmentAutomationUnlockedEvent,
           &FTUETutorialAutomateInvestmentStep::OnAutomationUnlocked);
    Listen(WorkerManager::workerLevelUpEvent, &FTUETutorialAutomateInvestmentStep::OnWorkerLevelUp);
    // The worker's dialog does not lower the flag when it closes, so the hand goes on to the
    // building's dialog beneath it.
    Listen(BaseDialog::OnDialogClosed, [this](BaseDialog& dialog) {
        if (dialog.As<InvestmentInfoDialog>())
            m_isShowingInvestmentInfoDialog = false;
    });
}

Routine FTUETutorialAutomateInvestmentStep::Initialize() {
    // Its event is past, and will not come again.
    if (InvestmentManager::instance().IsAutomationUnlocked(investmentName()))
        co_return OnFinished(true);

    // Looked up once. Without a button nothing raises the dialog flag, so the step has no target
    // for its hand, but the unlock event can still finish it.
    m_automationButton = FindAutomationButton(investmentName());
    if (m_automationButton)
        m_automationButton->SetOnClick(
            Guard([this](AutomationFeatureButton&) { m_isShowingInvestmentInfoDialog = true; }));
    co_await FTUETutorialInvestmentStep::Initialize();
}

bool FTUETutorialAutomateInvestmentStep::IsWorkerReady() const {
    return InvestmentManager::instance().AreWorkerAutomationRequirementMet(investmentName());
}

void FTUETutorialAutomateInvestmentStep::OnAutomationUnlocked(const std::string& automatedName) {
    if (automatedName != investmentName())
        return;
    if (automateConfig().closeDialogOnFinish)
        CloseInvestmentInfoDialog();
    OnFinished(true);
}

// A level-up that leaves the requirements unmet is not reported. If they are met at level 3,
// reaching level 2 stays silent, while level 3 is tracked, and so is level 4 if the step is still
// there.
void FTUETutorialAutomateInvestmentStep::OnWorkerLevelUp(const std::string& workerName, int) {
    if (workerName == automateConfig().workerName && IsWorkerReady())
        Track(automateConfig().onWorkerLevelUpTrackingStep);
}

Node* FTUETutorialAutomateInvestmentStep::GetNavPointerTarget() const {
    if (m_isShowingInvestmentInfoDialog)
        return GetTargetInDialog();
    return m_automationButton ? m_automationButton->tutorialPointerTarget.get() : nullptr;
}

// The building's dialog points to the worker until the worker is ready, then to the automation.
// The worker's dialog points to its level-up button only until then; after that it has no target,
// as the next tap belongs in the building's dialog.
Node* FTUETutorialAutomateInvestmentStep::GetTargetInDialog() const {
    const BaseDialog* top = ViewManager::instance().activeDialog();
    if (const auto* building = dynamic_cast<const InvestmentInfoDialog*>(top))
        return IsWorkerReady() ? building->automateTutorialPointerTarget : building->workerTutorialPointerTarget;
    const auto* worker = dynamic_cast<const WorkerInfoDialog*>(top);
    return worker && !IsWorkerReady() ? worker->levelUpButtonTutorialPointerTarget.get() : nullptr;
}

// Goes by the same flag as GetNavPointerTarget, so that the layer changes together with the
// target.
std::string FTUETutorialAutomateInvestmentStep::GetCanvasSortingString() const {
    return m_isShowingInvestmentInfoDialog ? ViewManager::DIALOG_CANVAS_SORTING : ViewManager::GAMEBOARD_CANVAS_SORTING;
}
