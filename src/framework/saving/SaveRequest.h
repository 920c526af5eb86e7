#pragma once

#include <memory>

#include "engine/core/Event.h"

/// How a save that was asked for ended, for a caller that waits for it:
///
///     const SaveResult save = SessionManager::instance().SaveUserImmediately();
///     co_await Until([save] { return save.finished(); });
///     if (save.failed())
///         ...
class SaveResult {
public:
    enum class State { Pending, Saved, Failed, Refused };

    bool finished() const { return *m_state != State::Pending; }
    bool saved() const { return *m_state == State::Saved; }
    /// Refused too.
    bool failed() const { return *m_state == State::Failed || refused(); }
    /// The session could not save yet, and wrote nothing: what was to be saved is still there to save later.
    bool refused() const { return *m_state == State::Refused; }

private:
    friend class SaveRequest;
    explicit SaveResult(std::shared_ptr<const State> state) : m_state(std::move(state)) {}

    std::shared_ptr<const State> m_state;
};

/// The session's side of one request to save: its success action and its result. The result turns to saved just
/// before the action runs, and to failed as soon as the request is dropped without it, so that a save that is
/// refused, fails or is stopped with the session never leaves its caller waiting.
class SaveRequest {
public:
    SaveRequest() = default;
    explicit SaveRequest(Action successCallback) : m_successCallback(std::move(successCallback)) {}
    SaveRequest(SaveRequest&& other) noexcept = default;
    SaveRequest& operator=(SaveRequest&& other) noexcept;
    ~SaveRequest() { Fail(); }

    SaveResult result() const { return SaveResult(m_state); }

    /// The save is in storage: runs the action.
    void Succeed();
    /// The action will not run. Nothing once the request has ended.
    void Fail();
    /// The same, for a save that was not tried.
    void Refuse();

private:
    Action m_successCallback;
    std::shared_ptr<SaveResult::State> m_state = std::make_shared<SaveResult::State>(SaveResult::State::Pending);
};
