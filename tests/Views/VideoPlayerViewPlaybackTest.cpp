// The embedded player on the real pipeline: a devserver episode plays in the view and in picture in picture, at
// each gravity (screenshots in $CORVALE_SCREENSHOTS).
#include "Models/Subtitle.h"
#include "Services/Downloads/DownloadPathManager.h"
#include "Services/Downloads/LocalHTTPServer.h"
#include "Services/SubtitleManager.h"
#include "Views/DownloadSpeedIndicatorView.h"
#include "Views/SubtitleView.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SharedSlot.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureInPictureController.h"
#include "platform/ui/Slider.h"
#include "platform/ui/VideoSurfaceView.h"
#include "platform/ui/ViewController.h"
#include "support/LongEpisodeMedia.h"
#include "support/ManualClock.h"
#include "support/PlayerWaits.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvale;
using corvale::test::waitFor;

namespace {

QByteArray fetch(const QString& url) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
    waitFor([reply] { return reply->isFinished(); }, 10000);
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

void addFault(const test::DevServer& server, const QString& match, const QString& fault) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/devserver/media/faults")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader(test::devServerSecretHeader, server.secret());
    QNetworkReply* reply =
        manager.post(request, QStringLiteral("{\"match\":\"%1\",\"fault\":\"%2\"}").arg(match, fault).toUtf8());
    waitFor([reply] { return reply->isFinished(); }, 10000);
    reply->deleteLater();
}

// Writes an encrypted devserver episode where a finished download keeps it: the local playlist pointing at the
// loopback routes, the segments and the key.
void downloadEpisode([[maybe_unused]] const test::DevServer& server, const QString& taskId, const QString& remote) {
    const QString folder = DownloadPathManager::segmentsDirectory() + QLatin1Char('/') + taskId;
    QDir().mkpath(folder);
    QString playlist = QString::fromUtf8(fetch(remote + QStringLiteral("/index.m3u8")));
    QStringList lines;
    int segment = 0;
    for (const QString& line : playlist.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("#EXT-X-KEY"))) {
            QFile key(folder + QStringLiteral("/key_0.key"));
            key.open(QIODevice::WriteOnly);
            key.write(fetch(remote + QStringLiteral("/key.key")));
            lines << QStringLiteral("#EXT-X-KEY:METHOD=AES-128,URI=\"/segments/%1/key_0.key\"").arg(taskId);
        } else if (line.startsWith(QLatin1String("seg"))) {
            QFile file(folder + QStringLiteral("/%1.ts").arg(segment));
            file.open(QIODevice::WriteOnly);
            file.write(fetch(remote + QLatin1Char('/') + line.trimmed()));
            lines << QStringLiteral("/segments/%1/%2.ts").arg(taskId).arg(segment++);
        } else {
            lines << line;
        }
    }
    ASSERT_GT(segment, 0);
    QFile local(DownloadPathManager::downloadsDirectory() + QLatin1Char('/') + taskId + QStringLiteral(".m3u8"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// The stop that lasts (support/PlayerWaits.h), the view's watchdog armed for it.
bool waitForTheStopThatLasts(VideoPlayerView* view, double pastSeconds) {
    return test::waitForTheStopThatLasts(view->player(), pastSeconds, [view] { return view->isStallWatchdogArmed(); });
}

void save(QWidget* widget, const QString& name) {
    const QString dir = test::screenshotsDirectory();
    if (dir.isEmpty()) {
        return;
    }
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

TEST(VideoPlayerViewPlaybackTest, AnEpisodePlaysInTheViewAndInPictureInPictureAtEveryGravity) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning());
    Animator::setEnabled(false);
    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 100, 390, 260));
    host.show();

    int ready = 0;
    view->setOnPlaybackStatusChanged(
        [&](bool, bool success, const std::optional<QString>&, const Error&) { ready += success ? 1 : 0; });
    ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/3/1/720p/index.m3u8"), false, 0));
    ASSERT_TRUE(waitFor([&] { return ready == 1; }, 20000));
    ASSERT_TRUE(waitFor([&] { return view->player()->currentTime() > 1.0; }, 20000));
    EXPECT_TRUE(view->isPlaying());
    view->pause();
    view->updateProgressUI();
    EXPECT_TRUE(view->timeLabel()->text().endsWith(QStringLiteral(" / 00:06")))
        << view->timeLabel()->text().toStdString();
    EXPECT_FALSE(view->timeLabel()->text().startsWith(QStringLiteral("00:00")))
        << view->timeLabel()->text().toStdString();

    const struct {
        VideoGravity gravity;
        const char* name;
    } cases[] = {
        {VideoGravity::resizeAspect, "fit"},
        {VideoGravity::resizeAspectFill, "fill"},
        {VideoGravity::resize, "stretch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->setVideoGravity(c.gravity);
        const QRectF drawn = view->playerLayer()->videoRect();
        const QRectF bounds(view->playerLayer()->rect());
        EXPECT_EQ(drawn.contains(bounds), c.gravity != VideoGravity::resizeAspect);
        EXPECT_EQ(bounds.contains(drawn), c.gravity != VideoGravity::resizeAspectFill);
        // Fit leaves a black band above the picture; fill and stretch reach the top edge.
        const QImage picture = view->playerLayer()->grab().toImage();
        EXPECT_EQ(qGray(picture.pixel(picture.width() / 2, 4)) < 24, c.gravity == VideoGravity::resizeAspect);
        save(view, QStringLiteral("embedded-player-%1").arg(QLatin1String(c.name)));
    }

    ASSERT_TRUE(waitFor([&] { return view->pipController() != nullptr; }));
    view->setVideoGravity(VideoGravity::resizeAspect);
    view->pipController()->startPictureInPicture();
    ASSERT_TRUE(view->pipController()->isPictureInPictureActive());
    EXPECT_TRUE(view->isPlaying()) << "starting picture in picture resumes playback";
    const auto framesBefore = view->player()->videoOutput()->conversionCount();
    for (const auto& c : cases) {
        view->setVideoGravity(c.gravity);
        save(view->pipController()->window(), QStringLiteral("pip-%1").arg(QLatin1String(c.name)));
    }
    EXPECT_LE(view->player()->videoOutput()->conversionCount() - framesBefore,
              view->player()->videoOutput()->frameCount())
        << "the PiP window converts no frame twice";
    view->pipController()->stopPictureInPicture();
    EXPECT_FALSE(view->pipController()->isPictureInPictureActive());
    Animator::setEnabled(true);
}

