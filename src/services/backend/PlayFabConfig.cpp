#include "services/backend/PlayFabConfig.h"

#include "engine/core/Collections.h"
#include "engine/reflect/Describe.h"

DESCRIBE(PlayFabConfig, void, maxAttempts, retryAttemptWaitPeriods, retryableErrorCodes);
// A failing request, such as a save, is reported only once its attempts are over: they must end, and soon.
constexpr int MOST_ATTEMPTS = 100;
constexpr float LONGEST_RETRY_WAIT = 3600;
// Fewer than 2 attempts make one, and a wait of 0 or less goes out at once.
DESCRIBE_RANGE(PlayFabConfig, maxAttempts, INT_MIN, MOST_ATTEMPTS);
DESCRIBE_RANGE(PlayFabConfig, retryAttemptWaitPeriods, -FLT_MAX, LONGEST_RETRY_WAIT);

float PlayFabConfig::GetRetryAttemptWaitPeriod(int attempt) const {
    const int count = static_cast<int>(retryAttemptWaitPeriods.size());
    return count == 0 ? 0 : retryAttemptWaitPeriods[std::clamp(attempt - 2, 0, count - 1)];
}

bool PlayFabConfig::IsErrorRetryable(const BackendError& error) const {
    return Contains(retryableErrorCodes, EnumName(error.code));
}
