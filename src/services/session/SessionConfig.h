#pragma once

#include "state/prerequisites/IPrerequisite.h"

class UserModel;

/// Periods are in real seconds; one that is not positive switches its job off.
struct SessionConfig {
    float autoSavePeriod = 0;
    float autoSavePeriodWeb = 0;
    float queueSavePeriod = 0;
    float pollTitleDataPeriod = 0;
    /// What opens the download of all content.
    Prerequisites fullDLCGatePrereqs;
    bool sendDLCGateLogs = false;
    /// The save a new player starts with.
    std::shared_ptr<UserModel> defaultUser;
};