// With background playback on, a playing episode goes on in picture in picture when the app goes to the background;
// quitting passes through the background too, and starts none (nor says it does).
TEST(VideoPlayerViewPlaybackTest, MinimisingStartsPictureInPictureQuittingDoesNot) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning());
    Animator::setEnabled(false);
    for (const bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "minimising");
        SharedSlot<AppLifecycle>::set(std::make_unique<AppLifecycle>());
        auto& lifecycle = AppLifecycle::shared();
        lifecycle.launch();
        ViewController host;
        host.resize(390, 844);
        auto* view = new VideoPlayerView(&host);
        view->setFrame(QRectF(0, 100, 390, 260));
        host.show();
        ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/3/1/720p/index.m3u8"), false, 0));
        ASSERT_TRUE(waitFor([&] { return view->isPlaying() && view->player()->currentTime() > 0.5; }, 20000));
        ASSERT_TRUE(waitFor(
            [&] { return view->pipController() && view->pipController()->isPictureInPicturePossible(); }, 20000));
        Log::Capture log;
        if (quitting)
            lifecycle.terminate(0, [] {});
        else
            lifecycle.enterBackground();
        test::spin(100);
        EXPECT_EQ(view->pipController()->isPictureInPictureActive(), !quitting);
        EXPECT_EQ(log.contains(QStringLiteral("画中画")), !quitting)
            << log.lines().join(QLatin1Char('\n')).toStdString();
        if (view->pipController()->isPictureInPictureActive())
            view->pipController()->stopPictureInPicture();
    }
    Animator::setEnabled(true);
}

