#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few helper threads that share out the items of one batch at a time with the thread that hands it over. They are
/// started with the first batch that asks for one of them and joined when the pool ends, so that a frame neither
/// starts nor ends a thread, and the helpers' memory stays as it was when they are idle again. The work of a batch
/// must touch nothing but what its items are given: the scene is none of their business.
class WorkerPool {
public:
    explicit WorkerPool(size_t helpers) : m_size(helpers) {}
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Calls `work(i)` once for each `i` below `count`, and returns when all have returned. The calling thread takes
    /// its share; at most `helpers` of the pool's threads, and never more than there are items beyond the first, join
    /// it. An item that throws on a helper ends the program, as on any thread; one that throws on the calling thread
    /// leaves the rest undone, and the call rethrows it once no helper works on.
    void ForEach(size_t count, size_t helpers, const std::function<void(size_t)>& work);

    /// How many helpers have been started, which is none until a batch has asked for one.
    size_t started() const;

private:
    void Help();
    void Share();

    const size_t m_size;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    // The batch, which the mutex guards but for the next item, which the threads take in turn.
    const std::function<void(size_t)>* m_work = nullptr;
    size_t m_count = 0, m_wanted = 0, m_joined = 0, m_busy = 0;
    uint64_t m_batch = 0;
    bool m_ending = false;
    std::atomic<size_t> m_next = 0;
};
