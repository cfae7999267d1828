/*
 * Checks a queue that takes tasks from several threads and runs them on the thread that calls
 * runPending(), in posting order. A task posted during a run waits for the next one, so tasks that
 * post again cannot keep a single run going.
 */
#include "engine/services/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadQueueTest, RunsTasksInPostingOrderAndDefersTasksPostedWhileRunning) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    queue.post({}); // an empty task is ignored

    // The count covers tasks actually run: neither the empty one nor the one posted during this
    // run is included.
    EXPECT_EQ(queue.runPending(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.runPending(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.runPending(), 0u);
}

TEST(MainThreadQueueTest, TasksPostedFromWorkersRunOnTheThreadThatRunsThem) {
    MainThreadQueue queue;
    constexpr int perWorker = 200;
    std::vector<std::thread::id> ranOn;
    // Starting at -1 lets each worker's first task, with i = 0, pass the i - 1 check.
    std::vector<int> lastSeen(4, -1);
    bool inOrder = true;
    {
        std::vector<std::jthread> workers;
        for (int w = 0; w < 4; ++w) {
            workers.emplace_back([&, w] {
                for (int i = 0; i < perWorker; ++i) {
                    queue.post([&, w, i] {
                        ranOn.push_back(std::this_thread::get_id());
                        inOrder = inOrder && lastSeen[static_cast<std::size_t>(w)] == i - 1;
                        lastSeen[static_cast<std::size_t>(w)] = i;
                    });
                }
            });
        }
    }
    // The workers have been joined by now, yet posting alone has run nothing. The tasks share
    // plain variables without a lock, which works because one thread runs them all.
    EXPECT_TRUE(ranOn.empty());

    queue.runPending();

    EXPECT_EQ(ranOn.size(), 4u * perWorker);
    for (const std::thread::id id : ranOn) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    EXPECT_TRUE(inOrder);
}

} // namespace
} // namespace engine
