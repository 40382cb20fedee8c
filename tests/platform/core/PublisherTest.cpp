#include "platform/core/Publisher.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace corvale;

namespace {

struct TestError {
    int code = 0;
    [[nodiscard]] QString localizedDescription() const { return QStringLiteral("test error %1").arg(code); }
};

} // namespace

TEST(PublisherTest, JustDeliversOneValueThenFinishes) {
    std::vector<int> values;
    int completions = 0;
    auto c = Publisher<int>::just(7)
                 .map([](int v) { return v * 2; })
                 .sink(
                     [&](Completion done) {
                         EXPECT_TRUE(done.isFinished());
                         ++completions;
                     },
                     [&](int v) { values.push_back(v); });
    EXPECT_EQ(values, std::vector<int>{14});
    EXPECT_EQ(completions, 1);
}

TEST(PublisherTest, NothingIsDeliveredAfterCancel) {
    PassthroughSubject<int> subject;
    std::vector<int> values;
    bool completed = false;
    auto c = subject.publisher().sink([&](Completion) { completed = true; }, [&](int v) { values.push_back(v); });
    subject.send(1);
    c.cancel();
    subject.send(2);
    subject.finish();
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_FALSE(completed);
}

TEST(PublisherTest, ReceiveOnMainDropsValuesCancelledInFlight) {
    bool delivered = false;
    auto c = Publisher<int>::just(1).receiveOnMain().sink([&](int) { delivered = true; });
    c.cancel(); // the re-delivery is already queued on the main queue
    test::spin(20);
    EXPECT_FALSE(delivered);
}

TEST(PublisherTest, FailureCarriesTheTypedError) {
    std::optional<Error> failure;
    auto c = Publisher<int>::fail(Error::from(TestError{42}))
                 .sink([&](Completion done) { failure = done.error; }, [](int) { FAIL() << "no value expected"; });
    ASSERT_TRUE(failure.has_value());
    ASSERT_TRUE(failure->is<TestError>());
    EXPECT_EQ(failure->as<TestError>()->code, 42);
    EXPECT_EQ(failure->localizedDescription(), QStringLiteral("test error 42"));
}

TEST(PublisherTest, FutureDeliversOnlyOneResult) {
    Publisher<int>::Promise keep;
    auto p = Publisher<int>::future([&](Publisher<int>::Promise promise) { keep = promise; });
    std::vector<int> values;
    int completions = 0;
    auto c = p.sink([&](Completion) { ++completions; }, [&](int v) { values.push_back(v); });
    keep(5, std::nullopt);
    keep(6, std::nullopt);
    keep(std::nullopt, Error::make(QStringLiteral("x"), 1, QStringLiteral("late")));
    EXPECT_EQ(values, std::vector<int>{5});
    EXPECT_EQ(completions, 1);
}

TEST(PublisherTest, DeferredRunsOncePerSubscription) {
    int made = 0;
    auto p = Publisher<int>::deferred([&] { return Publisher<int>::just(++made); });
    std::vector<int> values;
    auto a = p.sink([&](int v) { values.push_back(v); });
    auto b = p.sink([&](int v) { values.push_back(v); });
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

TEST(PublisherTest, FlatMapWaitsForInnerAndCatchRecovers) {
    PassthroughSubject<int> inner;
    std::vector<int> values;
    bool finished = false;
    auto c = Publisher<int>::just(1)
                 .flatMap([&](int) { return inner.publisher(); })
                 .catchError([](Error) { return Publisher<int>::just(-1); })
                 .sink([&](Completion done) { finished = done.isFinished(); }, [&](int v) { values.push_back(v); });
    EXPECT_FALSE(finished);
    inner.send(3);
    inner.fail(Error::from(TestError{1}));
    EXPECT_EQ(values, (std::vector<int>{3, -1}));
    EXPECT_TRUE(finished);
}

TEST(PublisherTest, TimeoutFailsASilentStream) {
    PassthroughSubject<int> never;
    std::optional<Completion> done;
    auto c =
        never.publisher().timeout(30, Error::from(TestError{408})).sink([&](Completion d) { done = d; }, [](int) {});
    ASSERT_TRUE(test::waitFor([&] { return done.has_value(); }, 10000));
    ASSERT_TRUE(done->isFailure());
    EXPECT_EQ(done->error->as<TestError>()->code, 408);
}

TEST(PublisherTest, CurrentValueSubjectReplaysItsValue) {
    CurrentValueSubject<QString> subject(QStringLiteral("a"));
    QStringList seen;
    auto c = subject.publisher().sink([&](QString v) { seen << v; });
    subject.send(QStringLiteral("b"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(subject.value(), QStringLiteral("b"));
}

TEST(PublisherTest, SubscribeOnGlobalDeliversOnMainAfterReceiveOnMain) {
    std::atomic<bool> producedOffMain{false};
    bool deliveredOnMain = false;
    auto p = Publisher<int>([&](Subscriber<int> s) {
                 producedOffMain = !MainQueue::isMainThread();
                 s.send(1);
                 s.finish();
                 return std::function<void()>();
             })
                 .subscribeOnGlobal()
                 .receiveOnMain();
    bool done = false;
    auto c = p.sink([&](Completion) { done = true; }, [&](int) { deliveredOnMain = MainQueue::isMainThread(); });
    ASSERT_TRUE(test::waitFor([&] { return done; }));
    EXPECT_TRUE(producedOffMain);
    EXPECT_TRUE(deliveredOnMain);
}

TEST(PublisherTest, DeliverOnMainHandsOverInTheTurnAValueArrivesOnMain) {
    // Work queued before the value came must not run first: that is the turn receiveOnMain() would add.
    PassthroughSubject<int> subject;
    QStringList seen;
    auto c = subject.publisher().deliverOnMain().sink([&](int) { seen << QStringLiteral("value"); });
    MainQueue::async([&] { seen << QStringLiteral("queued before"); });
    subject.send(1);
    EXPECT_EQ(seen, QStringList{QStringLiteral("value")});
    ASSERT_TRUE(test::waitFor([&] { return seen.size() == 2; }));
}

TEST(PublisherTest, DeliverOnMainKeepsTheOrderOfWhatCameFromAnotherThread) {
    PassthroughSubject<int> subject;
    QStringList seen;
    bool valueOnMain = false;
    auto c = subject.publisher().deliverOnMain().sink([&](Completion) { seen << QStringLiteral("end"); },
                                                      [&](int) {
                                                          valueOnMain = MainQueue::isMainThread();
                                                          seen << QStringLiteral("value");
                                                      });
    std::thread([&] { subject.send(1); }).join();
    // The end arrives on the main thread while the value sent from elsewhere still waits in the queue.
    subject.finish();
    EXPECT_TRUE(seen.isEmpty());
    ASSERT_TRUE(test::waitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("value"), QStringLiteral("end")}));
    EXPECT_TRUE(valueOnMain);
}
