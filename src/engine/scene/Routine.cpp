/*
 * Joins a coroutine's suspension points to the run that drives it. Calling a routine, or coming to
 * its end, hands the run the next frame through ContinueWith; awaiting a handle or a Wait leaves
 * it something to poll for.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineRun.h"

void Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    if (const Frame caller = frame.promise().caller)
        frame.promise().run->ContinueWith(caller);
}

void Routine::await_suspend(Frame caller) {
    m_frame.promise().run = caller.promise().run;
    m_frame.promise().caller = caller;
    m_frame.promise().run->ContinueWith(m_frame);
}

void Routine::await_resume() const {
    if (m_frame && m_frame.promise().failure)
        std::rethrow_exception(m_frame.promise().failure);
}

bool RoutineHandle::running() const {
    return m_run && m_run->state() == RoutineRun::State::Running;
}

bool RoutineHandle::ended() const {
    return m_run && m_run->state() == RoutineRun::State::Ended;
}

void RoutineHandle::Stop() {
    // The copy keeps the run alive should stopping it destroy this handle.
    if (const auto run = m_run)
        run->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) {
    waiter.promise().run->WaitFor(*m_run);
}

void Wait::await_suspend(Routine::Frame waiter) {
    waiter.promise().run->WaitFor(std::move(*this));
}
