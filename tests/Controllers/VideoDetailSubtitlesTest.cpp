/*
 * Exercises the show page's subtitles end to end: received tracks merged with the .srt files kept
 * in the cache folder, translation requests, and the player's state around the subtitle sheet. The
 * tests open show 101, usually hand tracks to applyEpisodeSubtitles, and read the outcome from the
 * page, its player view and the subtitle manager. Translations finish asynchronously, so tests
 * wait on visible state, such as the track list or resumeAfterSubtitleTranslation, before they
 * assert. Translator, shared cache database and media player are fakes, but subtitle files are
 * really written to disk.
 */
#include "Controllers/VideoDetailViewController.h"

#include "Controllers/PanelTestSupport.h"
#include "Controllers/SearchScreenContract.h"
#include "Controllers/SubtitleStyleViewController.h"
#include "Controllers/VideoDetailPageFixture.h"
#include "Services/FakeTranslator.h"
#include "Services/FirebaseTranslationCacheService.h"
#include "Services/SharedTranslationDatabase.h"
#include "Services/SubtitleManager.h"
#include "Services/SubtitleTranslationService.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/AppPaths.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "support/FakeMediaPlayer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace corvale;
using namespace corvale::pagetest;

namespace {

// The translation test reads the first cue back as "th_TH:Hello", so a change to this text has to
// be made there too.
const QByteArray kEnglishCues = "1\n00:00:01,000 --> 00:00:02,000\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nWorld\n";

// Has to name the same folder the page uses: tests plant files here before a merge and look here
// for what a translation saved.
QString translatedFolder() {
    return AppPaths::cachesDirectory() + QStringLiteral("/TranslatedSubtitles");
}

// Keeps a translated file as the page's pipeline would have, for the episode's next start.
void keepTranslation(qint64 show, qint64 episode, const QString& code) {
    // Creates missing parents and succeeds if the folder is already there, which matters because a
    // test may just have removed it.
    QDir().mkpath(translatedFolder());
    // Show 101, episode 10101 and code "th" give "101_10101_th.srt". The code goes in exactly as
    // passed, capitals included.
    test::writeFile(translatedFolder() + QStringLiteral("/%1_%2_%3.srt").arg(show).arg(episode).arg(code),
                    kEnglishCues);
}

// Keeps list order and duplicates, so comparing the result checks the sequence of tracks and not
// just which languages are present. A track without a code contributes an empty string.
QStringList codesOf(const QList<QVariantMap>& tracks) {
    QStringList codes;
    for (const auto& t : tracks)
        codes << t.value(QStringLiteral("iso_639_1")).toString();
    return codes;
}

// Records each keyword instead of searching, so a test can check what the page asked for.
class StandInSearchScreen final : public SearchScreenContract {
public:
    QStringList searched;
    void searchKeyword(const QString& keyword) override { searched << keyword; }
};

// Show 101 with ten episodes; its first episode (10101) is selected at once. Subtitle translations go to a fake
// translator and an in-memory shared cache.
class VideoDetailSubtitlesTest : public VideoDetailPageFixture {
protected:
    void SetUp() override {
        VideoDetailPageFixture::SetUp();
        test::FakeMediaPlayer::install();
        test::configureTranslation(true);
        // The hook hands out addresses of this fixture's members, so a page built with them has to
        // be gone before those members are destroyed.
        customizeDependencies = [this](VideoDetailViewController::Dependencies& deps) {
            deps.translationCache = &sharedCache;
            deps.subtitleTranslation = &translation;
        };
    }
    // The search factory, the subtitle dependencies and the fake player are installed through
    // static calls and would otherwise carry over into the next test. The base class tears down
    // first, while the fakes are still in place.
    void TearDown() override {
        VideoDetailPageFixture::TearDown();
        SearchScreenContract::setFactory({});
        SubtitleDependencies::install(SubtitleDependencies::standard());
        test::FakeMediaPlayer::uninstall();
    }
    // The detail has to be set before the page opens, because the first episode is expected to be
    // selected by the time open returns. Its id, 10101, is the one used in the file names and
    // translation requests below.
    VideoDetailViewController* openShow() {
        detail = makeDetail(101, makeEpisodes(101, 10), QStringLiteral("Moonlit Vows"));
        auto* page = open({{QStringLiteral("id"), qint64(101)}});
        EXPECT_EQ(page->selectedEpisodeId(), 10101);
        return page;
    }
    // Each call writes the same path again and returns it, so tracks built from several calls
    // share one file.
    QString englishSource() { return test::writeFile(test::testHome() + QStringLiteral("/en.srt"), kEnglishCues); }
    // A fatal gtest assertion needs a void function and returns only from this helper: when
    // loading fails, play is skipped but the calling test goes on.
    static void startPlaying(VideoDetailViewController* page) {
        ASSERT_TRUE(page->playerView()->playVideo(QStringLiteral("https://cdn.example.com/a.m3u8"), false, 0));
        page->playerView()->play();
    }

