/*
 * Runs a backend call as a routine that sends, waits for the answer and repeats while the error
 * may be retried and attempts remain. Answers arrive through the callbacks that Reply makes; these
 * go through Accept, which sets the members that the waiting Run reads.
 */
#include "services/backend/BackendRequest.h"

#include "engine/core/Collections.h"
#include "services/diagnostics/LogManager.h"

void LogBackendError(const BackendError& error, std::string_view apiName, int attempt,
                     const StringMap<std::string>& extraFields) {
    const int code = static_cast<int>(error.code);
    Log::Warning("PlayFabError Code:{} Name:{} Message:{} HttpCode:{} HttpStatus:{} Attempt:{}", code,
                 EnumName(error.code), error.message, error.httpCode, error.httpStatus, attempt);

    LogManager::Fields fields = {
        {"API", std::string(apiName)},       {"Attempt", std::to_string(attempt)},
        {"ErrorCode", std::to_string(code)}, {"ErrorName", EnumName(error.code)},
        {"ErrorMessage", error.message},     {"HttpCode", std::to_string(error.httpCode)},
        {"HttpStatus", error.httpStatus},
    };
    LogManager::AddFields(fields, extraFields);
    LogManager::instance().SendLog("PlayFabError", LogManager::CurrentStackTrace(), LogManager::LogType::Error, fields);
}

RoutineHandle BackendRequest::Start(Component& owner, PlayFabConfig retry, Attempts attempts) {
    if (pending()) {
        Log::Error("{}{}", m_alreadyPendingError, m_subject);
        return {};
    }
    m_subject = attempts.subject;
    m_outcomes = attempts.outcomes;
    return m_routine = owner.StartRoutine(Run(std::move(retry), std::move(attempts)));
}

Routine BackendRequest::Run(PlayFabConfig retry, Attempts attempts) {
    m_attempt = 0;
    // The body comes before the test, so even a maxAttempts of 0 sends once. With a maxAttempts of
    // 3 and retryable errors, attempts 1, 2 and 3 go out, with a wait before the second and the
    // third.
    do {
        m_error.reset();
        // Cleared before the send, because an answer may arrive while send is still running, and
        // clearing it later would leave the loop waiting.
        m_answered = false;
        if (++m_attempt > 1)
            co_await Seconds(retry.GetRetryAttemptWaitPeriod(m_attempt));
        attempts.send();
        co_await Until([&] { return m_answered || !attempts.awaitAnswer; });
    } while (m_error && m_attempt < retry.maxAttempts && retry.IsErrorRetryable(*m_error));

    if (attempts.onEnd)
        attempts.onEnd();
}

bool BackendRequest::Accept(int epoch, const BackendError* error) {
    if (epoch != m_epoch)
        return false;
    m_answered = true;
    if (error) {
        m_error = *error;
        if (!m_apiName.empty() && !Contains(m_outcomes, error->code))
            LogBackendError(*error, m_apiName, m_attempt);
    }
    return true;
}

void BackendRequest::Reset() {
    m_routine.Stop();
    // Stopping the routine does not call back an attempt already sent. Its callbacks hold the old
    // epoch, so Accept turns them away.
    ++m_epoch;
    m_attempt = 0;
    m_error.reset();
}
