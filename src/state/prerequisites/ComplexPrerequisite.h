#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Joins conditions with "and" or "or", to any depth.
class ComplexPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string operatorType;
    Prerequisites prereqs;

private:
    bool Force(bool pass) override;
};