    // Declaration order matters for these four members. The cache's lambda reads db through this,
    // and translation holds the translator's address, so each service is declared after what it
    // uses and is destroyed before it.
    std::shared_ptr<InMemorySharedTranslationDatabase> db = std::make_shared<InMemorySharedTranslationDatabase>();
    FirebaseTranslationCacheService sharedCache{[this](const QString&) { return db; }};
    test::FakeTranslator translator;
    SubtitleTranslationService translation{&translator, 2000};
};

// Received tracks keep their order and come first; a kept file is appended only when its language
// is not there yet. With en and es received and es, fr and zh-Hans kept, the kept es is dropped
// and the other two follow. Codes match regardless of case and of hyphen or underscore, and the
// received spelling wins, so "zh_Hans" with a kept "zh-hans" stays one track.
TEST_F(VideoDetailSubtitlesTest, EpisodeTracksAreMergedWithTheTranslationsKeptOnTheDevice) {
    struct Case {
        const char* name;
        QStringList received;
        QStringList kept;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"kept languages the server lacks follow, in file order",
         {"en", "es"},
         {"es", "fr", "zh-Hans"},
         {"en", "es", "fr", "zh-Hans"}},
        {"one language however it is written", {"zh_Hans"}, {"zh-hans"}, {"zh_Hans"}},
        {"nothing at all", {}, {}, {}},
        {"only a kept translation", {}, {"fr"}, {"fr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files kept by the previous case would otherwise be merged into this one.
        QDir(translatedFolder()).removeRecursively();
        for (const auto& code : c.kept)
            keepTranslation(101, 10101, code);
        auto* page = openShow();
        QList<QVariantMap> received;
        for (const auto& code : c.received)
            received << test::track(code, englishSource());
        page->applyEpisodeSubtitles(received);
        // The merged list has to reach three places: the page, the player view and the subtitle
        // manager. The manager's copy is compared by size only.
        EXPECT_EQ(codesOf(page->currentSubtitles()), c.expected);
        EXPECT_EQ(codesOf(page->playerView()->currentSubtitles()), c.expected);
        EXPECT_EQ(page->playerView()->subtitleManager().subtitles.value().size(), c.expected.size());
        // Takes down this case's window, and the page in it, before the next turn opens another.
        window.reset();
    }
}

TEST_F(VideoDetailSubtitlesTest, ATranslationAddsTheTrackAndShowsItWithoutRememberingIt) {
    auto* page = openShow();
    const QString source = englishSource();
    // All three tracks point at one file, so the translated text does not reveal which of them
    // served as the source.
    page->applyEpisodeSubtitles({test::track(QStringLiteral("zh"), source),
                                 test::track(QStringLiteral("en_US"), source),
                                 test::track(QStringLiteral("ja"), source)});
    page->requestSubtitleTranslation(page->currentSubtitles(), QStringLiteral("th"), 101, 10101);
    // Three received tracks plus the translated one make four; the fourth arrives only once the
    // event loop has run.
    ASSERT_TRUE(test::waitFor([&] { return page->currentSubtitles().size() == 4; }, 10000));

    // The track keeps the server's code; its file is named with the code lower-cased.
    EXPECT_EQ(codesOf(page->currentSubtitles()), (QStringList{"zh", "en_US", "ja", "th_TH"}));
    EXPECT_TRUE(QFile::exists(translatedFolder() + QStringLiteral("/101_10101_th_th.srt")));
    const auto current = page->playerView()->subtitleManager().currentSubtitle.value();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->languageIso, QStringLiteral("th_TH"));
    // The cues may be loaded after the track has become current, so they get a wait of their own.
    ASSERT_TRUE(
        test::waitFor([&] { return !page->playerView()->subtitleManager().subtitleEntries.value().isEmpty(); }));
    // The fake translator's text is the target code, a colon and the source text, which shows that
    // the translated file is on screen rather than the English one.
    EXPECT_EQ(page->playerView()->subtitleManager().subtitleEntries.value().first().text,
              QStringLiteral("th_TH:Hello"));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("subtitle_preference")))
        << "a machine translation is shown, not chosen";
    EXPECT_FALSE(page->loadingIndicator()->isAnimating());
    EXPECT_FALSE(page->resumeAfterSubtitleTranslation());
}

