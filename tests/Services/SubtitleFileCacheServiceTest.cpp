/*
 * Tests the disk cache of translated subtitles: saving a track, listing those stored for an
 * episode, merging them with other tracks, and measuring and clearing the folder. The helpers
 * touch the folder directly, so the results are compared with real files. The file name carries
 * the key, with video id, episode id and language code joined by underscores, and a listing works
 * from that name. Several tests count files or expect no folder at all, so they need to start from
 * a clean cache directory.
 */
#include "Services/SubtitleFileCacheService.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace corvale;

namespace {

// Spelled out here instead of being asked of the service, so that moving the folder makes these
// tests fail.
QString folder() {
    return AppPaths::cachesDirectory() + QStringLiteral("/TranslatedSubtitles");
}

// A failed assertion leaves only this helper; the calling test carries on.
void touch(const QString& name, const QByteArray& content = "x") {
    QDir().mkpath(folder());
    QFile file(folder() + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as an empty string, which then fails the caller's comparison.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(SubtitleFileCacheServiceTest, SaveNamesTheFileAfterTheMappedCode) {
    SubtitleFileCacheService cache;
    // The code zh-Hans is mapped to zh_CN for the track and lower-cased for the file, so video 12
    // and episode 345 give 12_345_zh_cn.srt.
    const auto track = cache.saveTranslatedSubtitle(QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n你好\n\n"),
                                                    QStringLiteral("zh-Hans"), 12, 345);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->value("iso_639_1").toString(), QStringLiteral("zh_CN"));
    EXPECT_EQ(track->value("language").toString(), QStringLiteral("简体中文"));
    EXPECT_EQ(track->value("name").toString(), QStringLiteral("简体中文"));
    EXPECT_EQ(track->value("id").toInt(), 0);
    EXPECT_EQ(track->value("file_path").toString(), folder() + QStringLiteral("/12_345_zh_cn.srt"));
    EXPECT_TRUE(readAll(track->value("file_path").toString()).contains(u"你好"));
}

TEST(SubtitleFileCacheServiceTest, SaveReplacesAndKeepsTheOldFileOnFailure) {
    SubtitleFileCacheService cache;
    ASSERT_TRUE(cache.saveTranslatedSubtitle(QStringLiteral("first"), QStringLiteral("fr"), 1, 2));
    // Capturing starts after the first save, so the deletion message looked for below belongs to
    // the second. Both saves map fr to fr_FR and therefore aim at the same file, 1_2_fr_fr.srt.
    Log::Capture logs;
    const auto second = cache.saveTranslatedSubtitle(QStringLiteral("second"), QStringLiteral("fr"), 1, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(readAll(second->value("file_path").toString()), QStringLiteral("second"));
    EXPECT_TRUE(logs.contains(QStringLiteral("🧹 [SubtitleFileCacheService] 删除旧字幕文件: 1_2_fr_fr.srt")));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1);

    // A folder that cannot be written: the save fails and the earlier file stays as it was.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFileInfo(folder()).isWritable(); // root ignores permissions
    const auto failed = cache.saveTranslatedSubtitle(QStringLiteral("third"), QStringLiteral("fr"), 1, 2);
    // Write permission is restored before the checks, so a failing one cannot leave a locked
    // folder behind.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Where permissions have no effect the third save may well succeed, so nothing is concluded
    // from it.
    if (!writable) {
        EXPECT_FALSE(failed);
        EXPECT_TRUE(logs.contains(QStringLiteral("❌ [SubtitleTranslationHelper] 保存翻译字幕失败: ")));
        EXPECT_EQ(readAll(second->value("file_path").toString()), QStringLiteral("second"));
    }
}

TEST(SubtitleFileCacheServiceTest, CodesThatCannotBeFileNamesAreRefused) {
    SubtitleFileCacheService cache;
    // The code becomes part of a path, so separators, leading dots, line breaks and an empty code
    // are all refused. The trailing line break has its own row because the $ of a regular
    // expression can also match just before a final newline.
    for (const char* code : {"../../etc/x", "a/b", "", "..", "en\nfr", ".hidden", "en\n"})
        EXPECT_FALSE(cache.saveTranslatedSubtitle(QStringLiteral("x"), QString::fromLatin1(code), 1, 2)) << code;
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 0);
}

TEST(SubtitleFileCacheServiceTest, ListingAndMerging) {
    SubtitleFileCacheService cache;
    EXPECT_TRUE(cache.getLocalTranslatedSubtitles(12, 3).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder())); // listing does not create the folder
    // The extension matches in any case, but .vtt is left out. 12_34_en.srt belongs to episode 34
    // and must not be caught by the prefix 12_3. A name with nothing after the last underscore is
    // still listed, with an empty code.
    for (const char* name :
         {"12_3_en.SRT", "12_3_fr.srt", "12_3_de.vtt", "12_34_en.srt", "12_3_.srt", "12_3_pt_br.srt"})
        touch(QString::fromLatin1(name));
    const auto listed = cache.getLocalTranslatedSubtitles(12, 3);
    QStringList codes;
    for (const auto& t : listed)
        codes << t.value("iso_639_1").toString();
    // The order is ascending with the empty code first, which puts en at index 1 and pt_br at
    // index 3 for the checks below.
    EXPECT_EQ(codes, (QStringList{"", "en", "fr", "pt_br"}));
    EXPECT_EQ(listed[3].value("language").toString(), QStringLiteral("Português"));
    EXPECT_EQ(listed[1].value("local_path"), listed[1].value("file_path"));

    const QList<QVariantMap> tracks = {{{"iso_639_1", "EN"}, {"file_path", "https://x/en.srt"}},
                                       {{"iso_639_1", "zh-CN"}, {"file_path", "https://x/zh.srt"}}};
    // The given tracks stay in front and win: the local en is dropped because EN matches it
    // regardless of case. The remaining local tracks follow in listing order.
    const auto merged = cache.mergeLocalTranslatedSubtitles(tracks, 12, 3);
    QStringList mergedCodes;
    for (const auto& t : merged)
        mergedCodes << t.value("iso_639_1").toString();
    EXPECT_EQ(mergedCodes, (QStringList{"EN", "zh-CN", "", "fr", "pt_br"}));
}

TEST(SubtitleFileCacheServiceTest, SizeAndClear) {
    SubtitleFileCacheService cache;
    EXPECT_EQ(cache.cacheSize(), 0);
    touch(QStringLiteral("1_1_en.srt"), QByteArray(100, 'a'));
    touch(QStringLiteral("1_2_en.srt"), QByteArray(23, 'a'));
    EXPECT_EQ(cache.cacheSize(), 123);
    cache.clearAll();
    EXPECT_EQ(cache.cacheSize(), 0);
    // Clearing removes the content, but a folder is there afterwards.
    EXPECT_TRUE(QFileInfo(folder()).isDir());
}
