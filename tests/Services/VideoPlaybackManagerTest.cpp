/*
 * Drives a VideoPlaybackManager through fakes for the player view, loading indicator, analytics,
 * episode API and clock, while the download store, history, loopback server and user defaults are
 * the shared instances themselves. A test first puts downloads, history or settings in place, taps
 * an episode, then plays the server by answering or failing a request by its index, and plays the
 * player by reporting ready or failed. The outcome is read from the recorded plays, requests,
 * events and callback lists. Offline checks run on a worker, so a tap has to be settled or waited
 * for before its outcome is read, and retries fire only when the manual clock is advanced.
 */
#include "Services/VideoPlaybackManager.h"
#include "Models/LocalHistoryVideo.h"
#include "Networking/APIError.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/HistoryService.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HTTPError.h"
#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/UserDefaults.h"

#include "support/FakeAnalytics.h"
#include "support/FakeEpisodeDetailAPI.h"
#include "support/FakeVideoPlayerView.h"
#include "support/ManualScheduler.h"
#include "support/RefuseBlockingOnGuiThread.h"
#include "support/SuccessCodeForms.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <QThreadPool>

#include <gtest/gtest.h>

using namespace corvale;
using namespace corvale::test;

namespace {

// The separator is added here, so callers pass the path without a leading slash, as in
// Downloads/Segments/7_8_720p/1.ts.
QString docs(const QString& relative) {
    return AppPaths::documentsDirectory() + QLatin1Char('/') + relative;
}

// Parent folders are made first because QFile::open does not create them. The assertion leaves
// only this helper when it fails: the calling test is marked failed but carries on without the
// file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A transport segment: sync bytes every 188 bytes, as the segment check expects.
QByteArray tsSegment() {
    // Four packets of 188 bytes make 752 bytes, all zero except the sync bytes at offsets 0, 188,
    // 376 and 564.
    QByteArray bytes(188 * 4, '\0');
    for (int i = 0; i < bytes.size(); i += 188)
        bytes[i] = 0x47;
    return bytes;
}

// A completed download task of the store; with files, its playlist and segments are on disk as a download leaves
// them.
void addCompletedTask(qint64 showId, qint64 episodeId, const QString& label, bool withFiles, int segments = 2) {
    // Show 12, episode 345 at 720p gives the id 12_345_720p. The playlist path, the segment folder
    // and the subtitle folder all hang on this string, and several tests write it out by hand, so
    // a change of the format has to be made there as well.
    const QString id = QStringLiteral("%1_%2_%3").arg(showId).arg(episodeId).arg(label);
    const QString playlist = LocalHTTPServer::playlistPath(id);
    if (withFiles) {
        QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n";
        for (int i = 0; i < segments; ++i) {
            // The playlist names each segment by its address on the loopback server, while the
            // file itself goes below Downloads/Segments. Both use the same id and number, so with
            // the default of two segments the entries 0.ts and 1.ts each have a file. Tests delete
            // one of these files to make a copy incomplete.
            text += "#EXTINF:2.0,\n/segments/" + id.toUtf8() + "/" + QByteArray::number(i) + ".ts\n";
            writeFile(docs(QStringLiteral("Downloads/Segments/%1/%2.ts").arg(id).arg(i)), tsSegment());
        }
        text += "#EXT-X-ENDLIST\n";
        writeFile(playlist, text);
    }
    DownloadTask task;
    task.id = id;
    task.videoId = showId;
    task.episodeId = episodeId;
    task.resolution = label;
    // The task is completed even when no files were written. The store then promises a copy whose
    // playlist does not exist, which is the state the missing-file fallback is tested with.
    task.status = DownloadTask::DownloadStatus::completed;
    task.progress = 1;
    task.localFilePath = playlist;
    task.createdAt = QDateTime::currentDateTimeUtc();
    bool done = false;
    // The store reports back through a callback, so the helper waits for it before returning; a
    // tap made sooner could look for the copy before the store has it.
    DownloadTaskDatabaseService::shared().addTasks({task}, [&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
}

Video show(qint64 id) {
    Video v;
    // Video and history entries carry their ids as text while the manager's calls take numbers, so
    // show 12 becomes "12" here.
    v.id = QString::number(id);
    v.title = QStringLiteral("Show %1").arg(id);
    v.duration = 120;
    return v;
}

// The progress is a fraction of the episode and the time is a position in seconds. Neither is
// computed from the other: the fraction decides whether the episode is resumed, the time says
// where, so a test can pair 0.5 with 33. An episode id of nullopt makes an entry that does not
// know which episode was watched.
LocalHistoryVideo historyEntry(qint64 showId, std::optional<qint64> episodeId, double progress, double time) {
    LocalHistoryVideo h;
    h.id = QString::number(showId);
    h.title = QStringLiteral("Show");
    h.watchedAt = QDateTime::currentDateTimeUtc();
    h.watchProgress = progress;
    h.watchTime = time;
    h.lastEpisodeId = episodeId;
    h.lastEpisodeIndex = 0;
    return h;
}

void setRemoteConfig(const QVariantMap& config) {
    // The settings are kept as JSON text under one key. The conversion preserves the type of each
    // value, so true, 1 and "1" reach the reader as a boolean, a number and a string.
    UserDefaults::standard().set(QStringLiteral("clientConfig"),
                                 QJsonDocument(QJsonObject::fromVariantMap(config)).toJson(QJsonDocument::Compact));
}

// Subtitle files lie in the test's own home folder: their loads read the disk, and no transfer of Qt's is still
// running when the process ends (the leak check would count it; even a refused connection can outlast a test of a
// few milliseconds on a busy machine).
QString subtitleURL(const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALE_HOME") + QStringLiteral("/subtitle-files");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // Opening for writing truncates, so asking for the same name again just renews the file. If it
    // cannot be opened, the path is returned all the same and nothing fails at this point.
    if (file.open(QIODevice::WriteOnly)) {
        file.write("1\n00:00:01,000 --> 00:00:02,000\nA line\n\n");
    }
    return path;
}

// Each track gets the id 1, and the code doubles as language and name, so only the code and the
// path tell two tracks apart.
QVariantMap track(const QString& code, const QString& path) {
    return {{QStringLiteral("id"), 1},
            {QStringLiteral("iso_639_1"), code},
            {QStringLiteral("language"), code},
            {QStringLiteral("name"), code},
            {QStringLiteral("file_path"), path}};
}

// A timeout wrapped as a network error. The manager repeats a request that failed this way once if
// the network is up, and reports it to analytics as "timeout".
Error retryableError() {
    return Error::from(APIError::networkError(Error::from(HTTPError::make(HTTPError::Kind::timedOut))));
}

// An error the server itself answered with, which is reported at once instead of being retried.
// Its number becomes part of the analytics code: 4001 is sent as api_4001.
Error serverError(qint64 code, const QString& text = QStringLiteral("server says no")) {
    return Error::from(APIError::serverError(code, text));
}

} // namespace

// Holds the fakes, the manager under test and a record of what its callbacks delivered. GoogleTest
// builds a new fixture for each test, so counters and lists start empty, but tests that loop over
// cases have to clear them between rounds themselves.
class VideoPlaybackManagerTest : public ::testing::Test {
public:
    void SetUp() override { makeManager(); }

    // Besides SetUp, a test that has destroyed the manager calls this for a new one. It is bound
    // to the same fakes, so plays and requests recorded earlier stay until the test clears them.
    void makeManager() {
        VideoPlaybackManager::Dependencies deps;
        deps.fetchEpisodeDetail = api.function();
        // The flag is read each time the manager asks, not once here. A test can therefore cut the
        // network between a tap and its failure by changing the member.
        deps.isConnected = [this] { return connected; };
        deps.networkType = [this] { return connected ? QStringLiteral("wifi") : QStringLiteral("none"); };
        // Delayed work goes to the manual clock, so a retry costs no real waiting time and its
        // delay can be checked to the millisecond.
        deps.schedule = clock.function();
        deps.analytics = &analytics;
        manager = std::make_unique<VideoPlaybackManager>(&view, &indicator, deps);
        manager->onPlaybackStarted = [this] { ++started; };
        manager->onPlaybackFailed = [this](const QString& message, bool retryable) {
            failures.append(message);
            // Applies to every failure in every test of this fixture: a test that provokes a
            // failure which is not retryable needs its own callback.
            EXPECT_TRUE(retryable);
        };
        manager->onOfflineFallbackToOnline = [this] {
            ++fallbacks;
            // Keeps the number of requests at the moment of the callback, so a test can prove that
            // the online request went out first. The initial -1 means the callback has not come.
            requestsAtFallback = api.requests.size();
        };
        manager->onHistoryUpdated = [this](const Video& video, qint64 episodeId, int index) {
            historyUpdates.append({video.id, episodeId, index});
        };
        manager->onSubtitleAutoTranslateRequest = [this](const QList<QVariantMap>& subtitles, const QString& target,
                                                         qint64 videoId, qint64 episodeId) {
            // The callback passes the subtitles first, but the recorded request holds them last,
            // after the target language and the two ids.
            translationRequests.append({target, videoId, episodeId, subtitles});
        };
    }

    // A tap, and whatever its checks of a downloaded copy (on a worker) bring back to the main thread.
    void start(qint64 showId, qint64 episodeId, int resolution = 4, bool userInitiated = false, int index = 0) {
        tap(showId, episodeId, resolution, userInitiated, index);
        settle();
    }
    // A tap alone: an offline start is still being checked when it returns.
    void tap(qint64 showId, qint64 episodeId, int resolution = 4, bool userInitiated = false, int index = 0) {
        // The show is given as a function rather than a value, and it captures the id by copy
        // because it may be called after this method has returned: the history is written only
        // once the player reports ready.
        manager->startPlayback(
            showId, episodeId, resolution, userInitiated, index,
            [showId] { return std::optional<Video>(show(showId)); },
            [this](const QList<QVariantMap>& subtitles) { subtitleUpdates.append(subtitles); });
    }
    static void settle() {
        // The order matters. The workers finish first, and by then they have posted their results
        // to this thread; sending the posted events then delivers them. The other way round, a
        // result could still lie in the queue when the test reads it.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }

    [[nodiscard]] QList<FakeAnalytics::Event> eventsNamed(const QString& name) const {
        QList<FakeAnalytics::Event> out;
        for (const auto& e : analytics.events())
            if (e.name == name)
                out.append(e);
        return out;
    }

    struct HistoryUpdate {
        QString videoId;
        qint64 episodeId;
        int index;
    };

    FakeVideoPlayerView view;
    FakeLoadingIndicator indicator;
    FakeAnalytics analytics;
    FakeEpisodeDetailAPI api;
    ManualScheduler clock;
    bool connected = true;
    // Declared after the fakes it works with, so it is destroyed before them. A test may reset it
    // early to act out a closed screen.
    std::unique_ptr<VideoPlaybackManager> manager;

    int started = 0;
    int fallbacks = 0;
    qsizetype requestsAtFallback = -1;
    QStringList failures;
    QList<QList<QVariantMap>> subtitleUpdates;
    QList<HistoryUpdate> historyUpdates;
    QList<VideoPlaybackManager::TranslationRequest> translationRequests;
};

// --- where an episode comes from ---

TEST_F(VideoPlaybackManagerTest, DecisionOrderPicksTheCopyOrTheStream) {
    struct Case {
        const char* name;
        QStringList copies; // completed tasks without files: an offline start reports them missing and falls back
        int resolution;
        bool userInitiated;
        std::optional<QString> offlineTried; // the copy playOffline was given
        int requestedCode;                   // the online request that follows
    };
    // Codes and labels pair up as 2 for 360p, 3 for 540p, 4 for 720p and 5 for 1080p. In the third
    // case the tap asks for 4 but only 360p and 1080p copies exist: 1080p is tried, its playlist
    // is missing, and the request goes out with 5, the code of the copy, not the 4 of the tap. The
    // last two cases show that 7 turns into 3 only when a 540p copy is found and otherwise stays
    // 7.
    const QList<Case> cases = {
        {"copy at the chosen resolution wins over the network",
         {QStringLiteral("720p")},
         4,
         false,
         QStringLiteral("720p"),
         4},
        {"the viewer's own resolution choice skips other copies", {QStringLiteral("1080p")}, 4, true, std::nullopt, 4},
        {"highest other copy first",
         {QStringLiteral("360p"), QStringLiteral("1080p")},
         4,
         false,
         QStringLiteral("1080p"),
         5},
        {"a code outside 2 to 5 looks for 540p", {QStringLiteral("540p")}, 7, false, QStringLiteral("540p"), 3},
        {"a code outside 2 to 5 keeps its value online", {}, 7, false, std::nullopt, 7},
    };
    qint64 showId = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a show of its own, 101 to 105, so the tasks that earlier cases left in
        // the store cannot be found by a later one.
        ++showId;
        for (const auto& label : c.copies)
            addCompletedTask(showId, 1, label, false);
        analytics.clear();
        // The requests are never answered and add up over the cases, so each case counts from
        // here.
        const int before = api.requests.size();
        start(showId, 1, c.resolution, c.userInitiated);
        ASSERT_EQ(api.requests.size(), before + 1);
        EXPECT_EQ(api.requests.last().showId, showId);
        EXPECT_EQ(api.requests.last().resolution, c.requestedCode);
        // The failed event shows that a copy was tried at all: when the manager goes straight to
        // the stream there is none.
        const auto missing = eventsNamed(QStringLiteral("offline_playback_failed"));
        if (c.offlineTried) {
            ASSERT_EQ(missing.size(), 1);
            EXPECT_EQ(missing[0].parameters.value(QStringLiteral("error_code")).toString(),
                      QStringLiteral("local_file_missing"));
            EXPECT_EQ(missing[0].parameters.value(QStringLiteral("error_message")).toString(),
                      QStringLiteral("Local video file not found"));
        } else {
            EXPECT_TRUE(missing.isEmpty());
        }
        EXPECT_EQ(manager->pendingOnlineRequest(), (VideoPlaybackManager::EpisodeKey{showId, 1}));
    }
    // A missing playlist falls back without the toast callback.
    spin(20);
    // The toast callback can arrive later than the request, as it does for an incomplete copy, so
    // the events are run for a moment first. Read straight away, the count could be 0 merely
    // because the callback was still on its way.
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(VideoPlaybackManagerTest, NoCopyAndNoNetworkFailsAtOnceWithoutARequest) {
    connected = false;
    start(5, 6, 2);
    EXPECT_TRUE(api.requests.isEmpty());
    EXPECT_FALSE(indicator.isAnimating);
    // One start together with a stopped indicator means it was shown and hidden again, which is
    // different from never having been touched.
    EXPECT_EQ(indicator.starts, 1);
    EXPECT_EQ(failures, QStringList{qtTrId("networkUnavailable")});
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, QStringLiteral("online_playback_failed"));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_code")).toString(), QStringLiteral("network_offline"));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_message")).toString(),
              QStringLiteral("Network offline"));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("resolution")).toString(), QStringLiteral("360p"));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("network")).toString(), QStringLiteral("none"));
    // The tapped episode becomes the current one, and its parameters are kept, even though no
    // request was sent and nothing plays.
    ASSERT_TRUE(manager->currentPlaybackContext());
    EXPECT_EQ(manager->currentPlaybackContext()->episodeId, 6);
    EXPECT_FALSE(manager->currentPlaybackContext()->isOffline);
    EXPECT_TRUE(manager->lastOnlinePlayParams());
}

