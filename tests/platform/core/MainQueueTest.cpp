#include "platform/core/MainQueue.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

using namespace corvale;

TEST(MainQueueTest, BlocksRunOnTheGuiThreadInPostingOrder) {
    std::vector<int> order;
    std::mutex mutex;
    std::atomic<bool> allOnGui{true};
    QObject context;
    for (int i = 0; i < 5; ++i) {
        if (i % 2 == 0)
            MainQueue::async([&, i] { order.push_back(i); });
        else
            MainQueue::async(&context, [&, i] { order.push_back(i); });
    }
    std::thread worker([&] {
        // Blocks posted by another thread keep their own order too, and run on the GUI thread.
        for (int i = 5; i < 10; ++i)
            MainQueue::async([&, i] {
                allOnGui = allOnGui && MainQueue::isMainThread();
                std::lock_guard lock(mutex);
                order.push_back(i);
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty()); // nothing runs before the event loop turns
    ASSERT_TRUE(test::waitFor([&] { return order.size() == 10; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(allOnGui);
}

TEST(MainQueueTest, AnOwnerDestroyedBeforeItsCallsMeansTheyNeverRun) {
    bool delayedRan = false;
    bool asyncRan = false;
    bool fromWorkerRan = false;
    auto owner = std::make_unique<QObject>();
    MainQueue::after(10, owner.get(), [&] { delayedRan = true; });
    MainQueue::async(owner.get(), [&] { asyncRan = true; });
    std::thread worker([&, o = owner.get()] { MainQueue::after(0, o, [&] { fromWorkerRan = true; }); });
    worker.join();
    owner.reset();
    test::spin(50);
    EXPECT_FALSE(delayedRan);
    EXPECT_FALSE(asyncRan);
    EXPECT_FALSE(fromWorkerRan);
}

TEST(MainQueueTest, DelayedCallsRunAfterTheirDelayInDelayOrder) {
    std::vector<int> order;
    QObject owner;
    MainQueue::after(40, &owner, [&] { order.push_back(2); });
    MainQueue::after(5, &owner, [&] { order.push_back(1); });
    std::thread worker([&] { MainQueue::after(80, &owner, [&] { order.push_back(3); }); });
    worker.join();
    ASSERT_TRUE(test::waitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainQueueTest, SyncFromAWorkerWaitsForTheGuiThread) {
    std::atomic<bool> ranOnGui{false};
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        MainQueue::sync([&] { ranOnGui = MainQueue::isMainThread(); });
        returned = true;
    });
    ASSERT_TRUE(test::waitFor([&] { return returned.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnGui);
    bool inline_ = false;
    MainQueue::sync([&] { inline_ = true; });
    EXPECT_TRUE(inline_);
}

TEST(MainQueueTest, ADelayedCallForAnOwnerOnAnotherThreadStillRunsOnTheGuiThread) {
    QThread worker;
    worker.start();
    auto* owner = new QObject;
    owner->moveToThread(&worker);
    std::atomic<bool> ran{false};
    std::atomic<bool> onGui{false};
    MainQueue::after(5, owner, [&] {
        onGui = MainQueue::isMainThread();
        ran = true;
    });
    ASSERT_TRUE(test::waitFor([&] { return ran.load(); }));
    EXPECT_TRUE(onGui);

    // Once the owner is gone, its pending call is dropped.
    std::atomic<bool> lateRan{false};
    // Long enough for the deletion to come first on a loaded machine.
    MainQueue::after(500, owner, [&] { lateRan = true; });
    // Deleted on its own thread by Qt, with no callable of ours crossing threads.
    QPointer<QObject> guard(owner);
    owner->deleteLater();
    ASSERT_TRUE(test::waitFor([&] { return guard.isNull(); }));
    test::spin(600);
    EXPECT_FALSE(lateRan);
    worker.quit();
    worker.wait();
}
