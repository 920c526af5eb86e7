#pragma once

#include "state/prerequisites/BasePrerequisite.h"

/// Passes while whether the shop item `name` is active equals `active`; fails for an item the shop does not have.
/// Forcing forces the item's own conditions.
class ShopItemActivePrerequisite : public ForciblePrerequisite {
public:
    bool Check() const override;

    std::string name;
    bool active = true;

private:
    bool Force(bool pass) override;
};