TEST_F(VideoPlaybackManagerTest, ResumePositionOnlyForTheLastWatchedEpisodeInTheMiddle) {
    struct Case {
        const char* name;
        std::optional<LocalHistoryVideo> entry;
        double expected;
    };
    // A position is given only if the entry's last episode is the one asked for, the fraction lies
    // strictly between 0.05 and 0.95, and the watch time is above 0. For show 9, episode 1, the
    // fraction 0.5 with 40 seconds gives 40, while the two limits themselves give 0.
    const QList<Case> cases = {
        {"no history", std::nullopt, 0},
        {"another episode", historyEntry(9, 2, 0.5, 40), 0},
        {"no episode recorded", historyEntry(9, std::nullopt, 0.5, 40), 0},
        {"fraction exactly 0.05", historyEntry(9, 1, 0.05, 40), 0},
        {"fraction exactly 0.95", historyEntry(9, 1, 0.95, 40), 0},
        {"no watch time", historyEntry(9, 1, 0.5, 0), 0},
        {"half way", historyEntry(9, 1, 0.5, 40), 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<LocalHistoryVideo> list;
        if (c.entry)
            list.append(*c.entry);
        ASSERT_TRUE(HistoryService::shared().saveHistory(list, false));
        EXPECT_EQ(manager->fetchResumePosition(9, 1), c.expected);
    }
}

// --- offline ---

TEST_F(VideoPlaybackManagerTest, ADownloadedEpisodePlaysThroughTheLoopbackServer) {
    addCompletedTask(12, 345, QStringLiteral("720p"), true);
    ASSERT_TRUE(HistoryService::shared().saveHistory({historyEntry(12, 345, 0.5, 33)}, false));
    manager->onPlaybackStarted = [this] { ++started; };
    start(12, 345, 4);
    EXPECT_TRUE(historyUpdates.isEmpty()) << "the history took an episode that has not played yet";

    ASSERT_EQ(view.plays.size(), 1);
    const auto& play = view.plays.first();
    const auto base = LocalHTTPServer::shared().baseURL();
    ASSERT_TRUE(base);
    // The port belongs to the running server, so the expected address is built from its base
    // address plus /m3u8/ and the task id.
    EXPECT_EQ(play.urlString, *base + QStringLiteral("/m3u8/12_345_720p"));
    EXPECT_TRUE(play.urlString.startsWith(QStringLiteral("http://127.0.0.1:")));
    EXPECT_TRUE(play.isOffline);
    // The history entry saved above names this very episode at half way, so its 33 seconds are the
    // start position.
    EXPECT_EQ(play.startTime, 33);
    EXPECT_EQ(play.resolution, 4);
    EXPECT_EQ(view.currentVideoId, QStringLiteral("12"));
    EXPECT_EQ(view.progressVideoId, QStringLiteral("12"));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(indicator.isAnimating);
    ASSERT_TRUE(manager->currentPlaybackContext());
    EXPECT_TRUE(manager->currentPlaybackContext()->isOffline);
    EXPECT_EQ(manager->currentPlaybackContext()->resolution, QStringLiteral("720p"));
    EXPECT_TRUE(analytics.events().isEmpty());

    // No subtitle files came with the copy: only their list is asked for, and playback does not wait for it.
    ASSERT_EQ(api.requests.size(), 1);
    EXPECT_EQ(api.requests[0].resolution, 4);
    // Subtitle lists have a pending slot of their own, apart from the one for streams. Were the
    // two shared, the answer below, which carries a stream address too, could be taken as
    // something to play.
    EXPECT_EQ(manager->pendingSubtitleOnlyRequest(), (VideoPlaybackManager::EpisodeKey{12, 345}));
    EXPECT_FALSE(manager->pendingOnlineRequest());
    api.answerAndFinish(
        0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://x/1.m3u8"),
                                         {track(QStringLiteral("en"), subtitleURL(QStringLiteral("en.srt")))}));
    ASSERT_EQ(subtitleUpdates.size(), 1);
    EXPECT_EQ(subtitleUpdates[0].size(), 1);
    EXPECT_FALSE(manager->pendingSubtitleOnlyRequest());
    EXPECT_EQ(view.plays.size(), 1); // a subtitle answer never starts anything

    // Ready is the turning point: handing the source to the player wrote no history and sent no
    // event, and this report does both.
    view.reportReady();
    ASSERT_EQ(historyUpdates.size(), 1);
    EXPECT_EQ(historyUpdates[0].episodeId, 345);
    EXPECT_EQ(HistoryService::shared().loadHistory().first().id, QStringLiteral("12"));
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].name, QStringLiteral("offline_playback_success"));
    EXPECT_FALSE(events[0].parameters.contains(QStringLiteral("error_code")));
    EXPECT_FALSE(events[0].parameters.contains(QStringLiteral("error_message")));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("resolution")).toString(), QStringLiteral("720p"));
}

