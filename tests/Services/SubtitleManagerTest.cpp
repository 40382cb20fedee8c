/*
 * Tests the subtitle manager from the choice of a track to the text shown at a playback time.
 * Track dictionaries are filtered into a list, from which a preferred track is loaded
 * asynchronously or a translation is requested; the results appear in published values that the
 * tests read or wait for. System languages and the translation switch come from installed
 * dependencies and the remembered language from UserDefaults, so tests that depend on them set
 * these before using a manager. The timing tests skip loading and push cues straight into the
 * published values.
 */
#include "Services/SubtitleManager.h"
#include "Services/SubtitleDependencies.h"
#include "Services/SubtitleStyleService.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Starts from the standard dependencies and replaces two of them. The translation switch answers
// for its own key only; other keys look unset. The lambdas capture by value because they outlive
// this call.
void configure(const QStringList& systemLanguages, std::optional<bool> translationEnabled = std::nullopt) {
    auto deps = SubtitleDependencies::standard();
    deps.preferredLanguages = [systemLanguages] { return systemLanguages; };
    deps.configBool = [translationEnabled](const QString& key) {
        return key == u"corvSubtitleTranslationEnabled" ? translationEnabled : std::optional<bool>();
    };
    SubtitleDependencies::install(deps);
}

QString writeFile(const QString& name, const QString& content) {
    const QString path = test::testHome() + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    return path;
}

// Inserting a map replaces keys that are already present, so extra can override the code and the
// path as well as add fields.
QVariantMap dict(const QString& code, const QString& path, const QVariantMap& extra = {}) {
    QVariantMap d{{"iso_639_1", code}, {"file_path", path}};
    d.insert(extra);
    return d;
}

Subtitle subtitleTrack(const char* code) {
    return {0, QString::fromLatin1(code), {}, {}, QStringLiteral("https://x/") + QString::fromLatin1(code) + ".srt"};
}

// Cues are numbered in the order given and are not sorted here, so callers list them by ascending
// start time.
QList<SubtitleEntry> cues(std::initializer_list<std::tuple<double, double, const char*>> list) {
    QList<SubtitleEntry> out;
    int i = 0;
    for (const auto& [start, end, text] : list)
        out.append({i++, start, end, QString::fromUtf8(text)});
    return out;
}

// A manager showing `entries` as a loaded track.
void show(SubtitleManager& manager, const QList<SubtitleEntry>& entries) {
    // The cues go out before the flag, so whoever reacts to the flag already finds them. An empty
    // list counts as not loaded.
    manager.subtitleEntries.send(entries);
    manager.isSubtitleLoaded.send(!entries.isEmpty());
}

} // namespace

TEST(SubtitleManagerTest, TracksFromDictionaries) {
    configure({"en"});
    SubtitleManager manager;
    // The file has to exist: outside offline mode a local path is checked, which is why
    // /missing.srt drops out below.
    const QString translated = writeFile(QStringLiteral("12_3_zh_hans.srt"), QStringLiteral("x"));
    // Six dictionaries leave two tracks. zh-Hans and zh_hans count as one language and the local
    // file replaces the remote one, keeping first place. The second en is a duplicate, ko points
    // to a file that is not there, and fr has no path.
    manager.setSubtitlesFromDicts({dict("zh-Hans", "https://x/zh.srt"),
                                   dict("zh_hans", translated),
                                   dict("en", "https://x/en1.srt", {{"id", 5}, {"language", "Eng"}}),
                                   dict("en", "https://x/en2.srt"),
                                   dict("ko", "/missing.srt"),
                                   {{"iso_639_1", "fr"}}},
                                  false, 12, 3);
    const auto tracks = manager.subtitles.value();
    ASSERT_EQ(tracks.size(), 2);
    EXPECT_EQ(tracks[0].filePath, translated);
    EXPECT_EQ(tracks[0].languageIso, QStringLiteral("zh_hans"));
    EXPECT_EQ(tracks[0].language, QStringLiteral("简体中文"));
    EXPECT_EQ(tracks[1].filePath, QStringLiteral("https://x/en1.srt"));
    EXPECT_EQ(tracks[1].id, 5);
    EXPECT_EQ(tracks[1].language, QStringLiteral("Eng"));
    // A language given in the dictionary is kept and also fills in the missing name; the Chinese
    // track above had none and got its label from the code.
    EXPECT_EQ(tracks[1].name, QStringLiteral("Eng"));
}

