// The build as a newcomer's second `scripts/test` or `scripts/run` meets it: configuring again with nothing changed
// must leave every generated source as it was, or ninja recompiles it and relinks everything above it.
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

bool configureInto(const QString& buildDir, QByteArray& output) {
    test::ChildProcess cmake;
    const auto program = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (program.isEmpty() ||
        !cmake.start(program, {QStringLiteral("-S"), QStringLiteral(CORVALE_SOURCE_DIR), QStringLiteral("-B"), buildDir,
                               QStringLiteral("-G"), QStringLiteral("Ninja"), QStringLiteral("--log-level=WARNING")}))
        return false;
    const bool finished = cmake.waitForFinished(300000);
    output = cmake.output();
    return finished && cmake.exitCode() == 0;
}

// Every source file the configure step generated (what a compile step reads), by path.
QStringList generatedSources(const QString& buildDir) {
    QStringList files;
    QDirIterator it(buildDir,
                    {QStringLiteral("*.cpp"), QStringLiteral("*.cxx"), QStringLiteral("*.h"), QStringLiteral("*.hxx"),
                     QStringLiteral("*.qrc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

TEST(BuildSetupTest, ASecondConfigureWithNothingChangedRewritesNoSource) {
    const QString buildDir = test::testHome() + QStringLiteral("/build");
    QByteArray output;
    ASSERT_TRUE(configureInto(buildDir, output)) << output.toStdString();
    const auto files = generatedSources(buildDir);
    ASSERT_FALSE(files.isEmpty());
    // Dated far back, so that a rewrite shows even within the file system's time resolution.
    const auto past = QDateTime::fromSecsSinceEpoch(1000000000);
    for (const auto& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime)) << path.toStdString();
    }
    ASSERT_TRUE(configureInto(buildDir, output)) << output.toStdString();
    QStringList rewritten;
    for (const auto& path : files)
        if (QFileInfo(path).lastModified() != past)
            rewritten.append(path.mid(buildDir.size() + 1));
    EXPECT_TRUE(rewritten.isEmpty()) << rewritten.join(QLatin1Char(' ')).toStdString();
}

} // namespace
