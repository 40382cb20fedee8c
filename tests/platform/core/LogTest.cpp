#include "platform/core/Log.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

using namespace corvale;

TEST(LogTest, NestedCapturesEachSeeTheLinesOfTheirLifetime) {
    Log::Capture outer;
    Log::line(QStringLiteral("ℹ️ [LogTest] first"));
    {
        Log::Capture inner;
        Log::line(QStringLiteral("ℹ️ [LogTest] second"));
        EXPECT_FALSE(inner.contains(QStringLiteral("first")));
        EXPECT_TRUE(inner.contains(QStringLiteral("second")));
    }
    Log::line(QStringLiteral("ℹ️ [LogTest] third"));
    EXPECT_EQ(outer.lines().size(), 3);
}

TEST(LogTest, MaskedEmailKeepsOnlyTheStartAndTheDomain) {
    EXPECT_EQ(maskedEmailForLog(QStringLiteral("jonathan@example.com")), QStringLiteral("jo***@example.com"));
    EXPECT_EQ(maskedEmailForLog(QStringLiteral("a@b.c")), QStringLiteral("a***@b.c"));
    EXPECT_EQ(maskedEmailForLog(QStringLiteral("not-an-address")), QStringLiteral("***"));
}

// The app's log file: every line in it as written, and never larger than its limit, with one older file beside it.
TEST(LogTest, TheLogFileKeepsEveryLineAndRotatesOnceItIsFull) {
    const QString path = test::testHome() + QStringLiteral("/State/corvale.log");
    constexpr qint64 limit = 2000;
    ASSERT_TRUE(Log::setLogFile(path, limit));
    const QString line = QStringLiteral("✅ [LogTest] 第%1行 of a line long enough to fill the file");
    for (int i = 0; i < 100; ++i)
        Log::line(line.arg(i));
    Log::setLogFile({});

    QFile current(path);
    QFile older(path + QStringLiteral(".1"));
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_LE(current.size(), limit);
    EXPECT_LE(older.size(), limit);
    // The newest lines are in the current file, whole, in order, after the older file's.
    const auto lines =
        QString::fromUtf8(older.readAll() + current.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(line.arg(99))) << lines.last().toStdString();
    for (int i = 1; i < lines.size(); ++i) {
        const auto number = [&](const QString& l) {
            return l.section(QStringLiteral("第"), 1).section(QStringLiteral("行"), 0, 0).toInt();
        };
        EXPECT_EQ(number(lines[i]), number(lines[i - 1]) + 1) << lines[i].toStdString();
    }
    // Closed: later lines no longer reach it.
    const auto closedSize = QFileInfo(path).size();
    Log::line(QStringLiteral("✅ [LogTest] after closing"));
    EXPECT_EQ(QFileInfo(path).size(), closedSize);
}

TEST(LogTest, ALogFileThatCannotBeOpenedIsReported) {
    QFile blocker(test::testHome() + QStringLiteral("/not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(Log::setLogFile(blocker.fileName() + QStringLiteral("/corvale.log")));
    Log::line(QStringLiteral("ℹ️ [LogTest] still logged"));
}
