/*
 * Moves a save request from pending to one final state, which its SaveResult copies see through a
 * shared pointer. Once ended, a request keeps its state.
 */
#include "framework/saving/SaveRequest.h"

#include "engine/core/Log.h"

SaveRequest& SaveRequest::operator=(SaveRequest&& other) noexcept {
    if (this != &other) {
        // Ends the request being overwritten, whose waiting callers would otherwise stay pending
        // for good.
        Fail();
        m_successCallback = std::move(other.m_successCallback);
        m_state = std::move(other.m_state);
    }
    return *this;
}

void SaveRequest::Succeed() {
    // The state is null after a move, hence the check.
    if (!m_state || *m_state != SaveResult::State::Pending)
        return;
    *m_state = SaveResult::State::Saved;
    // The action is taken out of the member before it runs, so it cannot run twice.
    if (m_successCallback)
        RunLogged(std::exchange(m_successCallback, {}));
}

void SaveRequest::Fail() {
    if (m_state && *m_state == SaveResult::State::Pending)
        *m_state = SaveResult::State::Failed;
    m_successCallback = {};
}

void SaveRequest::Refuse() {
    if (m_state && *m_state == SaveResult::State::Pending)
        *m_state = SaveResult::State::Refused;
    // The state is no longer pending by now, so this only drops the action and Refused stays.
    Fail();
}
