#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <new>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Random.h"

/// What a victim process has got to, in memory that it shares with the test. A test's own report adds to it.
struct VictimProgress {
    std::atomic<bool> atMoment = false;
    /// It played so long without getting to its moment that it never will, and asks to be killed all the same.
    std::atomic<bool> gaveUp = false;
    /// Its turns so far: while they go on, it is getting somewhere, however slowly the machine runs.
    std::atomic<long> turns = 0;
    /// Its clock, which the next launch must not go back behind.
    std::atomic<double> now = 0;
};

/// A report of type `T` in memory that a forked victim shares with the test.
template <class T>
class SharedReport {
public:
    SharedReport()
        : m_report(*new(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T) {}
    ~SharedReport() {
        m_report.~T();
        munmap(&m_report, sizeof(T));
    }
    SharedReport(const SharedReport&) = delete;
    SharedReport& operator=(const SharedReport&) = delete;

    T& operator*() const { return m_report; }
    T* operator->() const { return &m_report; }

private:
    T& m_report;
};

/// Of real time: a victim whose turns stop for this long hangs. A turn takes milliseconds, so this holds on any machine
/// under any load that lets it run at all.
constexpr auto LONGEST_TURN = std::chrono::seconds(60);

/// Forks a victim that plays (`victim` never returns) and kills it by SIGKILL within `latestMicroseconds` of its
/// reporting its moment, or of its giving up. False when it ended in any other way, or hung.
inline bool PlayAndKill(VictimProgress& progress, const std::function<void()>& victim, Random& random,
                        int latestMicroseconds) {
    progress.atMoment = progress.gaveUp = false;
    progress.turns = 0;
    const pid_t pid = fork();
    if (pid == 0) {
        victim();
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    long turns = -1;
    auto lastTurn = std::chrono::steady_clock::now();
    while (!progress.atMoment) {
        if (pid < 0 || waitpid(pid, &status, WNOHANG) != 0)
            return false;
        if (progress.turns != turns) {
            turns = progress.turns;
            lastTurn = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastTurn > LONGEST_TURN) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, latestMicroseconds)));
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