// Uses tap throughout, because start would settle and thereby make this thread wait for the
// worker, the very thing being ruled out.
TEST_F(VideoPlaybackManagerTest, ATapOnADownloadedEpisodeNeverWaitsOnTheGuiThread) {
    addCompletedTask(12, 345, QStringLiteral("720p"), true);
    addCompletedTask(7, 8, QStringLiteral("720p"), true);
    // The playlist still lists two segments, so the copy looks complete until the files themselves
    // are checked.
    QFile::remove(docs(QStringLiteral("Downloads/Segments/7_8_720p/1.ts")));
    // Watches from here on, so the waiting and writing of the set-up above does not count against
    // the taps.
    test::RefuseBlockingOnGuiThread refuse;
    // The first tap finds the loopback server stopped, the second finds it running; the third copy is incomplete.
    LocalHTTPServer::shared().stop();
    for (int round = 0; round < 2; ++round) {
        tap(12, 345, 4);
        // The segment files are read and the server pinged on a worker: nothing has played yet.
        EXPECT_TRUE(view.plays.isEmpty());
        ASSERT_TRUE(waitFor([&] { return view.plays.size() == 1; }));
        EXPECT_TRUE(view.plays[0].isOffline);
        // Emptied so that the wait in the second round needs a new play and is not satisfied by
        // the old one.
        view.plays.clear();
    }
    // Each offline play above asked for a subtitle list, since its copy had none. Without
    // clearing, those requests would be counted with the stream request awaited below.
    api.requests.clear();
    tap(7, 8, 4);
    ASSERT_TRUE(waitFor([&] { return api.requests.size() == 1; })); // the stream
    EXPECT_EQ(eventsNamed(QStringLiteral("offline_playback_failed")).size(), 1);
    EXPECT_EQ(refuse.refused(), 0);
}

