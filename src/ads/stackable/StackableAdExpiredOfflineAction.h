#pragma once

#include "production/idle/OfflineActions.h"

/// The end of the stackable ad bonus while the player was away only cuts the period.
class StackableAdExpiredOfflineAction : public IOfflineAction {
public:
    void ApplyBonus() override {}
    void RemoveBonus() override {}
};
