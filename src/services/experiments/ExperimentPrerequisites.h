#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Passes while the variant is the player's active one.
class ExperimentPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string experimentName;
    std::string variantName;

private:
    bool Force(bool pass) override;
};

/// Passes when the player's save holds a variant of the experiment.
class ExperimentParticipantPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string experimentName;

private:
    bool Force(bool pass) override;
};
