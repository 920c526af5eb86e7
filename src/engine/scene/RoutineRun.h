#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

/// One started routine with the routines that it has called, and what it waits for. The engine's own.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    enum class State { Running, Ended, Stopped };

    explicit RoutineRun(Routine routine);

    State state() const { return m_state; }

    /// Runs up to the next wait.
    void Resume();
    /// Resumes when what it waits for has come.
    void Poll(bool endOfFrame);
    void Stop();

    /// Makes `frame` go on as soon as the current one has suspended.
    void ContinueWith(Routine::Frame frame);
    void WaitFor(Wait wait);
    void WaitFor(RoutineRun& other);

private:
    bool IsDue(bool endOfFrame) const;
    void Finish();

    Routine m_root;
    Routine::Frame m_current;
    State m_state = State::Running;
    bool m_executing = false;
    bool m_continuing = false;

    Wait m_wait;
    uint64_t m_waitFrame = 0;
    double m_dueTime = 0;
    std::shared_ptr<RoutineRun> m_awaited;
    std::vector<std::weak_ptr<RoutineRun>> m_waiters;
};
