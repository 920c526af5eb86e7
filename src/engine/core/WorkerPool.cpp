/*
 * Runs a batch of indexed items on the calling thread and on helper threads. ForEach publishes the
 * batch under the mutex, raises m_batch and wakes the helpers; caller and helpers then draw
 * indices from the atomic m_next in Share until these reach the count. The caller withdraws the
 * work once m_busy is back at 0.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <exception>

WorkerPool::~WorkerPool() {
    {
        // Setting the flag under the mutex keeps a helper from missing the wake between its check
        // and its sleep.
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

size_t WorkerPool::started() const {
    const std::lock_guard lock(m_mutex);
    return m_threads.size();
}

void WorkerPool::ForEach(size_t count, size_t helpers, const std::function<void(size_t)>& work) {
    // For 3 items, 8 helpers asked for and a pool of 4, this gives 2, since the caller takes a
    // share.
    helpers = std::min({helpers, m_size, count > 0 ? count - 1 : 0});
    if (helpers == 0) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        while (m_threads.size() < helpers)
            m_threads.emplace_back([this] { Help(); });
        m_work = &work;
        m_count = count;
        m_wanted = helpers;
        m_joined = 0;
        m_next = 0;
        ++m_batch;
    }
    m_wake.notify_all();
    // Should an item throw here, the helpers take no more, and the batch ends before its work goes.
    std::exception_ptr failure;
    try {
        Share();
    } catch (...) {
        failure = std::current_exception();
        m_next = count;
    }
    // A helper that wakes after this sees no batch, and waits for the next.
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_busy == 0; });
    m_work = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

void WorkerPool::Help() {
    uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_ending || m_batch != seen; });
        if (m_ending)
            return;
        // Noted even by a helper that does not join, or its next wait would return at once and
        // spin.
        seen = m_batch;
        if (!m_work || m_joined == m_wanted)
            continue;
        ++m_joined;
        ++m_busy;
        // Items run unlocked, so that other helpers can join meanwhile.
        lock.unlock();
        Share();
        lock.lock();
        if (--m_busy == 0)
            m_done.notify_all();
    }
}

void WorkerPool::Share() {
    for (size_t i = m_next++; i < m_count; i = m_next++)
        (*m_work)(i);
}