TEST(SubtitleManagerTest, OfflinePaths) {
    configure({"en"});
    SubtitleManager manager;
    const QString local = writeFile(QStringLiteral("local.srt"), QStringLiteral("x"));
    // Offline, local_path takes precedence over file_path, and a remote track without a local copy
    // is dropped. A plain local path is accepted without a look at the disk, unlike in the online
    // case.
    manager.setSubtitlesFromDicts({dict("en", "https://x/en.srt", {{"local_path", local}}),
                                   dict("fr", "https://x/fr.srt"), dict("de", "/unchecked/de.srt")},
                                  true, 1, 2);
    const auto tracks = manager.subtitles.value();
    ASSERT_EQ(tracks.size(), 2);
    EXPECT_EQ(tracks[0].filePath, local);
    EXPECT_EQ(tracks[1].filePath, QStringLiteral("/unchecked/de.srt"));
}

TEST(SubtitleManagerTest, PreferredTrack) {
    struct Case {
        const char* label;
        std::optional<QString> remembered;
        QStringList system;
        QList<Subtitle> tracks;
        std::optional<QString> chosen;
    };
    // The remembered language is tried first, then the system languages, then English if there is
    // more than one track. A base language is enough for pt to find pt-BR, but Chinese scripts are
    // kept apart: zh-Hant does not accept zh-Hans, so the choice falls to the system's ja. A lone
    // track in a foreign language is not chosen.
    const Case cases[] = {
        {"remembered base", "pt", {"fr"}, {subtitleTrack("en"), subtitleTrack("pt-BR")}, "pt-BR"},
        {"zh scripts apart", "zh-Hant", {"ja"}, {subtitleTrack("zh-Hans"), subtitleTrack("ja")}, "ja"},
        {"system exact", std::nullopt, {"ko-KR"}, {subtitleTrack("en"), subtitleTrack("ko")}, "ko"},
        {"system zh-Hans-CN", std::nullopt, {"zh-Hans-CN"}, {subtitleTrack("en"), subtitleTrack("zh_cn")}, "zh_cn"},
        {"english when several", std::nullopt, {"fr"}, {subtitleTrack("de"), subtitleTrack("en-US")}, "en-US"},
        {"single other track", std::nullopt, {"fr"}, {subtitleTrack("de")}, std::nullopt},
        {"empty system list means en", std::nullopt, {}, {subtitleTrack("de"), subtitleTrack("en")}, "en"},
    };
    for (const auto& c : cases) {
        configure(c.system);
        // The preference sits in shared defaults, so a row without one has to remove what an
        // earlier row stored.
        if (c.remembered)
            UserDefaults::standard().set("subtitle_preference", *c.remembered);
        else
            UserDefaults::standard().remove("subtitle_preference");
        SubtitleManager manager;
        const auto chosen = manager.findPreferredSubtitle(c.tracks);
        EXPECT_EQ(chosen ? std::optional<QString>(chosen->languageIso) : std::nullopt, c.chosen) << c.label;
    }
}

TEST(SubtitleManagerTest, TranslationRequestedOncePerEpisodeAndLanguage) {
    configure({"fr"}, true);
    SubtitleManager manager;
    QStringList requests;
    manager.onTranslationNeeded = [&](const QString& target, std::optional<qint64> video,
                                      std::optional<qint64> episode) {
        // Writing -1 for an absent id makes it show up in the compared string.
        requests << QStringLiteral("%1/%2/%3").arg(target).arg(video.value_or(-1)).arg(episode.value_or(-1));
    };
    // The system wants French and only German is on offer, which is what makes a translation
    // necessary.
    const QList<QVariantMap> dicts = {dict("de", "https://x/de.srt")};
    manager.setSubtitlesFromDicts(dicts, false, 1, 2);
    manager.setSubtitlesFromDicts(dicts, false, 1, 2);
    // The second identical call adds nothing, because a request is remembered by video, episode
    // and language. Episode 3 makes a new key and so a second request.
    EXPECT_EQ(requests, QStringList{"fr_FR/1/2"});
    manager.setSubtitlesFromDicts(dicts, false, 1, 3);
    EXPECT_EQ(requests.size(), 2);
    // Clearing also forgets the requests already made, so the same episode asks again and the
    // count goes to 3.
    manager.clearSubtitle();
    manager.setSubtitlesFromDicts(dicts, false, 1, 3);
    EXPECT_EQ(requests.size(), 3);

    // With no ids set, 0 takes their place in the key. The key is recorded even though this
    // manager has no callback to tell.
    SubtitleManager fresh;
    fresh.triggerTranslationIfNeeded(QStringLiteral("fr_FR"));
    EXPECT_TRUE(fresh.triggeredTranslationCallbacks().contains(QStringLiteral("0_0_fr_FR")));

    // An unset switch counts as off, so a new manager with new ids leaves the count at 3.
    configure({"fr"}, std::nullopt);
    SubtitleManager off;
    off.onTranslationNeeded = manager.onTranslationNeeded;
    off.setSubtitlesFromDicts(dicts, false, 9, 9);
    EXPECT_EQ(requests.size(), 3);
}