// The kept "th" and the new "th_TH" count as one language, so the list stays two long and its
// second entry is swapped.
TEST_F(VideoDetailSubtitlesTest, ATranslationReplacesATrackOfTheSameLanguage) {
    auto* page = openShow();
    const QString source = englishSource();
    keepTranslation(101, 10101, QStringLiteral("th"));
    page->applyEpisodeSubtitles({test::track(QStringLiteral("en"), source)});
    ASSERT_EQ(codesOf(page->currentSubtitles()), (QStringList{"en", "th"}));
    page->requestSubtitleTranslation(page->currentSubtitles(), QStringLiteral("th"), 101, 10101);
    // The number of tracks does not change here, so it cannot signal the end. The request count
    // shows that the translator was asked although a kept file existed, and the cleared flag shows
    // that the run is over.
    ASSERT_TRUE(
        test::waitFor([&] { return translator.batchRequests == 1 && !page->resumeAfterSubtitleTranslation(); }));
    EXPECT_EQ(codesOf(page->currentSubtitles()), (QStringList{"en", "th_TH"}));
}

TEST_F(VideoDetailSubtitlesTest, AResultForAnEpisodeLeftBehindIsKeptButNotShown) {
    auto* page = openShow();
    const QString source = englishSource();
    page->applyEpisodeSubtitles({test::track(QStringLiteral("en"), source)});
    // The request names episode 10101 and the page moves on before the event loop runs again, so
    // the result comes back for an episode that is no longer selected.
    page->requestSubtitleTranslation(page->currentSubtitles(), QStringLiteral("th"), 101, 10101);
    page->selectEpisode(1);
    // The run ends (its indicator stops) after its file is saved and its result handed over, which on a busy
    // machine can be well after the file appears.
    ASSERT_TRUE(test::waitFor([&] {
        return QFile::exists(translatedFolder() + QStringLiteral("/101_10101_th_th.srt")) &&
               !page->loadingIndicator()->isAnimating();
    }));
    // No tracks are applied after the move, so "en" is still the whole list; a result shown by
    // mistake would add "th_TH" here.
    EXPECT_EQ(codesOf(page->currentSubtitles()), (QStringList{"en"}));
}

