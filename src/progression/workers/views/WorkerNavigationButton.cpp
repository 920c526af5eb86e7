/*
 * Switches a navigation button between its plain look and one that announces new workers.
 * TryHighlight asks WorkerManager whether there is news, and claims the highlight only then; both
 * looks go through Show, which keeps the stored type and the visible nodes in step.
 */
#include "progression/workers/views/WorkerNavigationButton.h"

#include "content/text/LocalizationManager.h"
#include "engine/scene/ViewBinding.h"
#include "engine/widgets/Label.h"
#include "progression/workers/WorkerManager.h"
#include "progression/workers/views/WorkerScreen.h"
#include "ui/core/ViewManager.h"

DESCRIBE(WorkerNavigationButton, BaseNavigationButton, newWorkerDisplay, buttonBackground, highlightedButtonBackground,
         newWorkerText);

void WorkerNavigationButton::Select() {
    BaseNavigationButton::Select();
    ViewManager::instance().LoadScreen<WorkerScreen>();
}

BaseNavigationButton::Highlight WorkerNavigationButton::TryHighlight() {
    // Without news the display is left untouched; returning to the plain look is the job of
    // ShowDefaultDisplay.
    if (!WorkerManager::instance().hasUnseenNewWorkerOnWorkerScreen())
        return Highlight::NotMine;
    ShowNewWorker();
    return Highlight::Mine;
}

void WorkerNavigationButton::ShowNewWorker() {
    Show(DisplayType::NewWorker);
    // A count of 0 keeps the previous text, so the label does not announce zero workers. Three
    // unseen workers pass "3" as `amount`.
    if (const size_t unseen = WorkerManager::instance().GetUnseenWorkers().size())
        SetText(newWorkerText, LocalizationManager::instance().GetText("WorkerButton_NewWorker_Label",
                                                                       {{"amount", std::to_string(unseen)}}));
}

void WorkerNavigationButton::Show(DisplayType displayType) {
    m_displayType = displayType;
    const bool highlighted = displayType == DisplayType::NewWorker;
    // The two backgrounds are exclusive: exactly one of them is asked to be active, and the new
    // worker display goes with the highlighted one.
    SetActive(newWorkerDisplay, highlighted, true);
    SetActive(highlightedButtonBackground, highlighted, true);
    SetActive(buttonBackground, !highlighted, true);
}
