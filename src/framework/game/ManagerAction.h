#pragma once

#include <string>
#include <vector>

#include "framework/managers/ManagerRegistry.h"

/// One step of a start-up or restart: a lifecycle routine of a manager, both by name.
struct ManagerAction {
    std::string managerType;
    ManagerMethodName methodName = ManagerMethodName::None;
    /// For the routines that take one.
    bool argument = false;
    /// Reports the loading time when the routine has ended.
    bool trackStat = false;
};

/// The fixed orders in which the managers are started and reset.
namespace ManagerActions {

using List = std::vector<ManagerAction>;

/// What the loading panel itself needs.
List BeforeLoadingPanel();
List BeforeSession();
List MainStartUp();
List SoftRestart(bool resetSession);
List AfterModeSwitch();

} // namespace ManagerActions