// A downloaded AES-128 episode plays through the loopback server: ready, a first frame, advancing with the bytes
// counted for the speed indicator, a seek, 2× and the end.
TEST(VideoPlayerViewPlaybackTest, ADownloadedEncryptedEpisodePlaysThroughTheLoopbackServer) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning());
    const QString taskId = QStringLiteral("9_2_720p");
    downloadEpisode(server, taskId, server.baseUrl() + QStringLiteral("/media/9/2/720p"));
    const auto base = LocalHTTPServer::shared().ensureRunning();
    ASSERT_TRUE(base.has_value());

    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 0, 390, 260));
    host.show();
    int ready = 0;
    int finished = 0;
    view->setOnPlaybackStatusChanged([&](bool offline, bool success, const std::optional<QString>&, const Error&) {
        EXPECT_TRUE(offline);
        ready += success ? 1 : 0;
    });
    view->onPlaybackFinished = [&] { ++finished; };
    ASSERT_TRUE(view->playVideo(*base + QStringLiteral("/m3u8/") + taskId, true, 0));
    EXPECT_EQ(view->currentResolution(), 4);
    ASSERT_TRUE(waitFor([&] { return ready == 1; }, 20000));
    ASSERT_TRUE(waitFor([&] { return view->player()->videoOutput()->frameCount() > 0; }, 20000));
    ASSERT_TRUE(waitFor([&] { return view->player()->currentTime() > 0.5; }, 20000));
    EXPECT_GT(LocalHTTPServer::shared().bytesSent(taskId).value_or(0), 10000);
    EXPECT_FALSE(view->player()->accessLog().isEmpty());

    view->player()->seek(3.0);
    ASSERT_TRUE(waitFor([&] { return view->player()->currentTime() >= 3.0; }, 10000));
    view->normalPlaybackRate = 2.0F;
    view->play();
    EXPECT_EQ(view->player()->rate(), 2.0F);
    ASSERT_TRUE(waitFor([&] { return finished == 1; }, 20000));
    EXPECT_FALSE(view->isPlaying());
}

// Sources that cannot play reach the failure report (and, streamed, ask for a fresh address first).
TEST(VideoPlayerViewPlaybackTest, MissingAndHTMLSourcesEndInTheFailurePaths) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning());
    addFault(server, QStringLiteral("/media/4/6/"), QStringLiteral("html"));
    const struct {
        const char* name;
        QString path;
    } cases[] = {{"404", QStringLiteral("/media/4/5/999p/index.m3u8")},
                 {"html", QStringLiteral("/media/4/6/720p/index.m3u8")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewController host;
        host.resize(390, 844);
        auto* view = new VideoPlayerView(&host);
        view->setFrame(QRectF(0, 0, 390, 260));
        host.show();
        QList<double> recoveries;
        std::vector<std::pair<bool, QString>> reports;
        view->setOnOnlineRecoveryNeeded([&](double at) { recoveries << at; });
        view->setOnPlaybackStatusChanged([&](bool, bool success, const std::optional<QString>& message, const Error&) {
            reports.emplace_back(success, message.value_or(QString()));
        });
        ASSERT_TRUE(view->playVideo(server.baseUrl() + c.path, false, 0));
        ASSERT_TRUE(waitFor([&] { return !recoveries.isEmpty(); }, 20000))
            << "a streamed failure asks for a new address";
        view->setOnOnlineRecoveryNeeded({});
        // The manager replays the fresh address; it fails again and, with no recovery left, is reported.
        view->setIsRecoveryReplay(true);
        ASSERT_TRUE(view->playVideo(server.baseUrl() + c.path, false, recoveries.first()));
        view->setIsRecoveryReplay(false);
        ASSERT_TRUE(waitFor([&] { return !reports.empty() && !reports.back().first; }, 20000));
        EXPECT_FALSE(reports.back().second.isEmpty());
        ASSERT_TRUE(waitFor([&] { return host.presentedViewController() != nullptr; }, 5000)) << "the alert shows";
    }
}

