/*
 * Drives one started routine together with the routines it calls. Resume runs frame after frame
 * until one of them suspends for a real wait; Poll then asks IsDue and resumes once the wait is
 * over. Ending or stopping leads to Finish, which frees the frames, but not before the code
 * running in them has returned.
 */
#include "engine/scene/RoutineRun.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace {

// Sums of frame times fall a hair short of the round figure that was asked for.
constexpr double TIME_TOLERANCE = 1e-6;

} // namespace

RoutineRun::RoutineRun(Routine routine) : m_root(std::move(routine)), m_current(m_root.m_frame) {
    if (m_current)
        m_current.promise().run = this;
    else
        m_state = State::Ended;
}

void RoutineRun::Resume() {
    if (m_state != State::Running)
        return;
    const auto self = shared_from_this();
    // IsDue looks at m_awaited first, so one left over would hide the next Wait.
    m_awaited.reset();
    m_executing = true;
    // A call or a return to the caller sets m_continuing through ContinueWith, so the next frame
    // is resumed from here and the stack does not grow with the depth of calls.
    do {
        m_continuing = false;
        m_current.resume();
    } while (m_continuing && m_state == State::Running);
    m_executing = false;

    if (m_state != State::Running || m_root.m_frame.done())
        Finish();
}

void RoutineRun::Finish() {
    if (m_root.m_frame.done()) {
        RunLogged([&] { m_root.await_resume(); });
        if (m_state == State::Running)
            m_state = m_root.m_frame.promise().failure ? State::Stopped : State::Ended;
    }
    m_wait = {};
    m_awaited.reset();
    m_root = {};

    // Waiters of a stopped routine go on at their next poll, not in the middle of whatever stopped it.
    if (m_state == State::Ended)
        for (const auto& known : std::exchange(m_waiters, {}))
            if (const auto waiter = known.lock(); waiter && waiter->m_awaited.get() == this)
                waiter->Resume();
}

void RoutineRun::Stop() {
    if (m_state != State::Running)
        return;
    m_state = State::Stopped;
    // A frame must not be destroyed while its code runs; Resume or Poll calls Finish once control
    // is back.
    if (!m_executing)
        Finish();
}

void RoutineRun::Poll(bool endOfFrame) {
    if (m_state != State::Running || m_executing)
        return;
    bool due = false;
    m_executing = true; // a condition may stop the routine that holds it
    try {
        due = IsDue(endOfFrame);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        m_state = State::Stopped;
    }
    m_executing = false;
    if (m_state != State::Running)
        Finish();
    else if (due)
        Resume();
}

bool RoutineRun::IsDue(bool endOfFrame) const {
    if (m_awaited)
        return m_awaited->m_state != State::Running;
    if (m_wait.kind == Wait::Kind::EndOfFrame || endOfFrame)
        return m_wait.kind == Wait::Kind::EndOfFrame && endOfFrame;
    // A wait begun in frame 10 is not due before frame 11, not even Seconds(0).
    if (Time::frameCount() == m_waitFrame)
        return false;
    switch (m_wait.kind) {
    case Wait::Kind::Seconds:
        return Time::time() >= m_dueTime;
    case Wait::Kind::RealSeconds:
        return Time::unscaledTime() >= m_dueTime;
    case Wait::Kind::Condition:
        return m_wait.condition();
    default:
        return true;
    }
}

void RoutineRun::ContinueWith(Routine::Frame frame) {
    m_current = frame;
    m_continuing = true;
}

void RoutineRun::WaitFor(Wait wait) {
    m_wait = std::move(wait);
    m_waitFrame = Time::frameCount();
    const double now = m_wait.kind == Wait::Kind::Seconds ? Time::time() : Time::unscaledTime();
    // Seconds(2) asked for at time 5 is due from 6.999999.
    m_dueTime = now + m_wait.seconds - TIME_TOLERANCE;
}

void RoutineRun::WaitFor(RoutineRun& other) {
    m_awaited = other.shared_from_this();
    // Weak, so being awaited keeps no waiter alive.
    other.m_waiters.push_back(weak_from_this());
}
