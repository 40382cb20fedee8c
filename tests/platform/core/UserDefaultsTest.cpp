#include "platform/core/UserDefaults.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSize>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

using namespace corvale;

namespace {

QString storePath() {
    return test::testHome() + QStringLiteral("/store/Defaults.dat");
}

// The payload written with counter n: large enough that a write takes a while, and tied to n so a reader can
// tell a consistent state from a torn one.
QByteArray payloadFor(qint64 n) {
    return QByteArray::number(n).repeated(20000);
}

} // namespace

TEST(UserDefaultsTest, TypedValuesRoundTripThroughTheFile) {
    const QVariantMap nested{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QVariantList{QStringLiteral("x"), 2.5}}};
    const auto when = QDateTime::fromSecsSinceEpoch(1734200000, QTimeZone::utc());
    {
        UserDefaults defaults(storePath());
        defaults.set(QStringLiteral("text"), QStringLiteral("héllo 你好"));
        defaults.set(QStringLiteral("int"), qint64(1) << 40);
        defaults.set(QStringLiteral("double"), 0.125);
        defaults.set(QStringLiteral("false"), false);
        defaults.set(QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3));
        defaults.set(QStringLiteral("list"), QStringList{QStringLiteral("en-US")});
        defaults.set(QStringLiteral("map"), nested);
        defaults.set(QStringLiteral("date"), when);
    }
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.string(QStringLiteral("text")), QStringLiteral("héllo 你好"));
    EXPECT_EQ(reopened.integer(QStringLiteral("int")), qint64(1) << 40);
    EXPECT_EQ(reopened.doubleValue(QStringLiteral("double")), 0.125);
    EXPECT_EQ(reopened.boolean(QStringLiteral("false")), false);
    EXPECT_EQ(reopened.data(QStringLiteral("bytes")), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(reopened.stringList(QStringLiteral("list")), QStringList{QStringLiteral("en-US")});
    EXPECT_EQ(reopened.map(QStringLiteral("map")), nested);
    EXPECT_EQ(reopened.value(QStringLiteral("date")).toDateTime(), when);
    EXPECT_EQ(reopened.allKeys().size(), 8);
}

TEST(UserDefaultsTest, AbsentIsToldApartFromFalseAndZero) {
    UserDefaults defaults(storePath());
    EXPECT_EQ(defaults.boolean(QStringLiteral("sync_data_enabled")), std::nullopt);
    EXPECT_FALSE(defaults.contains(QStringLiteral("sync_data_enabled")));
    defaults.set(QStringLiteral("sync_data_enabled"), false);
    EXPECT_EQ(defaults.boolean(QStringLiteral("sync_data_enabled")), false);
    EXPECT_TRUE(defaults.contains(QStringLiteral("sync_data_enabled")));
    EXPECT_EQ(defaults.integer(QStringLiteral("count")), std::nullopt);
    defaults.set(QStringLiteral("count"), 0);
    EXPECT_EQ(defaults.integer(QStringLiteral("count")), 0);
}

TEST(UserDefaultsTest, ReadsConvertBetweenKindsOnlyWhereTheMeaningIsClear) {
    struct Case {
        QVariant stored;
        std::optional<QString> text;
        std::optional<qint64> integer;
        std::optional<bool> boolean;
        std::optional<QByteArray> data;
    };
    const std::vector<Case> cases{
        {QStringLiteral("12"), QStringLiteral("12"), 12, std::nullopt, std::nullopt},
        {QStringLiteral("1"), QStringLiteral("1"), 1, true, std::nullopt},
        {QStringLiteral("abc"), QStringLiteral("abc"), std::nullopt, std::nullopt, std::nullopt},
        {7, QStringLiteral("7"), 7, true, std::nullopt},
        {2.9, QStringLiteral("2.9"), 2, true, std::nullopt},
        {true, std::nullopt, 1, true, std::nullopt},
        {QByteArray("x"), std::nullopt, std::nullopt, std::nullopt, QByteArray("x")},
        {QVariantList{1}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    UserDefaults defaults(storePath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        defaults.set(QStringLiteral("k"), c.stored);
        EXPECT_EQ(defaults.string(QStringLiteral("k")), c.text);
        EXPECT_EQ(defaults.integer(QStringLiteral("k")), c.integer);
        EXPECT_EQ(defaults.boolean(QStringLiteral("k")), c.boolean);
        EXPECT_EQ(defaults.data(QStringLiteral("k")), c.data);
        EXPECT_EQ(defaults.map(QStringLiteral("k")), std::nullopt);
    }
}

TEST(UserDefaultsTest, RemoveAndInvalidValuesDeleteTheKey) {
    {
        UserDefaults defaults(storePath());
        defaults.set(QStringLiteral("a"), 1);
        defaults.set(QStringLiteral("b"), 2);
        defaults.remove(QStringLiteral("a"));
        defaults.set(QStringLiteral("b"), QVariant());
        defaults.set(QStringLiteral("cache_category_videos_1"), QByteArray("x"));
    }
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.allKeys(), QStringList{QStringLiteral("cache_category_videos_1")});
}

TEST(UserDefaultsTest, UnsupportedValuesAreRefusedAndThePreviousValueStays) {
    Log::Capture log;
    UserDefaults defaults(storePath());
    defaults.set(QStringLiteral("k"), QStringLiteral("kept"));
    defaults.set(QStringLiteral("k"), QVariant::fromValue(QSize(1, 2)));
    defaults.set(QStringLiteral("k"), QVariantList{QVariant::fromValue(QPoint(1, 2))});
    EXPECT_EQ(defaults.string(QStringLiteral("k")), QStringLiteral("kept"));
    EXPECT_TRUE(log.contains(QStringLiteral("[UserDefaults] Refused")));
}

TEST(UserDefaultsTest, ASetIsVisibleAtOnceAndReachesTheFileWithoutAFlush) {
    UserDefaults defaults(storePath());
    defaults.set(QStringLiteral("vstatus"), QStringLiteral("ok"));
    EXPECT_EQ(defaults.string(QStringLiteral("vstatus")), QStringLiteral("ok"));
    ASSERT_TRUE(test::waitFor(
        [] {
            UserDefaults other(storePath());
            return other.string(QStringLiteral("vstatus")) == QStringLiteral("ok");
        },
        3000));
}

TEST(UserDefaultsTest, ManyThreadsWritingAndReadingKeepEveryValue) {
    UserDefaults defaults(storePath());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&defaults, t] {
            for (int i = 0; i < 200; ++i) {
                defaults.set(QStringLiteral("t%1_%2").arg(t).arg(i), i);
                (void)defaults.allKeys();
                (void)defaults.integer(QStringLiteral("t0_0"));
            }
        });
    }
    for (auto& th : threads)
        th.join();
    ASSERT_TRUE(defaults.flush());
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.allKeys().size(), 800);
    EXPECT_EQ(reopened.integer(QStringLiteral("t3_199")), 199);
}

