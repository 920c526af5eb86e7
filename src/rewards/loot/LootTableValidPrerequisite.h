#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Asks whether a loot table has anything left to give.
class LootTableValidPrerequisite : public BasePrerequisite {
public:
    bool Check() const override;

    std::string name;
    bool valid = true;
};
