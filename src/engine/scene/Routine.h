#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class RoutineRun;

/// A coroutine that a component runs (`Component::StartRoutine`) and that ends with it. It may wait for:
///
///     co_await NextFrame();   co_await EndOfFrame();   co_await Seconds(2);   co_await RealSeconds(2);
///     co_await Until([&] { return done; });
///     co_await Populate();                              // runs here, as a part of this routine
///     const bool ended = co_await other.StartRoutine(other.Load());   // false when that one was stopped
///
/// Take parameters by value, hold a `Ref` across a wait, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            void await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame)
            m_frame.destroy();
    }

    bool await_ready() const { return !m_frame; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Stands for a routine that was started. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool running() const;
    /// Whether it ran to its end: it was not stopped and did not throw.
    bool ended() const;
    /// A routine that stops itself goes on up to its next wait.
    void Stop();

    bool await_ready() const { return !running(); }
    void await_suspend(Routine::Frame waiter);
    bool await_resume() const { return ended(); }

private:
    std::shared_ptr<RoutineRun> m_run;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame waiter);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled time; at least one frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}
/// Unscaled time; at least one frame.
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Does not wait at all when the condition holds already.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