TEST(UserDefaultsTest, LeftoversOfAnInterruptedWriteDoNotHideThePreviousState) {
    {
        UserDefaults defaults(storePath());
        defaults.set(QStringLiteral("userInfo"), QByteArray("{\"name\":\"a\"}"));
    }
    // What a write cut short leaves behind: a partial temporary file next to the store.
    const auto bytes = [] {
        QFile f(storePath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QFile partial(storePath() + QStringLiteral(".Xa1b2c"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write(bytes.left(bytes.size() / 2));
    partial.close();

    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.data(QStringLiteral("userInfo")), QByteArray("{\"name\":\"a\"}"));
}

TEST(UserDefaultsTest, ATruncatedStoreIsMovedAsideAndTheStoreStartsEmpty) {
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    {
        UserDefaults defaults(storePath());
        defaults.set(QStringLiteral("k"), QStringLiteral("v"));
    }
    QFile f(storePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() - 3));
    f.close();

    Log::Capture log;
    UserDefaults reopened(storePath());
    EXPECT_TRUE(reopened.allKeys().isEmpty());
    EXPECT_TRUE(QFile::exists(storePath() + QStringLiteral(".corrupt")));
    EXPECT_TRUE(log.contains(QStringLiteral("moved aside")));
}

// Run only by the next test, in a child process: rewrites the store in a loop until it is killed.
TEST(UserDefaultsTest, DISABLED_WriterChild) {
    const auto path = qEnvironmentVariable("CORVALE_DEFAULTS_CHILD_PATH");
    ASSERT_FALSE(path.isEmpty());
    UserDefaults defaults(path);
    for (qint64 n = 1;; ++n) {
        defaults.set(QStringLiteral("payload"), payloadFor(n));
        defaults.set(QStringLiteral("counter"), n);
        defaults.flush();
    }
}

TEST(UserDefaultsTest, KilledWriterLeavesThePreviousStateReadable) {
    const auto path = storePath();
    test::ChildProcess child;
    ASSERT_TRUE(child.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--gtest_also_run_disabled_tests"),
                             QStringLiteral("--gtest_filter=UserDefaultsTest.DISABLED_WriterChild")},
                            {QStringLiteral("CORVALE_DEFAULTS_CHILD_PATH=") + path}));

    for (int round = 0; round < 3; ++round) {
        // Let it write a few generations, then kill it while it is most likely in the middle of one.
        qint64 seen = 0;
        ASSERT_TRUE(test::waitFor(
            [&] {
                UserDefaults reader(path);
                seen = reader.integer(QStringLiteral("counter")).value_or(0);
                return seen > 3 * (round + 1);
            },
            20000));
        if (round == 2)
            child.sendSignal(SIGKILL); // no destructor, no flush
    }
    ASSERT_TRUE(child.waitForFinished(10000));

    UserDefaults survivor(path);
    const auto counter = survivor.integer(QStringLiteral("counter"));
    ASSERT_TRUE(counter.has_value());
    EXPECT_GE(*counter, 9);
    // Payload and counter are written together by each save, so a state from one save carries matching values.
    const auto payload = survivor.data(QStringLiteral("payload"));
    ASSERT_TRUE(payload.has_value());
    EXPECT_TRUE(*payload == payloadFor(*counter) || *payload == payloadFor(*counter + 1));
}

TEST(UserDefaultsTest, StandardLivesInTheSettingsFolderAndIsFreshPerReset) {
    auto& defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults.filePath().startsWith(AppPaths::settingsDirectory()));
    EXPECT_FALSE(defaults.filePath().startsWith(AppPaths::secretsDirectory()));
    defaults.set(QStringLiteral("appLanguageCode"), QStringLiteral("zh-Hans"));
    SharedInstances::resetAll(); // flushes and drops the instance; the file stays
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("appLanguageCode")), QStringLiteral("zh-Hans"));
}
