#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct ProbeResult {
    long first = -1;
    long again = -1;
    long pages = 0;
};

// Runs the allocator probe (tests/tools/AllocatorProbe.cpp): a fresh process, so that its allocator is set up before
// any thread exists, as in the app.
ProbeResult runProbe(const QStringList& arguments) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(CORVALE_ALLOCATOR_PROBE_PATH), arguments);
    EXPECT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral("first (\\d+) again (\\d+) pages (\\d+)"));
    const auto match = line.match(output);
    EXPECT_TRUE(match.hasMatch()) << output.toStdString();
    ProbeResult result;
    if (match.hasMatch()) {
        result = {match.captured(1).toLong(), match.captured(2).toLong(), match.captured(3).toLong()};
    }
    return result;
}

} // namespace

// A fresh page costs a fault on its first write (tens of microseconds each on a busy machine): the first episode's
// decoder finds memory written at start-up, and the next one what the first freed, both on threads of their own.
TEST(ProcessMemoryTest, DecoderSizedMemoryFreedComesBackWithoutNewPageFaults) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator replaces the C library's";
#endif
    const auto configured = runProbe({});
    ASSERT_GT(configured.pages, 0);
    EXPECT_LT(configured.first, configured.pages / 20) << "of " << configured.pages << " pages";
    EXPECT_LT(configured.again, configured.pages / 20) << "of " << configured.pages << " pages";

    // The C library's defaults, nothing written in advance: what the counts above are measured against.
    const auto defaults = runProbe({QStringLiteral("--library-defaults")});
    EXPECT_GT(defaults.first, defaults.pages / 2) << "of " << defaults.pages << " pages";
}