TEST(SubtitleManagerTest, LoadsTheChosenTrackAndRemembersAPick) {
    configure({"en"});
    SubtitleManager manager;
    const QString en = writeFile("en.srt", "1\n00:00:01,000 --> 00:00:02,000\nHello\n");
    const QString empty = writeFile("empty.srt", "nothing here");
    // Setting the tracks is enough to start loading the one that fits the system language; no
    // explicit load is needed.
    manager.setSubtitlesFromDicts({dict("en", en), dict("fr", empty)}, true, 1, 1);
    ASSERT_TRUE(test::waitFor([&] { return manager.isSubtitleLoaded.value(); }));
    EXPECT_EQ(manager.subtitleEntries.value().size(), 1);

    // The second argument marks a choice by the user, which is what gets remembered, in its mapped
    // form: fr is stored as fr_FR.
    manager.loadSubtitle(manager.subtitles.value()[1], true);
    EXPECT_EQ(UserDefaults::standard().string("subtitle_preference"), QStringLiteral("fr_FR"));
    // A file without cues must leave the flag false. Waiting for false could succeed before the
    // load has finished, so the test lets a fixed time pass instead.
    test::spin(100);
    EXPECT_FALSE(manager.isSubtitleLoaded.value());
    // Clearing drops the remembered language too, not just the cues on display.
    manager.clearSubtitle();
    EXPECT_FALSE(UserDefaults::standard().contains("subtitle_preference"));
}

TEST(SubtitleManagerTest, StaleLoadsAreDropped) {
    configure({"en"});
    SubtitleManager manager;
    const QString a = writeFile("a.srt", "1\n00:00:01,000 --> 00:00:02,000\nA\n");
    const QString b = writeFile("b.srt", "1\n00:00:01,000 --> 00:00:02,000\nB\n");
    // The second load starts while the first may still be running, and it has to win whichever
    // finishes first.
    manager.loadSubtitle({0, "en", "English", "English", a}, false);
    manager.loadSubtitle({0, "fr", "Français", "Français", b}, false);
    ASSERT_TRUE(test::waitFor([&] { return manager.isSubtitleLoaded.value(); }));
    // Gives a late result of the first load the chance to overwrite B before the text is compared.
    test::spin(50);
    EXPECT_EQ(manager.subtitleEntries.value().at(0).text, QStringLiteral("B"));

    // Clearing has to invalidate a load in progress as well; otherwise its cues would appear after
    // the reset.
    manager.loadSubtitle({0, "en", "English", "English", a}, false);
    manager.clearSubtitle();
    test::spin(100);
    EXPECT_TRUE(manager.subtitleEntries.value().isEmpty());
    EXPECT_FALSE(manager.currentSubtitle.value().has_value());
}

// Paused at 27 s, a language picked now shows its cue for 27 s at once, not when playback moves on.
TEST(SubtitleManagerTest, APickWhilePausedShowsTheCueOfThePausedTime) {
    configure({"en"});
    SubtitleManager manager;
    const QString en = writeFile("en27.srt", "1\n00:00:26,000 --> 00:00:29,000\nHello\n");
    const QString fr = writeFile("fr27.srt", "1\n00:00:26,000 --> 00:00:29,000\nBonjour\n");
    manager.loadSubtitle({0, "en", "English", "English", en}, false);
    ASSERT_TRUE(test::waitFor([&] { return manager.isSubtitleLoaded.value(); }));
    manager.updateCurrentTime(27);
    EXPECT_EQ(manager.currentSubtitleText.value(), QStringLiteral("Hello"));

    // No time update follows, just as none comes during a pause. The manager has to apply the last
    // time it was given, 27, to the new cues once they are loaded; the cue runs from 26 to 29.
    manager.loadSubtitle({0, "fr", "Français", "Français", fr}, true);
    EXPECT_TRUE(test::waitFor([&] { return manager.currentSubtitleText.value() == QStringLiteral("Bonjour"); }))
        << "still showing: " << manager.currentSubtitleText.value().toStdString();
}

