/*
 * Declares a condition on whether a named tutorial is finished, or still unfinished.
 */
#pragma once

#include "state/prerequisites/BasePrerequisite.h"

class TutorialFinishedPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string name;
    /* With false, the condition holds while the tutorial is not finished. */
    bool finished = true;

private:
    bool Force(bool pass) override;
};
