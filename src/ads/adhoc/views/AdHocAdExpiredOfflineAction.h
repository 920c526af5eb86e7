#pragma once

#include "production/idle/OfflineActions.h"

/// The end of a board offer while the player was away only cuts the period: it carries no bonus to put back or take
/// off.
class AdHocAdExpiredOfflineAction : public IOfflineAction {
public:
    void ApplyBonus() override {}
    void RemoveBonus() override {}
};
