#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>

namespace {

// Batch after batch, each item is worked once and all are done when the call returns; no more threads take part than
// were asked for, and none is started before a batch asks for one.
TEST(WorkerPoolTest, WorksEachItemOnceOnAtMostTheHelpersAsked) {
    WorkerPool pool(3);
    EXPECT_EQ(pool.started(), 0u);
    struct Case {
        size_t count, helpers, started;
    };
    for (const auto& [count, helpers, started] :
         {Case{5, 0, 0}, Case{1, 3, 0}, Case{3, 1, 1}, Case{200, 3, 3}, Case{2, 3, 3}, Case{0, 3, 3}, Case{64, 2, 3}}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> calls(count);
            std::mutex mutex;
            std::set<std::thread::id> threads;
            pool.ForEach(count, helpers, [&](size_t i) {
                ++calls[i];
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(calls[i], 1) << count << " items, item " << i;
            EXPECT_LE(threads.size(), std::min(helpers, count > 0 ? count - 1 : 0) + 1) << count << " items";
        }
        EXPECT_EQ(pool.started(), started) << count << " items on " << helpers << " helpers";
    }
}

// The batch's work may be gone once the call returns, so it returns, throwing, only when no helper works on; and the
// pool serves the next batch.
TEST(WorkerPoolTest, AnItemThatThrowsOnTheCallingThreadEndsTheBatchOnceTheHelpersAreDone) {
    WorkerPool pool(2);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> working = 0, done = 0;
    EXPECT_THROW(pool.ForEach(1000, 2,
                              [&](size_t) {
                                  if (std::this_thread::get_id() == caller)
                                      throw std::runtime_error("unreadable");
                                  ++working;
                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                  --working;
                                  ++done;
                              }),
                 std::runtime_error);
    EXPECT_EQ(working, 0);
    EXPECT_LT(done, 999);

    std::atomic<int> calls = 0;
    pool.ForEach(10, 2, [&](size_t) { ++calls; });
    EXPECT_EQ(calls, 10);
}

} // namespace