// Each case lets something newer happen while the check of 12_345 is still out, and only then
// settles. The player may receive only what the newer action started: after the tap on 12_346 that
// is one play of 12_346, and after closing the screen it is nothing.
TEST_F(VideoPlaybackManagerTest, AnOfflineStartStillBeingCheckedGivesWayToANewerTapOrAClosedScreen) {
    addCompletedTask(12, 345, QStringLiteral("720p"), true);
    addCompletedTask(12, 346, QStringLiteral("720p"), true);
    struct Case {
        const char* name;
        std::function<void(VideoPlaybackManagerTest&)> then;
        QStringList played; // what the player was given, in order
    };
    const QList<Case> cases = {
        {"another downloaded episode", [](VideoPlaybackManagerTest& t) { t.tap(12, 346); }, {"/m3u8/12_346_720p"}},
        {"an episode online",
         [](VideoPlaybackManagerTest& t) {
             // This tap's request has index 0, because the overtaken offline start sends none, not
             // even for its subtitles.
             t.tap(1, 2);
             t.settle();
             t.api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/1/2.m3u8")));
         },
         {"https://cdn.example/1/2.m3u8"}},
        {"the host moves to another show", [](VideoPlaybackManagerTest& t) { t.manager->cancelPendingPlayback(); }, {}},
        {"the screen closes", [](VideoPlaybackManagerTest& t) { t.manager.reset(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case that closes the screen leaves no manager behind, so a case placed after it
        // needs a new one.
        if (!manager)
            makeManager();
        view.plays.clear();
        api.requests.clear();
        started = 0;
        Log::Capture logs;
        tap(12, 345);
        c.then(*this);
        settle();
        QStringList played;
        for (const auto& play : view.plays)
            played.append(play.urlString);
        ASSERT_EQ(played.size(), c.played.size()) << played.join(u' ').toStdString();
        for (qsizetype i = 0; i < played.size(); ++i)
            EXPECT_TRUE(played[i].endsWith(c.played[i])) << played[i].toStdString();
        EXPECT_EQ(started, c.played.size());
        // With the manager destroyed there is nobody left to log the dropped result, so only the
        // cases that keep it look for the message.
        if (manager) {
            EXPECT_TRUE(logs.contains(
                QStringLiteral("⏭️ 离线播放检查完成时已有更新的播放请求，忽略: 12_345_720p")));
        }
    }
}

TEST_F(VideoPlaybackManagerTest, LocalSubtitleFilesAreUsedWithoutAServerRequest) {
    addCompletedTask(3, 4, QStringLiteral("540p"), true);
    // Subtitle files of a copy lie in a folder named after the task id, so this has to match the
    // task added above.
    const QString folder = docs(QStringLiteral("Subtitles/3_4_540p"));
    writeFile(folder + QStringLiteral("/en.srt"), "1\n00:00:01,000 --> 00:00:02,000\nHello\n");
    start(3, 4, 3);
    ASSERT_EQ(view.plays.size(), 1);
    EXPECT_TRUE(api.requests.isEmpty());
    EXPECT_FALSE(manager->pendingSubtitleOnlyRequest());
    ASSERT_EQ(subtitleUpdates.size(), 1);
    ASSERT_EQ(subtitleUpdates[0].size(), 1);
    // Local files travel with their path as local_path.
    EXPECT_EQ(subtitleUpdates[0][0].value(QStringLiteral("local_path")),
              subtitleUpdates[0][0].value(QStringLiteral("file_path")));
    // The same list goes to two receivers, the page's callback and the player's own subtitle
    // manager.
    EXPECT_EQ(view.subtitleManager().subtitles.value().size(), 1);
}

TEST_F(VideoPlaybackManagerTest, AnIncompleteCopyIsMarkedFailedAndFallsBackOnlineAtItsResolution) {
    addCompletedTask(7, 8, QStringLiteral("1080p"), true, 3);
    // Segments 0 and 2 remain and so does the playlist. Only comparing the playlist with the files
    // finds the gap, which is why the code is local_incomplete and not local_file_missing.
    QFile::remove(docs(QStringLiteral("Downloads/Segments/7_8_1080p/1.ts")));
    start(7, 8, 3); // the viewer chose 540p; the copy found is 1080p

    EXPECT_TRUE(view.plays.isEmpty());
    const auto failed = eventsNamed(QStringLiteral("offline_playback_failed"));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].parameters.value(QStringLiteral("error_code")).toString(), QStringLiteral("local_incomplete"));
    EXPECT_EQ(failed[0].parameters.value(QStringLiteral("error_message")).toString(),
              QStringLiteral("Local files incomplete or corrupted"));
    ASSERT_EQ(api.requests.size(), 1);
    // The request takes 5, the code of the 1080p copy that failed, instead of the 3 given with the
    // tap.
    EXPECT_EQ(api.requests[0].resolution, 5);
    // The toast callback comes after the request was sent.
    ASSERT_TRUE(waitFor([&] { return fallbacks == 1; }));
    EXPECT_EQ(requestsAtFallback, 1);
    // The task no longer counts as downloaded, so the next start goes online directly.
    ASSERT_TRUE(waitFor(
        [] { return !DownloadTaskDatabaseService::shared().isEpisodeDownloaded(7, 8, QStringLiteral("1080p")); }));
    // The row stays in the store and only its status changes, so it can still be fetched by its
    // id.
    const auto task = DownloadTaskDatabaseService::shared().fetchTask(QStringLiteral("7_8_1080p"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->status, DownloadTask::DownloadStatus::failed);
}

// --- online ---

TEST_F(VideoPlaybackManagerTest, AnOnlineAnswerStartsThePlayerAndTellsTheHost) {
    // The index 3 is the episode's place in the list and independent of its id 2. It travels
    // through the whole start and has to come back in the history update.
    start(1, 2, 5, false, 3);
    EXPECT_TRUE(indicator.isAnimating);
    ASSERT_EQ(api.requests.size(), 1);
    EXPECT_EQ(api.requests[0].episodeId, 2);
    EXPECT_EQ(api.requests[0].resolution, 5);
    const QVariantList subtitles{track(QStringLiteral("en"), subtitleURL(QStringLiteral("en.srt")))};
    api.answerAndFinish(0,
                        FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/1/2/index.m3u8"), subtitles));
    ASSERT_EQ(view.plays.size(), 1);
    EXPECT_EQ(view.plays[0].urlString, QStringLiteral("https://cdn.example/1/2/index.m3u8"));
    EXPECT_FALSE(view.plays[0].isOffline);
    EXPECT_EQ(view.plays[0].startTime, 0);
    EXPECT_FALSE(view.plays[0].wasRecoveryReplay);
    EXPECT_EQ(view.plays[0].resolution, 5);
    view.reportReady();
    EXPECT_EQ(view.currentVideoId, QStringLiteral("1"));
    EXPECT_FALSE(indicator.isAnimating);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(subtitleUpdates.size(), 1);
    EXPECT_EQ(subtitleUpdates[0].size(), 1);
    ASSERT_EQ(historyUpdates.size(), 1);
    EXPECT_EQ(historyUpdates[0].index, 3);
    EXPECT_EQ(HistoryService::shared().loadHistory().first().lastEpisodeId, 2);
    EXPECT_EQ(manager->currentPlaybackContext()->resolution, QStringLiteral("1080p"));

    // A duplicate of the accepted answer is stale.
    Log::Capture capture;
    // The different address would make a wrongly accepted duplicate visible as a second play.
    // Request 0 stopped being pending when its first answer was taken.
    api.answer(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/other.m3u8")));
    EXPECT_EQ(view.plays.size(), 1);
    ASSERT_EQ(eventsNamed(QStringLiteral("online_playback_success")).size(), 1);
}

TEST_F(VideoPlaybackManagerTest, AnAnswerWithoutSubtitlesClearsThePlayersSubtitles) {
    // The player begins with one track, so an empty list afterwards proves that it was cleared and
    // not just never filled.
    view.subtitleManager().setSubtitlesFromDicts({track(QStringLiteral("en"), subtitleURL(QStringLiteral("en.srt")))},
                                                 false, 1, 1);
    start(1, 2);
    api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/a.m3u8")));
    ASSERT_EQ(subtitleUpdates.size(), 1);
    // The page's callback is called with an empty list; skipping the call would leave the page
    // with the tracks of the previous episode.
    EXPECT_TRUE(subtitleUpdates[0].isEmpty());
    EXPECT_TRUE(view.subtitleManager().subtitles.value().isEmpty());
}

TEST_F(VideoPlaybackManagerTest, TheSuccessCodeCountsInEveryFormAServerSendsIt) {
    // Counts the requests over the whole loop, as they are not cleared between forms. It also
    // gives each form its own episode, from 10 upwards, and its own stream address.
    int index = 0;
    for (const auto& form : test::successCodeForms()) {
        SCOPED_TRACE(form.name);
        auto response = FakeEpisodeDetailAPI::episode(QStringLiteral("https://x/%1.m3u8").arg(index));
        response.insert(QStringLiteral("code"), form.code);
        const auto plays = view.plays.size();
        failures.clear();
        start(1, 10 + index, 5);
        api.answerAndFinish(index++, response);
        EXPECT_EQ(view.plays.size(), plays + (form.success ? 1 : 0));
        EXPECT_EQ(failures.isEmpty(), form.success);
    }
}

TEST_F(VideoPlaybackManagerTest, MalformedAnswersFailWithTheBadResponseCode) {
    const QVariantMap ok = FakeEpisodeDetailAPI::episode(QStringLiteral("https://x/a.m3u8"));
    // Copies the good answer and replaces one top-level key, so each case is wrong in exactly one
    // place.
    auto with = [&](const QString& key, const QVariant& value) {
        auto r = ok;
        r.insert(key, value);
        return r;
    };
    const QList<std::pair<const char*, QVariantMap>> cases = {
        {"other code", with(QStringLiteral("code"), QStringLiteral("100001"))},
        {"no data", with(QStringLiteral("data"), QStringLiteral("none"))},
        {"empty videos", with(QStringLiteral("data"), QVariantMap{{QStringLiteral("videos"), QVariantList{}}})},
        {"no video_path",
         with(QStringLiteral("data"), QVariantMap{{QStringLiteral("videos"), QVariantList{QVariantMap{}}}})},
    };
    // Differs from the 5 sent with each tap below; with equal values the label in the event would
    // not show which of the two it came from.
    view.resolution = 2;
    int index = 0;
    for (const auto& [name, response] : cases) {
        SCOPED_TRACE(name);
        analytics.clear();
        failures.clear();
        start(1, 2, 5);
        api.answerAndFinish(index++, response);
        EXPECT_TRUE(view.plays.isEmpty());
        EXPECT_EQ(failures, QStringList{qtTrId("videoDetailCannotGetUrl")});
        const auto events = analytics.events();
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].name, QStringLiteral("online_playback_failed"));
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_code")).toString(),
                  QStringLiteral("api_bad_response"));
        // The player's own resolution, not the request's.
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("resolution")).toString(), QStringLiteral("360p"));
        EXPECT_FALSE(manager->pendingOnlineRequest());
    }
    // A source the player refuses counts as an unusable answer, never as a start.
    view.refuseSources = true;
    failures.clear();
    start(1, 2, 5);
    // The four cases used up requests 0 to 3, so this is the fifth, and it gets the unchanged good
    // answer. Only the player's refusal can make it fail.
    api.answerAndFinish(index, ok);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(failures, QStringList{qtTrId("videoDetailCannotGetUrl")});
    EXPECT_TRUE(historyUpdates.isEmpty());
}

