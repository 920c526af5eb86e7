/*
 * Ends the step, or starts its messages again, once the last of them has been dismissed.
 */
#include "tutorials/first_time/steps/FTUETutorialNarratorStep.h"

#include "engine/scene/ViewBinding.h"

DESCRIBE(FTUETutorialNarratorStepConfig, FTUETutorialStepConfig, repeat);
DESCRIBE(FTUETutorialNarratorStep, FTUETutorialStep);

void FTUETutorialNarratorStep::CompleteCurrentStep() {
    FTUETutorialStep::CompleteCurrentStep();
    if (m_narratorStepsCompleted < m_config->narratorSteps)
        return;
    // With three messages, a count of 3 goes back to 0, making message 1 next.
    if (ConfigAs<FTUETutorialNarratorStepConfig>().repeat)
        m_narratorStepsCompleted = 0;
    else
        OnFinished(true);
}
