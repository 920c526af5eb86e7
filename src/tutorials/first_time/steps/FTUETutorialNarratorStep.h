#pragma once

#include "tutorials/first_time/FTUETutorialStep.h"

class FTUETutorialNarratorStepConfig : public FTUETutorialStepConfig {
public:
    /// After the last message the step starts over, and so never ends.
    bool repeat = false;
};

/// Ends with its last message.
class FTUETutorialNarratorStep : public FTUETutorialStep {
public:
    void CompleteCurrentStep() override;
};