TEST_F(VideoPlaybackManagerTest, ARetryableFailureIsRetriedOnceAfterOnePointFiveSeconds) {
    Log::Capture capture;
    start(1, 2);
    api.fail(0, retryableError());
    // The first failure is silent: no message, no event, and the indicator keeps running because
    // the episode may still start.
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(analytics.events().isEmpty());
    EXPECT_TRUE(indicator.isAnimating);
    // The delay is 1500 ms. At 1499 there is still one request, and the next millisecond sends the
    // second.
    clock.advance(1499);
    EXPECT_EQ(api.requests.size(), 1);
    clock.advance(1);
    ASSERT_EQ(api.requests.size(), 2);
    EXPECT_TRUE(capture.contains(QStringLiteral("retry=1")));
    api.fail(1, retryableError());
    // Far longer than another retry delay, so a third request would have been sent by now if one
    // had been scheduled.
    clock.advance(5000);
    EXPECT_EQ(api.requests.size(), 2);
    EXPECT_EQ(failures, QStringList{qtTrId("networkUnavailable")});
    // Two failed requests make one event, because only the final failure is reported.
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_code")).toString(), QStringLiteral("timeout"));
    EXPECT_FALSE(indicator.isAnimating);
}

// A retry needs both a retryable error and a network. The server error has the network but is the
// wrong kind, and the timeout is the right kind but meets a dropped connection. In either case the
// failure is reported with no wait.
TEST_F(VideoPlaybackManagerTest, FailuresThatAreNotRetriedAreReportedAtOnce) {
    struct Case {
        const char* name;
        Error error;
        bool online;
        QString message;
        QString code;
        std::optional<QString> errorMessage;
    };
    // Descriptions are cut to 100 characters for the event, so these 150 arrive as the first 100.
    const QString longText(150, QLatin1Char('x'));
    const QList<Case> cases = {
        {"server envelope error", serverError(4001), true, qtTrId("videoDetailCannotGetVideoUrl"),
         QStringLiteral("api_4001"), serverError(4001).localizedDescription()},
        {"retryable but offline", retryableError(), false, qtTrId("networkUnavailable"), QStringLiteral("timeout"),
         std::nullopt},
        {"long description", Error::make(QStringLiteral("Other"), 3, longText), true,
         qtTrId("videoDetailCannotGetVideoUrl"), QStringLiteral("player_Other_3"), QString(100, QLatin1Char('x'))},
        {"empty description", Error::make(QStringLiteral("Other"), 4, QString()), true,
         qtTrId("videoDetailCannotGetVideoUrl"), QStringLiteral("player_Other_4"), std::nullopt},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connected = true;
        analytics.clear();
        failures.clear();
        start(1, 2);
        // Changed only after the tap. With the network down from the start, the tap would fail on
        // its own without sending the request that is failed next.
        connected = c.online;
        api.fail(index++, c.error);
        EXPECT_EQ(failures, QStringList{c.message});
        const auto events = analytics.events();
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_code")).toString(), c.code);
        if (c.errorMessage) {
            EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_message")).toString(), *c.errorMessage);
        } else if (c.error.localizedDescription().isEmpty()) {
            // An empty description leaves the parameter out altogether instead of sending an empty
            // text.
            EXPECT_FALSE(events[0].parameters.contains(QStringLiteral("error_message")));
        }
        // Nothing waits on the clock, so no retry was scheduled behind the reported failure.
        EXPECT_EQ(clock.pendingCount(), 0);
    }
}

