/*
 * Leads the player from the prestige button in the top bar to the confirmation dialog, and
 * finishes on the prestige event. The dialog's opening is the turning point: the stored reference
 * releases the later messages, moves the hand into the dialog and raises the canvas sorting to the
 * dialog's.
 */
#include "tutorials/first_time/steps/FTUETutorialPrestigeStep.h"

#include "engine/scene/ViewBinding.h"
#include "gameboard/hud/GameboardTopPanel.h"
#include "progression/prestige/PrestigeManager.h"
#include "progression/prestige/views/PrestigeConfirmDialog.h"
#include "tutorials/BoardViews.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialPrestigeStepConfig, FTUETutorialStepConfig, narratorStepsPrePrestigeConfirm,
         onOpenConfirmDialogTrackingStep, prestigeLevel);
// The steps after it are counted on from it.
DESCRIBE_RANGE(FTUETutorialPrestigeStepConfig, narratorStepsPrePrestigeConfirm, -MAX_NARRATOR_STEPS,
               MAX_NARRATOR_STEPS);
DESCRIBE(FTUETutorialPrestigeStep, FTUETutorialStep);

bool FTUETutorialPrestigeStepConfig::HasHappened() const {
    // With prestigeLevel at 1, a total of 1 has not happened yet and a total of 2 has.
    return prestigeLevel > 0 && PrestigeManager::instance().GetTotalPrestigeLevel() > prestigeLevel;
}

void FTUETutorialPrestigeStep::OnCreate() {
    Listen(PrestigeManager::onPrestigeEvent, [this] { OnFinished(true); });
    Listen(PrestigeManager::onDisplayPrestigeConfirmDialogEvent,
           &FTUETutorialPrestigeStep::OnDisplayPrestigeConfirmDialog);
}

void FTUETutorialPrestigeStep::OnDisplayPrestigeConfirmDialog(PrestigeConfirmDialog& dialog) {
    // Stored before the messages are requested, as CanShowNarratorStep tests it.
    m_confirmDialog = &dialog;
    dialog.tweenDisabled = true;
    DisplayNarratorDialog();
    Track(prestigeConfig().onOpenConfirmDialogTrackingStep);
}

bool FTUETutorialPrestigeStep::CanShowNarratorStep(int step) const {
    return step <= prestigeConfig().narratorStepsPrePrestigeConfirm || m_confirmDialog;
}

void FTUETutorialPrestigeStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
    // The messages of the dialog go round until the prestige comes: with 2 before the dialog and 5
    // in all, a count of 5 returns to 2 and message 3 is next. Running out of messages never ends
    // this step.
    if (m_narratorStepsCompleted >= m_config->narratorSteps)
        m_narratorStepsCompleted = prestigeConfig().narratorStepsPrePrestigeConfirm;
}

Node* FTUETutorialPrestigeStep::GetNavPointerTarget() const {
    if (PrestigeManager::instance().resetting())
        return nullptr;
    // Another dialog in front of the confirmation takes the hand away.
    if (m_confirmDialog)
        return BoardViews::GetDialogInFront() == m_confirmDialog ? m_confirmDialog->tutorialPointerTarget.get()
                                                                 : nullptr;
    const GameboardTopPanel* bar = BoardViews::GetTopBar();
    return bar ? bar->prestigeTutorialPointerTarget.get() : nullptr;
}

std::string FTUETutorialPrestigeStep::GetCanvasSortingString() const {
    return m_confirmDialog ? ViewManager::DIALOG_CANVAS_SORTING : ViewManager::SCREEN_CANVAS_SORTING;
}
