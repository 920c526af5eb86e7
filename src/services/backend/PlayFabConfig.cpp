#include "services/backend/PlayFabConfig.h"

#include "engine/core/Collections.h"
#include "engine/reflect/Describe.h"

DESCRIBE(PlayFabConfig, void, maxAttempts, retryAttemptWaitPeriods, retryableErrorCodes);

float PlayFabConfig::GetRetryAttemptWaitPeriod(int attempt) const {
    const int count = static_cast<int>(retryAttemptWaitPeriods.size());
    return count == 0 ? 0 : retryAttemptWaitPeriods[std::clamp(attempt - 2, 0, count - 1)];
}

bool PlayFabConfig::IsErrorRetryable(const BackendError& error) const {
    return Contains(retryableErrorCodes, EnumName(error.code));
}
