/*
 * Ties one step of a first-time tutorial to the parent that runs it. Dismissed messages and
 * tracking go up to the parent, and the pointer targets come back from the steps that the parent
 * holds active. Without a parent, tracking is dropped and the step points at its own targets only.
 */
#include "tutorials/first_time/FTUETutorialStep.h"

#include "engine/scene/ViewBinding.h"
#include "tutorials/first_time/FTUETutorial.h"
#include "ui/core/ViewManager.h"

DESCRIBE(FTUETutorialStepConfig, TutorialConfig, concurrentTutorialNames, onFinishTrackingStep,
         narratorStepsCompleteTrackingStep, activateStepOnInitialization);
DESCRIBE(FTUETutorialStep, PointerGuidedNarratorTutorial);

Routine FTUETutorialStep::Initialize() {
    m_initialized = true;
    if (stepConfig().activateStepOnInitialization)
        OnStepActivate();
    co_await NextFrame();
}

void FTUETutorialStep::CompleteCurrentStep() {
    // The base goes first, so that the parent is handed the count as the base leaves it.
    NarratorTutorial::CompleteCurrentStep();
    if (m_parentTutorial)
        m_parentTutorial->OnNarratorStepComplete(*this, m_narratorStepsCompleted);
}

std::string FTUETutorialStep::GetCanvasSortingString() const {
    return ViewManager::GAMEBOARD_CANVAS_SORTING;
}

std::vector<Ref<Node>> FTUETutorialStep::GetPointedTargets() const {
    if (!m_parentTutorial)
        return PointerGuidedNarratorTutorial::GetPointedTargets();
    std::vector<Ref<Node>> targets;
    // The qualified call gets each step's own targets. The virtual one would come back here for
    // every active step and never end.
    for (const FTUETutorialStep* step : m_parentTutorial->activeSteps())
        std::ranges::move(step->PointerGuidedNarratorTutorial::GetPointedTargets(), std::back_inserter(targets));
    return targets;
}

void FTUETutorialStep::SetParentTutorial(FTUETutorial& parent) {
    m_parentTutorial = &parent;
}

void FTUETutorialStep::Track(const std::string& trackingStep) const {
    if (m_parentTutorial)
        m_parentTutorial->TrackTutorialStep(trackingStep);
}

void FTUETutorialStep::OnDestroy() {
    if (scrollNavPointer)
        scrollNavPointer->node().Destroy();
    PointerGuidedNarratorTutorial::OnDestroy();
}