// Rapid switching: whatever arrives late for an episode the viewer has left changes nothing.
TEST_F(VideoPlaybackManagerTest, LateAnswersRetriesAndFailuresForALeftEpisodeAreDropped) {
    struct Case {
        const char* name;
        std::function<void(VideoPlaybackManagerTest&)> run;
    };
    // The word "first" in this address is what the check after each case looks for in the played
    // one.
    const auto answerFirst = [](VideoPlaybackManagerTest& t) {
        t.api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/first.m3u8")));
    };
    const QList<Case> cases = {
        {"online then online, the first answer comes last",
         [&](VideoPlaybackManagerTest& t) {
             t.start(1, 1);
             t.start(1, 2);
             // The current episode's answer comes first and plays. Request 0 is answered after it,
             // when a careless comparison would replace the second episode with the first.
             t.api.answerAndFinish(1, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/second.m3u8")));
             answerFirst(t);
         }},
        {"online then a downloaded copy, the online answer comes late",
         [&](VideoPlaybackManagerTest& t) {
             t.start(1, 1);
             // Added only after the first start, just before the tap that should find it. That tap
             // then plays offline while request 0 is still open.
             addCompletedTask(1, 2, QStringLiteral("720p"), true);
             t.start(1, 2);
             answerFirst(t);
         }},
        {"retry pending when the viewer moves to a downloaded copy",
         [&](VideoPlaybackManagerTest& t) {
             t.start(1, 1);
             t.api.fail(0, retryableError());
             addCompletedTask(1, 2, QStringLiteral("720p"), true);
             t.start(1, 2);
             // The retry was due after 1500 ms. Moving 3000 ms ahead gives it every chance to
             // fire, yet the first episode must not be requested again.
             t.clock.advance(3000);
         }},
        {"the first request fails after the viewer moved on",
         [&](VideoPlaybackManagerTest& t) {
             t.start(1, 1);
             t.start(1, 2);
             // For the current episode this kind of error would be reported at once, so silence
             // here shows that the failure was dropped for belonging to a left episode.
             t.api.fail(0, serverError(500));
             t.api.answerAndFinish(1, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/second.m3u8")));
             t.clock.advance(3000);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.plays.clear();
        failures.clear();
        analytics.clear();
        // The fake's requests are addressed by position, so emptying the list lets each case count
        // from 0 again.
        api.requests.clear();
        started = 0;
        c.run(*this);
        // Exactly the second episode plays; the first produced no alert and no failure event.
        ASSERT_EQ(view.plays.size(), 1);
        EXPECT_FALSE(view.plays[0].urlString.contains(QStringLiteral("first")));
        EXPECT_TRUE(failures.isEmpty());
        EXPECT_TRUE(eventsNamed(QStringLiteral("online_playback_failed")).isEmpty());
        ASSERT_TRUE(manager->currentPlaybackContext());
        EXPECT_EQ(manager->currentPlaybackContext()->episodeId, 2);
        // Episode 1 may appear only as the very first request. Its address is compared with that
        // of the first element, so the loop has to go by reference; a copy would never match.
        for (const auto& r : api.requests) {
            if (r.episodeId == 1) {
                EXPECT_EQ(&r, &api.requests.first()) << "the first episode was requested again";
            }
        }
        // Start from a clean store for the next case.
        DownloadTaskDatabaseService::shared().deleteTask(QStringLiteral("1_2_720p"));
        ASSERT_TRUE(waitFor(
            [] { return !DownloadTaskDatabaseService::shared().isEpisodeDownloaded(1, 2, QStringLiteral("720p")); }));
    }
}

TEST_F(VideoPlaybackManagerTest, ASubtitleAnswerForAnEarlierDownloadedEpisodeIsIgnored) {
    addCompletedTask(1, 1, QStringLiteral("720p"), true);
    start(1, 1);
    ASSERT_EQ(api.requests.size(), 1); // the subtitle list of the copy
    start(1, 2);                       // online
    Log::Capture capture;
    api.answerAndFinish(
        0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://x/a.m3u8"),
                                         {track(QStringLiteral("en"), subtitleURL(QStringLiteral("en.srt")))}));
    // The track belongs to episode 1 while episode 2 is current, so passing it on would show the
    // wrong subtitles.
    EXPECT_TRUE(subtitleUpdates.isEmpty());
    EXPECT_TRUE(capture.contains(QStringLiteral("⏭️ [离线字幕] 忽略过期或乱序的字幕响应")));
    // The one play is the downloaded copy of episode 1; episode 2 is still waiting for its answer.
    EXPECT_EQ(view.plays.size(), 1);
}

TEST_F(VideoPlaybackManagerTest, TheOutgoingPositionIsSavedUnderTheOutgoingShow) {
    start(1, 1);
    api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/a.m3u8")));
    start(2, 1);
    api.answerAndFinish(1, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/b.m3u8")));
    ASSERT_EQ(view.plays.size(), 2);
    // While playVideo saves the outgoing source's position, the ids still name the outgoing show.
    EXPECT_EQ(view.plays[1].progressVideoId, QStringLiteral("1"));
    EXPECT_EQ(view.plays[1].videoId, QStringLiteral("1"));
    // The ids move to the new show only after playVideo has been called. Switching them earlier
    // would store the position reached in show 1 under show 2.
    EXPECT_EQ(view.progressVideoId, QStringLiteral("2"));
}

// --- recovery ---

TEST_F(VideoPlaybackManagerTest, RecoveryRefreshesTheStreamAndResumesAtThePosition) {
    Log::Capture capture;
    // Nothing has been started, so there are no kept parameters to fetch the stream with again.
    // The viewer gets a message, but no event is sent, as there is no episode to name in it.
    view.requestOnlineRecovery(10);
    EXPECT_EQ(failures, QStringList{qtTrId("videoDetailPlaybackFailed")});
    EXPECT_TRUE(analytics.events().isEmpty());
    failures.clear();

    start(1, 2, 4, true);
    api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/a.m3u8")));
    view.requestOnlineRecovery(83.456);
    // Only the log line is rounded, from 83.456 to 83.5; the position given to the player further
    // down is exact.
    EXPECT_TRUE(capture.contains(QStringLiteral("resumeTime=83.5s")));
    EXPECT_TRUE(manager->isOnlineRecovering());
    // The tap set this flag to true, and the recovery switches it off in the kept parameters it
    // starts from.
    EXPECT_FALSE(manager->lastOnlinePlayParams()->isUserInitiatedResolutionChange);
    ASSERT_EQ(api.requests.size(), 2);

    // Failures of the dying stream are not reported while the refreshed one is fetched.
    view.reportFailure(QStringLiteral("stalled"));
    EXPECT_TRUE(analytics.events().isEmpty());

    api.answerAndFinish(1, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/b.m3u8")));
    ASSERT_EQ(view.plays.size(), 2);
    EXPECT_EQ(view.plays[1].startTime, 83.456);
    EXPECT_TRUE(view.plays[1].wasRecoveryReplay);
    // The replay mark holds only for the play call itself: it was set while the source was handed
    // over and is cleared again here, so the next ordinary start does not count as a recovery.
    EXPECT_FALSE(view.isRecoveryReplay);
    EXPECT_FALSE(manager->isOnlineRecovering());
    EXPECT_TRUE(capture.contains(QStringLiteral("override=true")));

    // The recovery ended with the new stream, so from now on a failure is reported again.
    view.reportFailure(QStringLiteral("stalled again"));
    EXPECT_EQ(eventsNamed(QStringLiteral("online_playback_failed")).size(), 1);
}

TEST_F(VideoPlaybackManagerTest, RecoveryWhileOfflineFailsOnce) {
    start(1, 2, 2);
    api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/a.m3u8")));
    connected = false;
    view.requestOnlineRecovery(30);
    EXPECT_EQ(failures, QStringList{qtTrId("networkUnavailable")});
    // The only event is that of the recovery. The stream was never reported ready, so no success
    // event comes before it.
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_message")).toString(),
              QStringLiteral("Online recovery aborted: network offline"));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("resolution")).toString(), QStringLiteral("360p"));
    // Giving up must also end the recovering state, since failures are kept quiet for as long as
    // it lasts.
    EXPECT_FALSE(manager->isOnlineRecovering());
    EXPECT_EQ(api.requests.size(), 1);
}

// A recovery that could not fetch the stream again (the server was away) leaves the episode where it broke off:
// the viewer's Retry starts it there, not from the beginning, whose history position is none for the first ten
// seconds. Starting another episode forgets that position.
TEST_F(VideoPlaybackManagerTest, TheRetryAfterAFailedRecoveryResumesWhereTheEpisodeBrokeOff) {
    struct Case {
        const char* name;
        bool offlineAtRecovery;
        bool anotherEpisodeInBetween;
        double expectedStart;
    };
    for (const Case& c : {Case{"server away", false, false, 4.9}, Case{"network down", true, false, 4.9},
                          Case{"another episode in between", false, true, 0}}) {
        SCOPED_TRACE(c.name);
        failures.clear();
        connected = true;
        // Requests pile up over the three cases, so answers go to the newest one. Each answer
        // therefore has to follow directly on the request it is meant for.
        const auto latest = [this] { return static_cast<int>(api.requests.size()) - 1; };
        start(1, 2);
        api.answerAndFinish(latest(), FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/a.m3u8")));
        EXPECT_EQ(view.plays.last().startTime, 0);

        connected = !c.offlineAtRecovery;
        const auto sent = api.requests.size();
        view.requestOnlineRecovery(4.9);
        // A recovery request gets the same single retry as any other, so with the network up it
        // takes two failures and the delay between them before it gives up. With the network down
        // it fails without sending anything.
        if (!c.offlineAtRecovery) {
            ASSERT_EQ(api.requests.size(), sent + 1);
            api.fail(latest(), retryableError());
            clock.advance(VideoPlaybackManager::retryDelayMs);
            ASSERT_EQ(api.requests.size(), sent + 2);
            api.fail(latest(), retryableError());
        }
        EXPECT_EQ(failures, QStringList{qtTrId("networkUnavailable")});
        connected = true;

        if (c.anotherEpisodeInBetween) {
            // Starting episode 3 drops the kept 4.9 seconds, so the later return to episode 2
            // begins at 0.
            start(1, 3);
            api.answerAndFinish(latest(), FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/c.m3u8")));
            EXPECT_EQ(view.plays.last().startTime, 0) << "the other episode started at the broken one's position";
        }
        // Retry on the page starts the episode again.
        start(1, 2);
        api.answerAndFinish(latest(), FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/b.m3u8")));
        const auto& replay = view.plays.last();
        EXPECT_EQ(replay.urlString, QStringLiteral("https://cdn.example/b.m3u8"));
        EXPECT_EQ(replay.startTime, c.expectedStart);
        EXPECT_FALSE(replay.wasRecoveryReplay); // a fresh start: the player's recovery attempts count anew

        // Once it has played on from there, a later start takes the history's position again.
        start(1, 2);
        api.answerAndFinish(latest(), FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/b.m3u8")));
        // The kept 4.9 was used up by the one replay. The player never reported ready here, so the
        // history holds no entry for this episode and the position is 0.
        EXPECT_EQ(view.plays.last().startTime, 0);
    }
}

// --- analytics ---

TEST_F(VideoPlaybackManagerTest, PlayerReportsBecomeEventsOfTheCurrentEpisode) {
    Log::Capture capture;
    view.reportReady(); // nothing plays yet
    EXPECT_TRUE(analytics.events().isEmpty());
    EXPECT_TRUE(capture.contains(QStringLiteral("currentPlaybackContext 为 nil")));

    start(4, 5, 4);
    api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/a.m3u8")));
    struct Case {
        const char* name;
        bool playerOffline;
        std::optional<QString> message;
        Error error;
        QString event;
        QString code;
        std::optional<QString> sentMessage;
    };
    const QString longMessage = QString(250, QLatin1Char('m'));
    // An empty Error leaves the code to the message text. With a real error the text is still
    // sent, but the code comes from the error: -1001 gives timeout although the message speaks of
    // a missing file. In the last case the episode was started online, yet the event is an offline
    // one because the player's flag says so.
    const QList<Case> cases = {
        {"long message is cut", false, longMessage, Error(), QStringLiteral("online_playback_failed"),
         QStringLiteral("unknown"), QString(100, QLatin1Char('m'))},
        {"empty message", false, QString(), Error(), QStringLiteral("online_playback_failed"),
         QStringLiteral("unknown"), std::nullopt},
        {"the error wins over the message", false, QStringLiteral("Local file not found"),
         Error::make(QStringLiteral("NSURLErrorDomain"), -1001, QStringLiteral("timed out")),
         QStringLiteral("online_playback_failed"), QStringLiteral("timeout"), QStringLiteral("Local file not found")},
        {"the player's flag decides the kind", true, QStringLiteral("incomplete"), Error(),
         QStringLiteral("offline_playback_failed"), QStringLiteral("local_incomplete"), QStringLiteral("incomplete")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.clear();
        // Set on the player alone, while the manager's context still says online, so the two
        // disagree on purpose in the last case.
        view.currentIsOffline = c.playerOffline;
        view.reportFailure(c.message, c.error);
        const auto events = analytics.events();
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events[0].name, c.event);
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("show_id")).toLongLong(), 4);
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("episode_id")).toLongLong(), 5);
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("resolution")).toString(), QStringLiteral("720p"));
        EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_code")).toString(), c.code);
        EXPECT_EQ(events[0].parameters.contains(QStringLiteral("error_message")), c.sentMessage.has_value());
        if (c.sentMessage) {
            EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_message")).toString(), *c.sentMessage);
        }
    }
}