// A stream whose segments stall keeps the player waiting; after 45 s the view asks for a fresh address.
TEST(VideoPlayerViewPlaybackTest, AStalledStreamTriggersTheWatchdog) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning());
    addFault(server, QStringLiteral("/media/4/7/720p/seg"), QStringLiteral("stall"));
    test::ManualClock clock;
    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 0, 390, 260));
    host.show();
    QList<double> recoveries;
    view->setOnOnlineRecoveryNeeded([&](double at) { recoveries << at; });
    ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/4/7/720p/index.m3u8"), false, 0));
    ASSERT_TRUE(waitForTheStopThatLasts(view, 0));
    EXPECT_TRUE(view->downloadSpeedIndicator()->isVisible());
    clock.advance(45000);
    EXPECT_EQ(recoveries.size(), 1);
    delete view;
}

// A segment in the middle stalls for good: the picture stops after the first segment while Qt Multimedia still calls
// the media buffered. The view shows its spinner with the speed and, 45 s later on its clock, asks for a fresh
// address from where the picture stopped.
TEST(VideoPlayerViewPlaybackTest, AStallInTheMiddleShowsTheSpinnerAndTheWatchdogRecovers) {
    test::DevServer server;
    ASSERT_TRUE(server.isRunning());
    addFault(server, QStringLiteral("/media/4/8/720p/seg1.ts"), QStringLiteral("stall"));
    test::ManualClock clock;
    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 0, 390, 260));
    host.show();
    QList<double> recoveries;
    view->setOnOnlineRecoveryNeeded([&](double at) { recoveries << at; });
    ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/4/8/720p/index.m3u8"), false, 0));
    ASSERT_TRUE(waitFor(
        [&] {
            return view->player()->timeControlStatus() == MediaPlayer::TimeControlStatus::playing &&
                   view->player()->currentTime() > 0.5;
        },
        20000));
    // The picture stops near the end of the first 2 s segment.
    ASSERT_TRUE(waitForTheStopThatLasts(view, 1.5)) << "still playing at " << view->player()->currentTime() << " s";
    EXPECT_TRUE(view->downloadSpeedIndicator()->isVisible());
    const double frozenAt = view->player()->currentTime();
    EXPECT_LT(frozenAt, 2.5);
    clock.advance(44999);
    EXPECT_TRUE(recoveries.isEmpty());
    clock.advance(1);
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_NEAR(recoveries[0], frozenAt, 0.3);
    delete view;
}

// A 40 s episode whose third segment (from 4 s) is held back until the test lets it come: the large spinner (with
// the speed) stands over the frozen picture for the whole wait, and the picture goes on from where it stopped, not
// from where the wait would have taken it. The test decides how long the wait lasts, so a busy machine (which also
// stops the picture for moments before, a starved decoder) cannot make it shorter than the test looks.
TEST(VideoPlayerViewPlaybackTest, ASlowSegmentKeepsTheLargeSpinnerUpAndGoesOnFromTheFrozenPicture) {
    CORVALE_REQUIRE_TOOL(!test::LongEpisodeMedia::folder().isEmpty(), "ffmpeg");
    test::DevServer server(test::LongEpisodeMedia::devServerArguments());
    ASSERT_TRUE(server.isRunning());
    int status = 0;
    test::devServerRequest(server.baseUrl(), "POST", "/devserver/media/faults",
                           R"({"match":"/media/4/9/720p/seg2.ts","fault":"stall","times":1})", &status);
    ASSERT_EQ(status, 200);
    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 0, 390, 260));
    host.show();
    view->setOnOnlineRecoveryNeeded([](double) {});
    ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/4/9/720p/index.m3u8"), false, 0));
    MediaPlayer* player = view->player();
    ASSERT_TRUE(waitForTheStopThatLasts(view, 3.5)) << "playing at " << player->currentTime() << " s";
    const double frozen = player->currentTime();
    save(&host, QStringLiteral("player-embedded-slow-segment"));
    QElapsedTimer waited;
    waited.start();
    for (int look = 1; waited.elapsed() < 2000; ++look) {
        SCOPED_TRACE(look);
        EXPECT_EQ(player->timeControlStatus(), MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
        EXPECT_TRUE(view->loadingIndicator()->isVisible());
        EXPECT_TRUE(view->downloadSpeedIndicator()->isVisible());
        EXPECT_GE(view->loadingIndicator()->sizeHint().width(), 30) << "the large spinner";
        EXPECT_NEAR(player->currentTime(), frozen, 0.3);
        test::spin(250);
    }
    // The segment comes.
    test::devServerRequest(server.baseUrl(), "DELETE", "/devserver/media/faults", {}, &status);
    ASSERT_EQ(status, 200);
    ASSERT_TRUE(waitFor([&] { return player->timeControlStatus() == MediaPlayer::TimeControlStatus::playing; }));
    EXPECT_NEAR(player->currentTime(), frozen, 1.0);
    ASSERT_TRUE(waitFor([&] { return player->currentTime() > frozen + 2.0; }));
    EXPECT_LT(player->currentTime(), frozen + 6.0) << "the picture went on from where it stopped";
    EXPECT_FALSE(view->loadingIndicator()->isVisible());
    delete view;
}