// Each case stops the run at another stage: no source track, no path, no file, no translation, or
// a target unfit for a file name. The outcome has to be the same for all of them, with playback
// never interrupted.
TEST_F(VideoDetailSubtitlesTest, AFailedTranslationStopsTheIndicatorAndAddsNothing) {
    struct Case {
        const char* name;
        // A function rather than a list, because the source path is known only when the case runs.
        std::function<QList<QVariantMap>(const QString& source)> tracks;
        test::FakeTranslator::Mode mode;
        QString target;
    };
    const std::vector<Case> cases = {
        {"no tracks", [](const QString&) { return QList<QVariantMap>(); }, test::FakeTranslator::Mode::translate,
         QStringLiteral("th")},
        {"a source without a path",
         [](const QString&) {
             return QList<QVariantMap>{{{QStringLiteral("iso_639_1"), QStringLiteral("en")}}};
         },
         test::FakeTranslator::Mode::translate, QStringLiteral("th")},
        {"a source file that is gone",
         [](const QString&) {
             return QList<QVariantMap>{test::track(QStringLiteral("en"), QStringLiteral("/gone.srt"))};
         },
         test::FakeTranslator::Mode::translate, QStringLiteral("th")},
        {"the translator fails",
         [](const QString& s) { return QList<QVariantMap>{test::track(QStringLiteral("en"), s)}; },
         test::FakeTranslator::Mode::fail, QStringLiteral("th")},
        {"a target that cannot name a file",
         [](const QString& s) { return QList<QVariantMap>{test::track(QStringLiteral("en"), s)}; },
         test::FakeTranslator::Mode::translate, QStringLiteral("../../th")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The translator is shared by all cases, so the mode is set on every turn; otherwise the
        // failing mode would carry over into the case after it.
        translator.mode = c.mode;
        auto* page = openShow();
        startPlaying(page);
        const auto tracks = c.tracks(englishSource());
        page->applyEpisodeSubtitles(tracks);
        page->requestSubtitleTranslation(tracks, c.target, 101, 10101);
        EXPECT_TRUE(page->playerView()->isPlaying()) << "the episode plays on while it is translated";
        ASSERT_TRUE(test::waitFor([&] { return !page->resumeAfterSubtitleTranslation(); }, 10000));
        // Lets events still queued after the flag has cleared run, so that a track added late
        // would be caught by the checks below.
        test::spin(5);
        EXPECT_FALSE(page->loadingIndicator()->isAnimating());
        EXPECT_EQ(page->currentSubtitles().size(), tracks.size());
        EXPECT_TRUE(page->playerView()->isPlaying());
        // A leftover file would be merged as a kept translation in a later case. The check also
        // holds when the folder was never created, since listing a missing folder gives an empty
        // list.
        EXPECT_TRUE(QDir(translatedFolder()).entryList(QDir::Files).isEmpty());
        window.reset();
    }
}

// Ending a translation must not start a player the viewer has stopped. In the third case the
// player runs at the request, the button pauses it, and the resume call has to leave it paused.
// The last case covers the page with another screen, and the player has to stay stopped there as
// well.
TEST_F(VideoDetailSubtitlesTest, ATranslationLeavesPlaybackAsTheViewerHasIt) {
    struct Case {
        const char* name;
        bool playingAtRequest;
        std::function<void(VideoDetailViewController*)> meanwhile;
        bool playingAfter;
    };
    const std::vector<Case> cases = {
        {"playing, plays on", true, {}, true},
        {"paused by the viewer, stays paused", false, {}, false},
        {"the viewer paused it meanwhile", true,
         [](VideoDetailViewController* page) { page->playerView()->playPauseButton()->sendActions(); }, false},
        {"a page covered by another screen is not started", false,
         [this](VideoDetailViewController*) { nav->pushViewController(new ViewController, false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        translator.mode = test::FakeTranslator::Mode::silent;
        auto* page = openShow();
        if (c.playingAtRequest)
            startPlaying(page);
        const auto tracks = QList<QVariantMap>{test::track(QStringLiteral("en"), englishSource())};
        page->applyEpisodeSubtitles(tracks);
        page->requestSubtitleTranslation(tracks, QStringLiteral("th"), 101, 10101);
        EXPECT_EQ(page->playerView()->isPlaying(), c.playingAtRequest) << "the request leaves playback alone";
        // The first two cases leave this function empty, and calling an empty std::function
        // throws.
        if (c.meanwhile)
            c.meanwhile(page);
        test::spin(20);
        // Called directly, so the case does not depend on a translation result arriving.
        // Afterwards the flag has to be down, whether or not the player is running.
        page->resumePlaybackAfterSubtitleTranslation();
        EXPECT_EQ(page->playerView()->isPlaying(), c.playingAfter);
        EXPECT_FALSE(page->resumeAfterSubtitleTranslation());
        window.reset();
    }
}

TEST_F(VideoDetailSubtitlesTest, TranslationRequestsWhileTheSwitchIsOffAreDropped) {
    // Overrides the switch that SetUp turned on, before the page is opened.
    test::configureTranslation(false);
    auto* page = openShow();
    startPlaying(page);
    const auto tracks = QList<QVariantMap>{test::track(QStringLiteral("en"), englishSource())};
    page->requestSubtitleTranslation(tracks, QStringLiteral("th"), 101, 10101);
    // Gives a request that was started by mistake time to reach the translator before its counter
    // is read.
    test::spin(20);
    EXPECT_TRUE(page->playerView()->isPlaying());
    EXPECT_FALSE(page->resumeAfterSubtitleTranslation());
    EXPECT_EQ(translator.batchRequests, 0);
}

// Opening the sheet pauses a running player and dismissing it resumes. The page remembers in
// wasPlayingBeforeSubtitleSheet that it has to resume, and clears that once it has done so.
TEST_F(VideoDetailSubtitlesTest, TheSubtitleSheetPausesAndResumesOnce) {
    auto* page = openShow();
    startPlaying(page);
    const QString source = englishSource();
    // The second track has an empty language name, which makes the subtitle take
    // Subtitle::defaultLanguageName for its code; this is checked after the selection below.
    auto tracks = QList<QVariantMap>{test::track(QStringLiteral("en"), source),
                                     {{QStringLiteral("iso_639_1"), QStringLiteral("pt_BR")},
                                      {QStringLiteral("language"), QString()},
                                      {QStringLiteral("file_path"), source}}};
    page->applyEpisodeSubtitles(tracks);
    page->showSubtitleSelection();
    auto* navigation = qobject_cast<NavigationController*>(page->presentedViewController());
    ASSERT_TRUE(navigation);
    auto* sheet = qobject_cast<SubtitleStyleViewController*>(navigation->topViewController());
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->showHeightControl());
    EXPECT_FALSE(page->playerView()->isPlaying());
    EXPECT_TRUE(page->isShowingSubtitleSheet());
    page->showSubtitleSelection();
    EXPECT_EQ(page->presentedViewController(), navigation) << "one sheet at a time";
    test::saveScreenshot(window.get(), QStringLiteral("show-page-subtitle-sheet"));

    // The index counts the applied tracks from 0, so 1 is pt_BR. With two tracks, 7 is out of
    // range and turns subtitles off instead of keeping the last choice.
    page->subtitlePanelDidSelect(1);
    const auto chosen = page->playerView()->subtitleManager().currentSubtitle.value();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->languageIso, QStringLiteral("pt_BR"));
    EXPECT_EQ(chosen->language, Subtitle::defaultLanguageName(QStringLiteral("pt_BR")));
    page->subtitlePanelDidSelect(7);
    EXPECT_FALSE(page->playerView()->subtitleManager().currentSubtitle.value()) << "past the last track: off";

    // The dismissal may be reported twice; the second call has to leave the resumed player
    // running.
    page->subtitlePanelDidDismiss();
    page->subtitlePanelDidDismiss();
    EXPECT_TRUE(page->playerView()->isPlaying());
    EXPECT_FALSE(page->wasPlayingBeforeSubtitleSheet());
    // The sheet goes away only after the event loop has run, so this is waited for, while playback
    // is already checked above.
    ASSERT_TRUE(test::waitFor([&] { return !page->isShowingSubtitleSheet(); }));
}

TEST_F(VideoDetailSubtitlesTest, WithoutSubtitlesTheViewerIsOfferedASearchForTheShow) {
    // A QPointer becomes null when its object is deleted, so the checks below never follow a
    // dangling pointer.
    QPointer<StandInSearchScreen> search;
    // The factory writes to a local through a reference, so it may be called only while this
    // test's body runs; TearDown clears it.
    SearchScreenContract::setFactory([&search] {
        search = new StandInSearchScreen;
        return search.data();
    });
    auto* page = openShow();
    page->applyEpisodeSubtitles({});
    page->showSubtitleSelection();
    auto* alert = qobject_cast<AlertController*>(page->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), Localization::text("subtitleEmptyTitle"));
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0].title, Localization::text("subtitleTrySearchOtherVersions"));
    EXPECT_EQ(alert->actions()[1].title, Localization::text("commonOK"));
    test::spin(50);
    test::saveScreenshot(window.get(), QStringLiteral("show-page-no-subtitles-alert"));
    // Button 0 belongs to the first action, the offer to search.
    alert->actionButtons()[0]->sendActions();
    // The pointer stays null until the factory has run, so it is tested before the list behind it.
    ASSERT_TRUE(test::waitFor([&] { return search && !search->searched.isEmpty(); }));
    EXPECT_EQ(nav->topViewController(), search.data());
    // The keyword is the show's title as openShow set it, passed on exactly once.
    EXPECT_EQ(search->searched, QStringList{QStringLiteral("Moonlit Vows")});
}

} // namespace