TEST(SubtitleManagerTest, CueTiming) {
    SubtitleManager manager;
    show(manager,
         cues({{1.0, 2.0, "One"}, {10, 14, "Hello"}, {12, 13, "World\nHello"}, {20, 21, "A"}, {20.0005, 21, "B"}}));
    struct Case {
        double time;
        const char* text;
    };
    // A cue is shown slightly beyond its limits: 0.5 ms before the start and 0.9 ms after the end
    // still count, 2 ms after does not. Overlapping cues are joined line by line without repeats,
    // so Hello and World/Hello give two lines at 12.5. At 13.5 the cue from 10 to 14 must still be
    // found although a later one has already ended. The last row jumps back from 100 to 10.
    const Case cases[] = {
        {0.9995, "One"},        {2.0009, "One"}, {2.002, ""},    {0.5, ""}, {5, ""},
        {12.5, "Hello\nWorld"}, {13.5, "Hello"}, {20.5, "A\nB"}, {100, ""}, {10, "Hello"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.subtitleText(c.time), QString::fromUtf8(c.text)) << c.time;

    // 1.5 lies inside the first cue, so only the visibility switch can make the text empty.
    manager.isSubtitleVisible.send(false);
    EXPECT_EQ(manager.subtitleText(1.5), QString());
}

TEST(SubtitleManagerTest, OffsetFollowsTheEpisodeAndItsNotification) {
    SubtitleManager manager;
    manager.currentVideoId = 1;
    manager.currentEpisodeId = 2;
    show(manager, cues({{12, 13, "Later"}}));
    manager.updateCurrentTime(10);
    EXPECT_EQ(manager.currentSubtitleText.value(), QString());
    // The manager works with its own copy of the offset and takes the new one when the
    // notification arrives. At time 10 the lookup then uses 10 + 2 = 12, exactly where the cue
    // starts.
    SubtitleStyleService::shared().setTimeOffset(1, 2, 2);
    NotificationCenter::defaultCenter().post(QStringLiteral("SubtitleTimeOffsetDidChange"));
    manager.updateCurrentTime(10);
    EXPECT_EQ(manager.subtitleTimeOffset(), 2);
    EXPECT_EQ(manager.currentSubtitleText.value(), QStringLiteral("Later"));

    // Without a video id no stored offset applies, and reloading falls back to 0.
    manager.currentVideoId.reset();
    manager.reloadTimeOffset();
    EXPECT_EQ(manager.subtitleTimeOffset(), 0);
}

TEST(SubtitleManagerTest, LookupOverManyCues) {
    SubtitleManager manager;
    QList<SubtitleEntry> many;
    // Each cue covers the first half of its second, leaving a gap before the next one.
    for (int i = 0; i < 10000; ++i)
        many.append({i, i * 1.0, i + 0.5, QString::number(i)});
    show(manager, many);
    EXPECT_EQ(manager.findSubtitleIndex(5000.2), 5000);
    // 5000.7 lies in a gap, yet the index is still that of the last cue to have started. The index
    // alone does not say that a cue is showing; its end has to be checked too.
    EXPECT_EQ(manager.findSubtitleIndex(5000.7), 5000);
    // The calls jump far ahead, go back, stay within one cue and then step to the next, so a
    // lookup that starts from its previous position has to be right in each direction.
    EXPECT_EQ(manager.subtitleText(9000.25), QStringLiteral("9000"));
    EXPECT_EQ(manager.subtitleText(10.25), QStringLiteral("10")); // a seek back
    EXPECT_EQ(manager.subtitleText(10.35), QStringLiteral("10"));
    EXPECT_EQ(manager.subtitleText(11.1), QStringLiteral("11"));
}