// One 40 s episode plays with its cue on screen; the next one fails to load. Behind the failure alert nothing of
// the first is left: not its time, not its cue.
TEST(VideoPlayerViewPlaybackTest, AFailedLoadLeavesNothingOfTheEpisodeBeforeBehindTheAlert) {
    CORVALE_REQUIRE_TOOL(!test::LongEpisodeMedia::folder().isEmpty(), "ffmpeg");
    test::DevServer server(test::LongEpisodeMedia::devServerArguments());
    ASSERT_TRUE(server.isRunning());
    int status = 0;
    test::devServerRequest(server.baseUrl(), "POST", "/devserver/media/faults",
                           R"({"match":"/media/4/10/","fault":"404"})", &status);
    ASSERT_EQ(status, 200);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cues = folder.filePath(QStringLiteral("episode9.en.srt"));
    {
        QFile file(cues);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,000 --> 00:00:40,000\nThe first episode speaks\n");
    }
    Animator::setEnabled(false);
    ViewController host;
    host.resize(390, 844);
    auto* view = new VideoPlayerView(&host);
    view->setFrame(QRectF(0, 0, 390, 260));
    host.show();
    int failures = 0;
    view->setOnPlaybackStatusChanged(
        [&](bool, bool success, const std::optional<QString>&, const Error&) { failures += success ? 0 : 1; });
    ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/4/9/720p/index.m3u8"), false, 0));
    Subtitle track;
    track.id = 1;
    track.languageIso = QStringLiteral("en");
    track.filePath = cues;
    view->subtitleManager().loadSubtitle(track, false);
    SubtitleView* cue = view->subtitleView();
    ASSERT_TRUE(waitFor(
        [&] {
            return view->player()->currentTime() > 2.0 && cue->label()->isVisible() &&
                   cue->subtitleText() == QStringLiteral("The first episode speaks");
        },
        30000));
    view->showControls(false);
    ASSERT_TRUE(view->timeLabel()->text().endsWith(QStringLiteral(" / 00:40")))
        << view->timeLabel()->text().toStdString();

    ASSERT_TRUE(view->playVideo(server.baseUrl() + QStringLiteral("/media/4/10/720p/index.m3u8"), false, 0));
    ASSERT_TRUE(waitFor([&] { return failures == 1; }, 30000));
    test::spin(100);
    save(&host, QStringLiteral("player-embedded-failed-load"));
    EXPECT_EQ(view->timeLabel()->text(), QStringLiteral("00:00 / 00:00"));
    EXPECT_EQ(view->progressSlider()->value(), 0);
    EXPECT_FALSE(cue->label()->isVisible()) << "the cue of the episode before: " << cue->subtitleText().toStdString();
    EXPECT_FALSE(view->isPlaying());
    EXPECT_FALSE(view->playPauseButton()->isSelected());
    delete view;
    Animator::setEnabled(true);
}

} // namespace
