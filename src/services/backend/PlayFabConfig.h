#pragma once

#include "platform/backend/BackendError.h"

#include <vector>

/// When a failed backend request is tried again.
struct PlayFabConfig {
    /// The wait before an attempt, from the second on. Attempts beyond the list use its last entry.
    float GetRetryAttemptWaitPeriod(int attempt) const;
    bool IsErrorRetryable(const BackendError& error) const;

    /// The first attempt included.
    int maxAttempts = 0;
    std::vector<float> retryAttemptWaitPeriods;
    /// By name, so that the file may list codes that this build does not know.
    std::vector<std::string> retryableErrorCodes;
};
