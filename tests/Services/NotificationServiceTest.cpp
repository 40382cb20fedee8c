#include "Services/NotificationService.h"
#include "platform/core/LocalNotificationCenter.h"
#include "platform/core/Log.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

struct SilentPresenter final : NotificationPresenter {
    void show(const NotificationRequest&) override {}
    void withdraw(const QString&) override {}
};

struct NotificationServiceTest : testing::Test {
    QTranslator translator;
    void SetUp() override {
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/services_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }
    LocalNotificationCenter center{std::make_unique<SilentPresenter>()};
    std::optional<qint64> configured;
    NotificationService service{center, [this] { return configured; }};

    QList<NotificationRequest> pending() {
        QList<NotificationRequest> result;
        bool done = false;
        center.pendingRequests([&](QList<NotificationRequest> list) {
            result = list;
            done = true;
        });
        EXPECT_TRUE(test::waitFor([&] { return done; }));
        return result;
    }
    QStringList delivered() {
        QStringList ids;
        bool done = false;
        center.deliveredNotifications([&](QList<DeliveredNotification> list) {
            for (const auto& n : list)
                ids << n.request.identifier;
            done = true;
        });
        EXPECT_TRUE(test::waitFor([&] { return done; }));
        return ids;
    }
};

} // namespace

TEST_F(NotificationServiceTest, SchedulingTwiceLeavesOneReminderWithTheSecondTitle) {
    service.scheduleContinueWatchingReminder(QStringLiteral("First Show"));
    service.scheduleContinueWatchingReminder(QStringLiteral("Second Show"));
    const auto list = pending();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].identifier, QStringLiteral("continue_watching"));
    EXPECT_TRUE(list[0].content.body.contains(QStringLiteral("Second Show")));
    EXPECT_TRUE(list[0].repeats);
    EXPECT_EQ(list[0].interval, 86400);
}

TEST_F(NotificationServiceTest, IntervalComesFromTheConfigurationAndIsAtLeastOneMinute) {
    struct Case {
        std::optional<qint64> minutes;
        double seconds;
        const char* logged;
    };
    for (const auto& c : {Case{90, 5400, "1小时30分钟"}, Case{std::nullopt, 86400, "24小时"}, Case{0, 60, "1分钟"},
                          Case{-5, 60, "1分钟"}, Case{45, 2700, "45分钟"}}) {
        Log::Capture log;
        configured = c.minutes;
        service.scheduleContinueWatchingReminder(QStringLiteral("Show"));
        const auto list = pending();
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].interval, c.seconds);
        EXPECT_TRUE(test::waitFor([&] { return log.contains(QString::fromUtf8(c.logged)); }))
            << c.logged << " / " << log.lines().join('|').toStdString();
    }
}

TEST_F(NotificationServiceTest, WarmStartKeepsTheScheduledReminder) {
    service.scheduleContinueWatchingReminder(QStringLiteral("Show"));
    test::spin(10);
    center.fireNow(QStringLiteral("continue_watching"));
    service.clearDeliveredContinueWatchingReminders();
    EXPECT_TRUE(delivered().isEmpty());
    EXPECT_EQ(pending().size(), 1);
}

TEST_F(NotificationServiceTest, DownloadNoticesGetTheirOwnIdsAndClearingLeavesTheReminder) {
    service.scheduleContinueWatchingReminder(QStringLiteral("Show"));
    service.sendDownloadCompleteNotification(QStringLiteral("Show"), 3);
    service.sendDownloadCompleteNotification(QStringLiteral("Show"), 4);
    auto list = pending();
    ASSERT_EQ(list.size(), 3);
    EXPECT_NE(list[1].identifier, list[2].identifier);
    EXPECT_TRUE(list[1].identifier.startsWith(QStringLiteral("download_")));
    EXPECT_FALSE(list[1].repeats);
    EXPECT_TRUE(list[1].content.body.contains(QStringLiteral("Show")));
    ASSERT_TRUE(test::waitFor([&] { return delivered().size() == 2; }, 2000)); // 0.1 s triggers fire

    service.clearDownloadCompleteNotifications();
    test::spin(20);
    EXPECT_TRUE(delivered().isEmpty());
    list = pending();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].identifier, QStringLiteral("continue_watching"));
}

TEST(NotificationServiceIntervalTest, DescribesMinutesAndHours) {
    EXPECT_EQ(NotificationService::describeInterval(59), QStringLiteral("59分钟"));
    EXPECT_EQ(NotificationService::describeInterval(120), QStringLiteral("2小时"));
    EXPECT_EQ(NotificationService::describeInterval(1441), QStringLiteral("24小时1分钟"));
}
