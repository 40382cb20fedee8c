#include "platform/sdk/Analytics.h"
#include "platform/core/Log.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace corvale;

namespace {

QList<QJsonObject> readLines(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QJsonObject> out;
    for (const auto& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const auto doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        out.append(doc.object());
    }
    return out;
}

} // namespace

TEST(DesktopAnalytics, AppendsOneJsonLinePerEventInTheCacheFolder) {
    QString path;
    {
        DesktopAnalytics analytics;
        path = analytics.filePath();
        EXPECT_TRUE(path.startsWith(test::testHome()));
        EXPECT_TRUE(path.endsWith(QStringLiteral("/analytics.jsonl")));
        analytics.logEvent(QStringLiteral("online_playback_success"),
                           {{QStringLiteral("show_id"), 12}, {QStringLiteral("network"), QStringLiteral("wifi")}});
        analytics.logEvent(QStringLiteral("online_playback_failed"),
                           {{QStringLiteral("error_message"), QStringLiteral("line\nbreak \"quoted\" 中文")}});
    }
    // A second instance (the next launch) appends; it never truncates what is there.
    DesktopAnalytics again;
    again.logEvent(QStringLiteral("offline_playback_success"), {});
    again.flush();

    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].value(QStringLiteral("event")).toString(), QStringLiteral("online_playback_success"));
    EXPECT_EQ(lines[0].value(QStringLiteral("parameters")).toObject().value(QStringLiteral("show_id")).toInt(), 12);
    EXPECT_FALSE(lines[0].value(QStringLiteral("time")).toString().isEmpty());
    EXPECT_EQ(lines[1].value(QStringLiteral("parameters")).toObject().value(QStringLiteral("error_message")).toString(),
              QStringLiteral("line\nbreak \"quoted\" 中文"));
    EXPECT_EQ(lines[2].value(QStringLiteral("event")).toString(), QStringLiteral("offline_playback_success"));
}

TEST(DesktopAnalytics, EventsFromManyThreadsStayWholeLines) {
    DesktopAnalytics analytics(test::testHome() + QStringLiteral("/events.jsonl"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&analytics, t] {
            for (int i = 0; i < 50; ++i)
                analytics.logEvent(QStringLiteral("e"), {{QStringLiteral("t"), t}, {QStringLiteral("i"), i}});
        });
    for (auto& thread : threads)
        thread.join();
    analytics.flush();
    const auto lines = readLines(analytics.filePath());
    ASSERT_EQ(lines.size(), 200);
    // Each thread's events keep their order.
    QList<int> next(4, 0);
    for (const auto& line : lines) {
        const auto parameters = line.value(QStringLiteral("parameters")).toObject();
        const int t = parameters.value(QStringLiteral("t")).toInt();
        EXPECT_EQ(parameters.value(QStringLiteral("i")).toInt(), next[t]++);
    }
}

TEST(DesktopAnalytics, AnUnwritableFileIsLoggedAndNothingElseHappens) {
    Log::Capture capture;
    DesktopAnalytics analytics(test::testHome() + QStringLiteral("/missing/folder/events.jsonl"));
    analytics.logEvent(QStringLiteral("e"), {});
    analytics.flush();
    EXPECT_TRUE(capture.lines().join('\n').contains(QStringLiteral("❌ [Analytics] 写入事件失败")));
}
