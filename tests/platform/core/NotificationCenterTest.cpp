#include "platform/core/NotificationCenter.h"
#include "platform/core/MainQueue.h"
#include "support/TestSupport.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace corvale;

TEST(NotificationCenterTest, DeliversNameObjectAndUserInfoSynchronouslyToMatchingObservers) {
    auto& center = NotificationCenter::defaultCenter();
    std::vector<Notification> received;
    int otherCalls = 0;
    auto token = center.addObserver(QStringLiteral("showSyncAlertAfterLogin"), nullptr,
                                    [&](const Notification& n) { received.push_back(n); });
    auto other =
        center.addObserver(QStringLiteral("userDidLogin"), nullptr, [&](const Notification&) { ++otherCalls; });

    center.post(QStringLiteral("showSyncAlertAfterLogin"), QVariantMap{{QStringLiteral("hasLocalData"), true}},
                QVariantMap{{QStringLiteral("k"), 1}});

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].name, QStringLiteral("showSyncAlertAfterLogin"));
    EXPECT_EQ(received[0].object.toMap().value(QStringLiteral("hasLocalData")), true);
    EXPECT_EQ(received[0].userInfo.value(QStringLiteral("k")), 1);
    EXPECT_EQ(otherCalls, 0);
}

TEST(NotificationCenterTest, TokensUnregisterWhenRemovedOrDestroyed) {
    NotificationCenter center;
    int calls = 0;
    {
        auto scoped = center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) { ++calls; });
        auto removed = center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) { ++calls; });
        removed.remove();
        EXPECT_FALSE(removed.isRegistered());
        EXPECT_EQ(center.observerCount(QStringLiteral("n")), 1);
        center.post(QStringLiteral("n"));
    }
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(QStringLiteral("n")), 0);
}

TEST(NotificationCenterTest, AnObserverWhoseContextDiedIsNeverCalled) {
    NotificationCenter center;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    auto token = center.addObserver(QStringLiteral("n"), context.get(), [&](const Notification&) { ++calls; });
    auto queued = center.addObserver(
        QStringLiteral("n"), context.get(), [&](const Notification&) { ++calls; }, true);
    context.reset();
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(center.observerCount(QStringLiteral("n")), 0);
}

TEST(NotificationCenterTest, ObserversMayRemoveThemselvesAndOthersWhileBeingCalled) {
    NotificationCenter center;
    std::vector<int> calls;
    NotificationToken first;
    NotificationToken second;
    first = center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) {
        calls.push_back(1);
        first.remove();
        second.remove(); // removed before its turn in this very post: not called
    });
    second = center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) { calls.push_back(2); });
    center.post(QStringLiteral("n"));
    center.post(QStringLiteral("n"));
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(NotificationCenterTest, MainQueueObserversRunOnTheGuiThreadWhenPostedElsewhere) {
    auto& center = NotificationCenter::defaultCenter();
    QObject context;
    std::atomic<bool> onGui{false};
    std::atomic<bool> directOnPoster{false};
    std::atomic<int> calls{0};
    auto mainToken = center.addObserver(
        QStringLiteral("userDidLogout"), &context,
        [&](const Notification&) {
            onGui = MainQueue::isMainThread();
            ++calls;
        },
        true);
    auto directToken = center.addObserver(QStringLiteral("userDidLogout"), &context, [&](const Notification&) {
        directOnPoster = !MainQueue::isMainThread();
        ++calls;
    });

    std::thread poster([&] { center.post(QStringLiteral("userDidLogout")); });
    poster.join();
    EXPECT_TRUE(directOnPoster);
    ASSERT_TRUE(test::waitFor([&] { return calls == 2; }));
    EXPECT_TRUE(onGui);

    // Posted on the GUI thread, both kinds run before post() returns.
    center.post(QStringLiteral("userDidLogout"));
    EXPECT_EQ(calls, 4);
}

TEST(NotificationCenterTest, AQueuedDeliveryIsDroppedWhenTheObserverIsRemovedBeforeItRuns) {
    NotificationCenter center;
    int calls = 0;
    auto token = center.addObserver(
        QStringLiteral("n"), nullptr, [&](const Notification&) { ++calls; }, true);
    std::thread poster([&] { center.post(QStringLiteral("n")); });
    poster.join();
    token.remove();
    test::spin(20);
    EXPECT_EQ(calls, 0);
}

TEST(NotificationCenterTest, PostingFromManyThreadsWhileObserversComeAndGoIsSafe) {
    NotificationCenter center;
    std::atomic<int> calls{0};
    auto token = center.addObserver(QStringLiteral("n"), nullptr, [&](const Notification&) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto transient = center.addObserver(QStringLiteral("n"), nullptr, [](const Notification&) {});
                center.post(QStringLiteral("n"));
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(calls, 800);
    EXPECT_EQ(center.observerCount(QStringLiteral("n")), 1);
}

TEST(NotificationCenterTest, ATokenMayOutliveItsCentre) {
    NotificationToken token;
    {
        NotificationCenter center;
        token = center.addObserver(QStringLiteral("n"), nullptr, [](const Notification&) {});
    }
    EXPECT_FALSE(token.isRegistered());
    token.remove();
}