// Built by hand because the fixture always supplies a player view. The resolution in an event
// comes from the label passed in or else from the view; with neither, the parameter is left out
// instead of being sent empty. The error code is still found, from the message text alone.
TEST(VideoPlaybackManagerAnalytics, WithoutAPlayerViewAnEventWithoutLabelHasNoResolution) {
    FakeAnalytics analytics;
    VideoPlaybackManager::Dependencies deps;
    deps.analytics = &analytics;
    deps.networkType = [] { return QStringLiteral("other"); };
    VideoPlaybackManager manager(nullptr, nullptr, deps);
    manager.reportPlaybackEvent(true, false, 1, 2, std::nullopt, QStringLiteral("Local video file not found"),
                                std::nullopt, Error());
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_FALSE(events[0].parameters.contains(QStringLiteral("resolution")));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("error_code")).toString(),
              QStringLiteral("local_file_missing"));
    EXPECT_EQ(events[0].parameters.value(QStringLiteral("network")).toString(), QStringLiteral("other"));
}

// --- subtitles and translation requests ---

TEST_F(VideoPlaybackManagerTest, AutoTranslateAsksForTheViewersLanguageWhenItIsMissing) {
    struct Case {
        const char* name;
        // The optional keeps two states apart: no switch in the configuration at all, and a switch
        // that is present but off.
        std::optional<QVariant> enabled;
        std::optional<QString> preference;
        QStringList trackLanguages;
        std::optional<QString> expectedTarget;
    };
    // The values true, "1" and 1 all count as on. The preference es becomes the target es_ES;
    // without a preference the app language en becomes en_US. A track in en already covers en_US,
    // so nothing is asked for then.
    const QList<Case> cases = {
        {"switch absent", std::nullopt, std::nullopt, {QStringLiteral("zh")}, std::nullopt},
        {"switch off", QVariant(false), std::nullopt, {QStringLiteral("zh")}, std::nullopt},
        {"preference wins over the app language",
         QVariant(true),
         QStringLiteral("es"),
         {QStringLiteral("en")},
         QStringLiteral("es_ES")},
        {"the app language without a preference",
         QVariant(QStringLiteral("1")),
         std::nullopt,
         {QStringLiteral("zh")},
         QStringLiteral("en_US")},
        {"already there", QVariant(1), std::nullopt, {QStringLiteral("en")}, std::nullopt},
        {"a preference that cannot name a file",
         QVariant(true),
         QStringLiteral("../../x"),
         {QStringLiteral("en")},
         std::nullopt},
    };
    UserDefaults::standard().set(QStringLiteral("appLanguageCode"), QStringLiteral("en"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the settings are written, and the app language is written again
        // after it. The result then does not depend on whether the defaults outlive the reset, or
        // on what a service kept from the previous case.
        SharedInstances::resetAll();
        UserDefaults::standard().set(QStringLiteral("appLanguageCode"), QStringLiteral("en"));
        QVariantMap config;
        if (c.enabled)
            config.insert(QStringLiteral("corvSubtitleTranslationEnabled"), *c.enabled);
        setRemoteConfig(config);
        if (c.preference)
            UserDefaults::standard().set(QStringLiteral("subtitle_preference"), *c.preference);
        else
            UserDefaults::standard().remove(QStringLiteral("subtitle_preference"));
        translationRequests.clear();
        QList<QVariantMap> tracks;
        for (const auto& code : c.trackLanguages)
            tracks.append(track(code, subtitleURL(code + QStringLiteral(".srt"))));
        // Called directly and without any playback, so the ids 10 and 20 can only come from these
        // arguments.
        manager->checkAutoTranslate(tracks, 10, 20);
        if (!c.expectedTarget) {
            EXPECT_TRUE(translationRequests.isEmpty());
            continue;
        }
        ASSERT_EQ(translationRequests.size(), 1);
        EXPECT_EQ(translationRequests[0].targetLanguageCode, *c.expectedTarget);
        EXPECT_EQ(translationRequests[0].videoId, 10);
        EXPECT_EQ(translationRequests[0].episodeId, 20);
    }
}

TEST_F(VideoPlaybackManagerTest, TheSubtitleManagersRequestsArePassedOnOncePerLanguageAndEpisode) {
    addCompletedTask(3, 4, QStringLiteral("540p"), true);
    writeFile(docs(QStringLiteral("Subtitles/3_4_540p/zh.srt")), "1\n00:00:01,000 --> 00:00:02,000\n你好\n");
    start(3, 4, 3);
    // Requests are passed on only when the player has subtitles to translate from, so one track is
    // put in place before the triggers.
    view.subtitles = {track(QStringLiteral("zh"), QStringLiteral("/tmp/zh.srt"))};
    translationRequests.clear();
    auto& trigger = view.subtitleManager().onTranslationNeeded;
    ASSERT_TRUE(trigger);
    // Without ids the request is for the episode being played, show 3 and episode 4. The next call
    // names the same ids openly and so counts as a repeat: two calls, one request.
    trigger(QStringLiteral("fr"), std::nullopt, std::nullopt);
    trigger(QStringLiteral("fr"), 3, 4);
    ASSERT_EQ(translationRequests.size(), 1);
    EXPECT_EQ(translationRequests[0].videoId, 3);
    EXPECT_EQ(translationRequests[0].episodeId, 4);
    // The same language for another episode of the show is another request.
    trigger(QStringLiteral("fr"), 3, 5);
    ASSERT_EQ(translationRequests.size(), 2);
    EXPECT_EQ(translationRequests[1].episodeId, 5);
    trigger(QStringLiteral("de"), std::nullopt, std::nullopt);
    EXPECT_EQ(translationRequests.size(), 3);
    // A code that would leave the translation folder goes nowhere.
    trigger(QStringLiteral("../evil"), std::nullopt, std::nullopt);
    trigger(QStringLiteral("en/x"), std::nullopt, std::nullopt);
    // A final line feed would become part of the file name.
    trigger(QStringLiteral("en\n"), std::nullopt, std::nullopt);
    // The three refused codes above left the count at 3.
    EXPECT_EQ(translationRequests.size(), 3);
    // The next start resets the state: the same language is passed on again.
    start(3, 4, 3);
    trigger = view.subtitleManager().onTranslationNeeded;
    trigger(QStringLiteral("fr"), std::nullopt, std::nullopt);
    EXPECT_EQ(translationRequests.size(), 4);
}

TEST_F(VideoPlaybackManagerTest, AnEmptySubtitleListIsRecordedButNotPassedOn) {
    // The view has no subtitles yet, so there is nothing to translate from. The request is still
    // noted as pending, and that note makes the second call below a repeat: it is not passed on
    // although a track exists by then.
    manager->handleTranslationRequest(QStringLiteral("fr"), std::nullopt, std::nullopt, 1, 2);
    EXPECT_TRUE(translationRequests.isEmpty());
    ASSERT_TRUE(manager->pendingTranslationRequest());
    view.subtitles = {track(QStringLiteral("zh"), QStringLiteral("/tmp/zh.srt"))};
    manager->handleTranslationRequest(QStringLiteral("fr"), std::nullopt, std::nullopt, 1, 2);
    EXPECT_TRUE(translationRequests.isEmpty());
}

// --- watch history ---

// The history takes an episode once the player has it ready: one that fails to load (the viewer's own episode 3,
// 30 s in, is in the history) leaves the entry as it was; the same episode readied by a later load is written.
TEST_F(VideoPlaybackManagerTest, OnlyAnEpisodeThatPlaysEntersTheHistory) {
    ASSERT_TRUE(HistoryService::shared().saveHistory({historyEntry(1, 3, 0.5, 30)}, false));
    start(1, 5, 4, false, 4);
    api.answerAndFinish(0, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/1/5/index.m3u8")));
    ASSERT_EQ(view.plays.size(), 1);
    view.reportFailure(QStringLiteral("404"));
    EXPECT_TRUE(historyUpdates.isEmpty());
    auto history = HistoryService::shared().loadHistory();
    ASSERT_EQ(history.size(), 1);
    // The failed load must not cost the viewer the place in episode 3: had episode 5 been written
    // at its start, the 30 seconds would be gone.
    EXPECT_EQ(history.first().lastEpisodeId, 3);
    EXPECT_EQ(history.first().watchTime, 30);

    start(1, 5, 4, false, 4);
    api.answerAndFinish(1, FakeEpisodeDetailAPI::episode(QStringLiteral("https://cdn.example/1/5/index.m3u8")));
    view.reportReady();
    // One update and not two: the failed first start left no write waiting for a later ready
    // report.
    ASSERT_EQ(historyUpdates.size(), 1);
    history = HistoryService::shared().loadHistory();
    EXPECT_EQ(history.first().lastEpisodeId, 5);
    EXPECT_EQ(history.first().lastEpisodeIndex, 4);
    view.reportReady(); // a second report (a recovery's replay) writes nothing more
    EXPECT_EQ(historyUpdates.size(), 1);
}

TEST_F(VideoPlaybackManagerTest, TheHistoryHoldsTheStartedEpisodeAtTheFront) {
    QList<LocalHistoryVideo> full;
    // Builds a list that is exactly full. The shows 1000 to 1099 make 100 entries, show 7 in front
    // makes 101, and dropping the last, 1099, brings it back to 100.
    for (int i = 0; i < 100; ++i)
        full.append(historyEntry(1000 + i, 1, 0.5, 10));
    full.prepend(historyEntry(7, 3, 0.4, 50));
    full.removeLast();
    ASSERT_TRUE(HistoryService::shared().saveHistory(full, false));

    // The same episode again keeps its position.
    manager->updateWatchHistory(7, 3, 2, [] { return std::optional<Video>(show(7)); });
    auto history = HistoryService::shared().loadHistory();
    EXPECT_EQ(history.first().id, QStringLiteral("7"));
    EXPECT_EQ(history.first().watchTime, 50);
    EXPECT_FALSE(history.first().isUploaded);

    // Another episode starts from 0; a new show pushes the oldest one out.
    manager->updateWatchHistory(7, 4, 3, [] { return std::optional<Video>(show(7)); });
    // Show 7 replaced its own entry, so the list still held 100. Show 8 would make 101, and the
    // entry at the end, 1098, has to go.
    manager->updateWatchHistory(8, 1, 0, [] { return std::optional<Video>(show(8)); });
    history = HistoryService::shared().loadHistory();
    ASSERT_EQ(history.size(), 100);
    EXPECT_EQ(history[0].id, QStringLiteral("8"));
    EXPECT_EQ(history[1].id, QStringLiteral("7"));
    EXPECT_EQ(history[1].watchTime, 0);
    EXPECT_EQ(history[1].lastEpisodeId, 4);
    EXPECT_EQ(history[1].lastEpisodeIndex, 3);
    // The entry of show 7 was moved and updated, not added a second time next to the old one.
    EXPECT_EQ(std::count_if(history.begin(), history.end(), [](const auto& h) { return h.id == QLatin1String("7"); }),
              1);
    // One update for each of the three writes, including the one that repeated the same episode.
    EXPECT_EQ(historyUpdates.size(), 3);

    // Without a record nothing is written and the host is not told.
    manager->updateWatchHistory(9, 1, 0, [] { return std::optional<Video>(); });
    // Show 8 is still in front and the count stays at 3, so an empty record stops the update
    // before both the write and the callback.
    EXPECT_EQ(HistoryService::shared().loadHistory().first().id, QStringLiteral("8"));
    EXPECT_EQ(historyUpdates.size(), 3);
}
