#include "Services/Downloads/DownloadPathManager.h"
#include "Services/Downloads/DownloadTaskId.h"

#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

QString docs(const QString& relative) {
    return DownloadPathManager::documentsDirectory() + QLatin1Char('/') + relative;
}

void touch(const QString& relative, const QByteArray& bytes = "x") {
    const auto path = docs(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

bool exists(const QString& relative) {
    return QFileInfo::exists(docs(relative));
}

} // namespace

TEST(DownloadPathManagerTest, TaskIdsAndNames) {
    EXPECT_EQ(DownloadTaskId::make(12, 345, QStringLiteral("720p")), QStringLiteral("12_345_720p"));
    EXPECT_EQ(DownloadPathManager::playlistRelativePath(12, 345, QStringLiteral("720p")),
              QStringLiteral("Downloads/12_345_720p.m3u8"));
    EXPECT_EQ(DownloadPathManager::absolutePath(QStringLiteral("Downloads/12_345_720p.m3u8")),
              docs(QStringLiteral("Downloads/12_345_720p.m3u8")));
    EXPECT_EQ(DownloadPathManager::playlistPath(QStringLiteral("Downloads/12_345_720p.m3u8")),
              docs(QStringLiteral("Downloads/12_345_720p.m3u8")));
    for (const char* outside : {"Downloads/../DownloadTasks.db", "../x.m3u8", "Downloads/../../x.m3u8", "x.m3u8"})
        EXPECT_FALSE(DownloadPathManager::playlistPath(QString::fromUtf8(outside))) << outside;

    for (const char* valid : {"12_345_720p", "1_2_4K", "-1_2_360p"})
        EXPECT_TRUE(DownloadTaskId::isValid(QString::fromUtf8(valid))) << valid;
    for (const char* invalid :
         {"12_345", "12_345_", "a_345_720p", "12_345_../..", "12_345_720p/x", "12_345_7 20p", "12_34_720p_x", ""})
        EXPECT_FALSE(DownloadTaskId::isValid(QString::fromUtf8(invalid))) << invalid;

    const auto parts = DownloadTaskId::split(QStringLiteral("12_34_720p_x"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->resolution, QStringLiteral("720p_x"));
    for (const char* unsplittable : {"12_34", "abc_34_720p", "_34_720p", "12__720p", " 12_34_720p"})
        EXPECT_FALSE(DownloadTaskId::split(QString::fromUtf8(unsplittable))) << unsplittable;

    for (const char* name : {"0.ts", "17.ts"})
        EXPECT_TRUE(DownloadTaskId::isSegmentFileName(QString::fromUtf8(name))) << name;
    for (const char* name : {"01.ts", "cached.m3u8", "../x.ts", "a.ts", "key_0.key"})
        EXPECT_FALSE(DownloadTaskId::isSegmentFileName(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(DownloadTaskId::isKeyFileName(QStringLiteral("key_3.key")));
    EXPECT_FALSE(DownloadTaskId::isKeyFileName(QStringLiteral("key_.key")));
    for (const char* code : {"en", "zh-Hans", "pt_BR"})
        EXPECT_TRUE(DownloadTaskId::isValidLanguageCode(QString::fromUtf8(code))) << code;
    for (const char* code : {"", "../en", "en/x", "en.srt", "-en"})
        EXPECT_FALSE(DownloadTaskId::isValidLanguageCode(QString::fromUtf8(code))) << code;

    // A final line feed is no part of a name, whichever pattern checks it.
    const QString lf = QStringLiteral("\n");
    EXPECT_FALSE(DownloadTaskId::isValid(QStringLiteral("12_345_720p") + lf));
    EXPECT_FALSE(DownloadTaskId::split(QStringLiteral("12") + lf + QStringLiteral("_345_720p")));
    EXPECT_FALSE(DownloadTaskId::isValidResolutionLabel(QStringLiteral("720p") + lf));
    EXPECT_FALSE(DownloadTaskId::isValidLanguageCode(QStringLiteral("en") + lf));
    EXPECT_FALSE(DownloadTaskId::isSegmentFileName(QStringLiteral("0.ts") + lf));
    EXPECT_FALSE(DownloadTaskId::isKeyFileName(QStringLiteral("key_0.key") + lf));
}

TEST(DownloadPathManagerTest, EnsureDirectoryReplacesAFileInTheWay) {
    touch(QStringLiteral("Downloads/Segments"));
    Log::Capture capture;
    const auto segments = DownloadPathManager::segmentsDirectory();
    EXPECT_TRUE(QFileInfo(segments).isDir());
    EXPECT_TRUE(capture.contains(QStringLiteral("⚠️ 路径是文件而不是目录，删除: ")));

    Log::Capture again;
    DownloadPathManager::ensureDirectory(segments);
    EXPECT_TRUE(again.lines().isEmpty());
    EXPECT_FALSE(DownloadPathManager::taskSegmentsDirectory(QStringLiteral("../../etc")).has_value());
}

TEST(DownloadPathManagerTest, DeleteSegmentsKeepsKeysAndCache) {
    touch(QStringLiteral("Downloads/Segments/1_2_720p/0.ts"));
    touch(QStringLiteral("Downloads/Segments/1_2_720p/1.ts"));
    touch(QStringLiteral("Downloads/Segments/1_2_720p/key_0.key"));
    touch(QStringLiteral("Downloads/Segments/1_2_720p/cached.m3u8"));
    DownloadPathManager::deleteSegments(QStringLiteral("1_2_720p"));
    EXPECT_FALSE(exists(QStringLiteral("Downloads/Segments/1_2_720p/0.ts")));
    EXPECT_FALSE(exists(QStringLiteral("Downloads/Segments/1_2_720p/1.ts")));
    EXPECT_TRUE(exists(QStringLiteral("Downloads/Segments/1_2_720p/key_0.key")));
    EXPECT_TRUE(exists(QStringLiteral("Downloads/Segments/1_2_720p/cached.m3u8")));

    DownloadPathManager::deleteSegments(QStringLiteral("3_4_720p"));
    EXPECT_TRUE(QFileInfo(docs(QStringLiteral("Downloads/Segments/3_4_720p"))).isDir());
}

TEST(DownloadPathManagerTest, DeleteTaskFiles) {
    touch(QStringLiteral("Downloads/1_2_720p.m3u8"));
    touch(QStringLiteral("Downloads/Segments/1_2_720p/0.ts"));
    touch(QStringLiteral("Subtitles/1_2_720p/en.srt"));
    touch(QStringLiteral("Downloads/1_2_1080p.m3u8"));
    EXPECT_TRUE(DownloadPathManager::deleteTaskFiles(1, 2, QStringLiteral("720p")));
    EXPECT_FALSE(exists(QStringLiteral("Downloads/1_2_720p.m3u8")));
    EXPECT_FALSE(exists(QStringLiteral("Downloads/Segments/1_2_720p")));
    EXPECT_FALSE(exists(QStringLiteral("Subtitles/1_2_720p")));
    EXPECT_TRUE(exists(QStringLiteral("Downloads/1_2_1080p.m3u8")));
    EXPECT_TRUE(DownloadPathManager::deleteTaskFiles(5, 6, QStringLiteral("720p")));
    // A label that is not a plain label never reaches the file system.
    touch(QStringLiteral("keep/me.txt"));
    EXPECT_FALSE(DownloadPathManager::deleteTaskFiles(1, 2, QStringLiteral("720p/../../../keep")));
    EXPECT_TRUE(exists(QStringLiteral("keep/me.txt")));
}

TEST(DownloadPathManagerTest, CleanupOrphans) {
    const QStringList files = {"Downloads/1_1_720p.m3u8",
                               "Downloads/2_2_720p.m3u8",
                               "Downloads/notes.txt",
                               "Downloads/Segments/1_1_720p/0.ts",
                               "Downloads/Segments/2_2_720p/0.ts",
                               "Downloads/Segments/plain.bin",
                               "Downloads/Segments/.hidden/x",
                               "Subtitles/1_1_720p/en.srt",
                               "Subtitles/2_2_720p/en.srt",
                               "Subtitles/readme"};
    for (const auto& f : files)
        touch(f);
    {
        Log::Capture capture;
        EXPECT_EQ(DownloadPathManager::cleanupOrphans({QStringLiteral("1_1_720p"), QStringLiteral("2_2_720p")}), 0);
        EXPECT_TRUE(capture.contains(QStringLiteral("ℹ️ [孤儿清理] 未发现无主下载文件")));
    }
    EXPECT_EQ(DownloadPathManager::cleanupOrphans({QStringLiteral("1_1_720p")}), 3);
    EXPECT_TRUE(exists(QStringLiteral("Downloads/1_1_720p.m3u8")));
    EXPECT_FALSE(exists(QStringLiteral("Downloads/2_2_720p.m3u8")));
    EXPECT_FALSE(exists(QStringLiteral("Downloads/Segments/2_2_720p")));
    EXPECT_FALSE(exists(QStringLiteral("Subtitles/2_2_720p")));
    EXPECT_EQ(DownloadPathManager::cleanupOrphans({}), 3);
    for (const char* kept :
         {"Downloads/notes.txt", "Downloads/Segments/plain.bin", "Downloads/Segments/.hidden/x", "Subtitles/readme"})
        EXPECT_TRUE(exists(QString::fromUtf8(kept))) << kept;
}

TEST(DownloadPathManagerTest, ClearLegacySubtitleCacheStopsAtTheFirstGap) {
    auto& defaults = UserDefaults::standard();
    for (int n : {0, 1, 3})
        defaults.set(QStringLiteral("subtitle_7_8_%1").arg(n), QByteArray("srt"));
    EXPECT_EQ(DownloadPathManager::clearLegacySubtitleCache(7, 8), 2);
    EXPECT_FALSE(defaults.contains(QStringLiteral("subtitle_7_8_0")));
    EXPECT_TRUE(defaults.contains(QStringLiteral("subtitle_7_8_3")));
    Log::Capture capture;
    EXPECT_EQ(DownloadPathManager::clearLegacySubtitleCache(7, 9), 0);
    EXPECT_TRUE(capture.lines().isEmpty());
}
