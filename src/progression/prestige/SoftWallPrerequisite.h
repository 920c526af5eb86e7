#pragma once

#include "state/prerequisites/BasePrerequisite.h"

class SoftWallPrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    bool value = true;

private:
    /// Moves the wall, but does not report that as forced.
    bool Force(bool pass) override;
};
