#pragma once

#include "engine/scene/Component.h"
#include "platform/backend/IBackend.h"
#include "services/backend/PlayFabConfig.h"

/// Writes the warning and the remote log record of one failed attempt.
void LogBackendError(const BackendError& error, std::string_view apiName, int attempt,
                     const StringMap<std::string>& extraFields = {});

/// One kind of backend request: one at a time, tried again as the configuration says, and its last error.
class BackendRequest : public Tracked {
public:
    struct Attempts {
        /// Sends one attempt, whose reply comes from `Reply`.
        Action send;
        /// Runs after the last attempt, successful or not.
        Action onEnd;
        /// When false the request ends as soon as it is sent, and its answer takes effect whenever it comes.
        bool awaitAnswer = true;
        /// Named in the error that a duplicate gets.
        std::string subject;
        /// Answers that are an outcome of the request rather than a fault: they end it as errors do, unlogged.
        std::vector<BackendErrorCode> outcomes;
    };

    /// Failures are logged under `apiName`, unless that is empty.
    BackendRequest(const char* apiName, const char* alreadyPendingError)
        : m_apiName(apiName), m_alreadyPendingError(alreadyPendingError) {}

    bool pending() const { return m_routine.running(); }
    /// Set after a failed attempt, until the next one starts.
    const std::optional<BackendError>& error() const { return m_error; }

    /// A duplicate is refused with an error and a handle that has not ended; the pending request goes on.
    RoutineHandle Start(Component& owner, PlayFabConfig retry, Attempts attempts);
    /// Stops the request and forgets it. An answer that is still on its way is dropped.
    void Reset();

    template <class Result>
    BackendReply<Result> Reply(std::function<void(const Result&)> onSuccess = {},
                               std::function<void(const BackendError&)> onError = {}) {
        return {Guard([this, epoch = m_epoch, onSuccess](const Result& result) {
                    if (Accept(epoch, nullptr) && onSuccess)
                        onSuccess(result);
                }),
                Guard([this, epoch = m_epoch, onError](const BackendError& error) {
                    if (Accept(epoch, &error) && onError)
                        onError(error);
                })};
    }

private:
    Routine Run(PlayFabConfig retry, Attempts attempts);
    bool Accept(int epoch, const BackendError* error);

    std::string_view m_apiName;
    std::string_view m_alreadyPendingError;
    std::string m_subject;
    std::vector<BackendErrorCode> m_outcomes;
    RoutineHandle m_routine;
    int m_epoch = 0;
    int m_attempt = 0;
    bool m_answered = false;
    std::optional<BackendError> m_error;
};
