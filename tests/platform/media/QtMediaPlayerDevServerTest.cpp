// The real pipeline (Qt Multimedia over GStreamer, offscreen) against the devserver's HLS episodes.
#include "platform/media/QtMediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "support/GLibWarnings.h"
#include "support/LongEpisodeMedia.h"
#include "support/PlayerWaits.h"
#include "support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace corvale;
using corvale::test::GLibWarnings;
using corvale::test::waitFor;

namespace {

class QtMediaPlayerDevServerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << server.output().toStdString(); }

    QUrl episode(int show, int number, const QString& resolution = QStringLiteral("720p")) const {
        return QUrl(server.baseUrl() +
                    QStringLiteral("/media/%1/%2/%3/index.m3u8").arg(show).arg(number).arg(resolution));
    }

    // `more`: further members of the fault, e.g. "\"times\":1".
    void addFault(const QString& match, const QString& fault, const QString& more = {}) {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/devserver/media/faults")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader(test::devServerSecretHeader, server.secret());
        const QString extra = more.isEmpty() ? QString() : QLatin1Char(',') + more;
        auto* reply = manager.post(
            request, QStringLiteral("{\"match\":\"%1\",\"fault\":\"%2\"%3}").arg(match, fault, extra).toUtf8());
        ASSERT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        reply->deleteLater();
    }

    test::DevServer server;
};

// Plain and AES-128 episodes both load, show pictures, advance, seek, play at 2× and end, and the pipeline says
// nothing on the terminal on the way, its end and teardown included.
TEST_F(QtMediaPlayerDevServerTest, PlainAndEncryptedEpisodesPlayThroughToTheEnd) {
    GLibWarnings warnings;
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        QtMediaPlayer player(episode(7, number));
        int ended = 0;
        QObject::connect(&player, &MediaPlayer::didPlayToEndTime, [&] { ++ended; });
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.status() == MediaPlayer::ItemStatus::readyToPlay; }, 20000))
            << (player.error() ? player.error()->description.toStdString() : std::string());
        ASSERT_TRUE(waitFor([&] { return player.videoOutput()->frameCount() > 0; }, 20000));
        EXPECT_FALSE(player.videoOutput()->currentImage().isNull());
        ASSERT_TRUE(waitFor([&] { return player.currentTime() > 0.5; }, 20000));
        EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::playing);
        EXPECT_NEAR(player.duration(), 6.0, 0.5);

        bool seekFinished = false;
        player.seek(3.0, [&](bool finished) { seekFinished = finished; });
        ASSERT_TRUE(waitFor([&] { return seekFinished; }, 10000));
        EXPECT_GE(player.currentTime(), 2.5);

        player.setRate(2.0F);
        EXPECT_EQ(player.rate(), 2.0F);
        ASSERT_TRUE(waitFor([&] { return ended == 1; }, 20000));
        EXPECT_EQ(player.rate(), 0.0F);
        EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::paused);
    }
    test::spin(100);
    EXPECT_EQ(warnings.lines(), std::vector<std::string>{});
}

// At its natural end the pipeline's clock stands a little past the playlist's stated duration (its audio runs on).
// What a viewer does next there — the next episode pauses the one that ended, or a replay at 1× or 2× — says
// nothing on the terminal, and a replay starts over and plays.
TEST_F(QtMediaPlayerDevServerTest, AnEpisodeAtItsEndTakesPauseAndReplayQuietly) {
    for (const float replayRate : {1.0F, 2.0F}) {
        SCOPED_TRACE(replayRate);
        GLibWarnings warnings;
        QtMediaPlayer player(episode(7, 3));
        int ended = 0;
        QObject::connect(&player, &MediaPlayer::didPlayToEndTime, [&] { ++ended; });
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.currentTime() > 0.5; }, 20000));
        ASSERT_TRUE(waitFor([&] { return ended == 1; }, 20000));
        player.pause();
        player.pause();
        test::spin(200);
        EXPECT_EQ(warnings.lines(), std::vector<std::string>{}) << "pausing an episode that ended";

        const quint64 framesBefore = player.videoOutput()->frameCount();
        player.setRate(replayRate);
        ASSERT_TRUE(waitFor([&] { return player.videoOutput()->frameCount() > framesBefore + 3; }, 20000));
        EXPECT_LT(player.currentTime(), 5.0) << "the replay did not start over";
        EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::playing);
        player.pause();
        test::spin(200);
        EXPECT_EQ(warnings.lines(), std::vector<std::string>{}) << "a replay after the end";
    }
}

// A seek asked before the item has loaded waits for it instead of being lost, whether playback was asked for at
// once or, as the player view does, only once the seek is done: playback then goes on from there, not from 0.
TEST_F(QtMediaPlayerDevServerTest, ASeekBeforeLoadingIsAppliedOnceLoaded) {
    for (const bool playAtOnce : {true, false}) {
        SCOPED_TRACE(playAtOnce ? "playing at once" : "playing after the seek");
        QtMediaPlayer player(episode(7, playAtOnce ? 3 : 4));
        QList<double> ticks;
        QObject::connect(&player, &MediaPlayer::periodicTime, [&](double seconds) { ticks << seconds; });
        bool finished = false;
        player.seek(4.0, [&](bool f) {
            finished = f;
            if (!playAtOnce) {
                player.play();
            }
        });
        if (playAtOnce) {
            player.play();
        }
        ASSERT_TRUE(waitFor([&] { return finished; }, 20000));
        EXPECT_NEAR(player.currentTime(), 4.0, 0.3);
        ASSERT_TRUE(waitFor([&] { return player.currentTime() >= 4.5; }, 20000));
        EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::playing);
        ASSERT_FALSE(ticks.isEmpty());
        EXPECT_GE(*std::min_element(ticks.begin(), ticks.end()), 3.9) << "a tick from before the seek";
    }
}

// The share of pixels whose grey differs clearly between two pictures of one size (1 when the sizes differ).
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        return 1.0;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            if (std::abs(qGray(x.pixel(column, row)) - qGray(y.pixel(column, row))) > 24) {
                ++differing;
            }
        }
    }
    return double(differing) / double(x.width() * x.height());
}

// A start from a resumed position shows that position's picture first: the stream's opening frame, decoded while
// the start seek waits for the clock to move, never flashes up before it. A start from 0 shows its opening frame.
TEST_F(QtMediaPlayerDevServerTest, AResumedStartShowsNoPictureFromTheStreamsOpening) {
    const auto firstPictureOf = [](QtMediaPlayer& player, QImage& picture) {
        QObject::connect(player.videoOutput(), &VideoFrameHub::frameChanged, &player, [&player, &picture] {
            if (picture.isNull()) {
                picture = player.videoOutput()->currentImage();
            }
        });
    };
    QImage opening;
    {
        QtMediaPlayer player(episode(7, 5));
        firstPictureOf(player, opening);
        player.play();
        ASSERT_TRUE(waitFor([&] { return !opening.isNull(); }, 20000));
    }
    struct Case {
        const char* name;
        double from;
        bool playAtOnce;
        bool opensWithTheFirstPicture;
    };
    for (const Case& c : {Case{"from 0", 0.0, true, true}, Case{"resumed, playing at once", 4.0, true, false},
                          Case{"resumed, playing once the seek is done", 4.0, false, false}}) {
        SCOPED_TRACE(c.name);
        QtMediaPlayer player(episode(7, 5));
        QImage shown;
        firstPictureOf(player, shown);
        player.seek(c.from, [&](bool) {
            if (!c.playAtOnce) {
                player.play();
            }
        });
        if (c.playAtOnce) {
            player.play();
        }
        ASSERT_TRUE(waitFor([&] { return !shown.isNull(); }, 20000));
        const double share = differingShare(shown, opening);
        EXPECT_EQ(share < 0.01, c.opensWithTheFirstPicture) << share * 100 << "% of the pixels differ";
        // The pictures go on as it plays.
        const quint64 frames = player.videoOutput()->frameCount();
        EXPECT_TRUE(waitFor([&] { return player.videoOutput()->frameCount() > frames + 3; }, 20000));
        EXPECT_GE(player.currentTime(), c.from);
    }
}

// Sources that cannot play end as failures with the error the analytics read.
TEST_F(QtMediaPlayerDevServerTest, MissingAndHTMLSourcesFail) {
    {
        QtMediaPlayer player(QUrl(server.baseUrl() + QStringLiteral("/media/7/5/999p/index.m3u8")));
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.status() == MediaPlayer::ItemStatus::failed; }, 20000));
        ASSERT_TRUE(player.error().has_value());
        EXPECT_FALSE(player.error()->description.isEmpty());
    }
    addFault(QStringLiteral("/media/7/9/"), QStringLiteral("html"));
    {
        QtMediaPlayer player(episode(7, 9));
        player.play();
        ASSERT_TRUE(waitFor(
            [&] { return player.status() == MediaPlayer::ItemStatus::failed || player.error().has_value(); }, 20000));
        EXPECT_EQ(player.videoOutput()->frameCount(), 0U);
    }
}

// GStreamer's messages in German for as long as it lives, whatever the language the tests run in (a LANGUAGE list
// in the environment still comes first): a cause told by its English words is then not told at all.
class GermanMessages final {
public:
    GermanMessages()
        : before_(std::setlocale(LC_MESSAGES, nullptr)) {
        available_ = std::setlocale(LC_MESSAGES, "de_DE.UTF-8") || std::setlocale(LC_MESSAGES, "de_DE.utf8");
    }
    ~GermanMessages() { std::setlocale(LC_MESSAGES, before_.c_str()); }
    GermanMessages(const GermanMessages&) = delete;
    GermanMessages& operator=(const GermanMessages&) = delete;
    [[nodiscard]] bool available() const { return available_; }

private:
    std::string before_;
    bool available_ = false;
};

// A source that cannot be fetched fails with the URL error of its cause, in any language: the server's error status
// (of the playlist or of a segment), a refused connection, a host that does not exist.
TEST_F(QtMediaPlayerDevServerTest, TransportFailuresCarryTheirCauseInAnyLanguage) {
    GermanMessages german;
    CORVALE_REQUIRE_TOOL(german.available(), "the German locale (de_DE.UTF-8)");
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refusedURL = QStringLiteral("http://127.0.0.1:%1/media/7/1/720p/index.m3u8").arg(closed.serverPort());
    closed.close();
    struct Case {
        const char* name;
        QUrl url;
        const char* faultMatch; // null: no fault
        const char* fault;
        int urlCode;
        std::optional<int> status;
    };
    const Case cases[] = {
        {"playlist 404", episode(7, 3), "/media/7/3/720p/index.m3u8", "404", URLError::badServerResponse, 404},
        {"playlist 500", episode(7, 4), "/media/7/4/720p/index.m3u8", "500", URLError::badServerResponse, 500},
        {"first segment 404", episode(7, 6), "/media/7/6/720p/seg0.ts", "404", URLError::badServerResponse, 404},
        {"connection refused", QUrl(refusedURL), nullptr, nullptr, URLError::cannotConnectToHost, std::nullopt},
        {"no such host", QUrl(QStringLiteral("http://no-such-host.invalid/media/7/1/720p/index.m3u8")), nullptr,
         nullptr, URLError::cannotFindHost, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.faultMatch) {
            addFault(QString::fromLatin1(c.faultMatch), QString::fromLatin1(c.fault));
        }
        QtMediaPlayer player(c.url);
        player.play();
        ASSERT_TRUE(waitFor([&] { return player.error().has_value(); }, 30000));
        // What comes after the cause (the stream stopped, too little data to tell its type) does not replace it.
        test::spin(300);
        const auto error = player.error();
        if (!error->underlying) {
            ADD_FAILURE() << "no URL error under \"" << error->description.toStdString() << "\"";
            continue;
        }
        EXPECT_EQ(error->underlying->code, c.urlCode) << error->description.toStdString();
        if (c.status) {
            EXPECT_EQ(error->userInfo.value(QStringLiteral("StatusCode")), *c.status);
        } else {
            EXPECT_FALSE(error->userInfo.contains(QStringLiteral("StatusCode")));
        }
    }
}

// The HLS source ends the stream without an error when the last segment cannot be fetched; that stream broke off
// and must not read as the episode's end (the show page would move on to the next episode).
TEST_F(QtMediaPlayerDevServerTest, ALastSegmentThatCannotBeFetchedFailsInsteadOfEnding) {
    struct Case {
        const char* fault;
        int episode;
    };
    // (A segment cut off halfway is left out: how much of it plays varies, at times to within the tolerance.)
    for (const Case& c : {Case{"reset", 3}, Case{"404", 5}}) {
        SCOPED_TRACE(c.fault);
        addFault(QStringLiteral("/media/7/%1/720p/seg2.ts").arg(c.episode), QString::fromLatin1(c.fault));
        QtMediaPlayer player(episode(7, c.episode));
        int ended = 0;
        std::optional<MediaError> failure;
        QObject::connect(&player, &MediaPlayer::didPlayToEndTime, [&] { ++ended; });
        QObject::connect(&player, &MediaPlayer::failedToPlayToEndTime, [&](const MediaError& e) { failure = e; });
        player.play();
        ASSERT_TRUE(waitFor([&] { return failure || ended > 0; }, 30000));
        EXPECT_EQ(ended, 0) << "ended at " << player.currentTime() << " s of " << player.duration();
        ASSERT_TRUE(failure.has_value());
        ASSERT_TRUE(failure->underlying.has_value());
        EXPECT_EQ(failure->underlying->code, URLError::networkConnectionLost);
        EXPECT_EQ(player.status(), MediaPlayer::ItemStatus::readyToPlay);
        EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::paused);
        // The position stays where the picture stopped: a recovery resumes from there.
        EXPECT_GT(player.currentTime(), 3.0);
        EXPECT_LT(player.currentTime(), player.duration());
    }
}

// A segment in the middle stalls: the picture stops while Qt Multimedia keeps calling the media buffered and playing.
// The player says it is waiting as soon as the pictures stop, and reports the stall once, within a few seconds; a
// pause ends the wait.
TEST_F(QtMediaPlayerDevServerTest, AStallInTheMiddleIsReportedAsWaiting) {
    addFault(QStringLiteral("/media/7/5/720p/seg1.ts"), QStringLiteral("stall"));
    QtMediaPlayer player(episode(7, 5));
    int stalls = 0;
    QObject::connect(&player, &MediaPlayer::playbackStalled, [&] { ++stalls; });
    player.play();
    ASSERT_TRUE(waitFor(
        [&] {
            return player.timeControlStatus() == MediaPlayer::TimeControlStatus::playing && player.currentTime() > 0.5;
        },
        20000));
    ASSERT_TRUE(waitFor(
        [&] { return player.timeControlStatus() == MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate; },
        20000))
        << "still playing at " << player.currentTime() << " s";
    EXPECT_TRUE(waitFor([&] { return stalls > 0; }, 10000));
    test::spin(1000);
    EXPECT_EQ(stalls, 1);
    EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    EXPECT_LT(player.currentTime(), 2.5) << "the picture stopped in the first segment";
    EXPECT_EQ(player.status(), MediaPlayer::ItemStatus::readyToPlay);
    player.pause();
    EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::paused);
    EXPECT_EQ(stalls, 1);
}

// Episodes as long as the catalogue's (40 s in 20 segments) where one segment (from 4 s) is held back until the
// test lets it come. While it is on its way the position holds, and playback goes on from the frozen picture once
// the data is there: nothing of the episode is skipped. The test decides how long the wait lasts, so a busy machine
// (which also stops the picture for moments before, a starved decoder) cannot end it before the test looks.
TEST(QtMediaPlayerLongEpisodeTest, ASlowSegmentHoldsThePositionAndResumesWhereThePictureStopped) {
    CORVALE_REQUIRE_TOOL(!test::LongEpisodeMedia::folder().isEmpty(), "ffmpeg");
    test::DevServer server(test::LongEpisodeMedia::devServerArguments());
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    int status = 0;
    test::devServerRequest(server.baseUrl(), "POST", "/devserver/media/faults",
                           R"({"match":"/media/7/5/720p/seg2.ts","fault":"stall","times":1})", &status);
    ASSERT_EQ(status, 200);
    QtMediaPlayer player(QUrl(server.baseUrl() + QStringLiteral("/media/7/5/720p/index.m3u8")));
    QList<double> ticks;
    QObject::connect(&player, &MediaPlayer::periodicTime, [&](double seconds) { ticks << seconds; });
    player.play();
    ASSERT_TRUE(waitFor([&] { return std::isfinite(player.duration()); }));
    EXPECT_NEAR(player.duration(), 40.0, 1.0);
    ASSERT_TRUE(test::waitForTheStopThatLasts(&player, 3.5)) << "playing at " << player.currentTime() << " s";
    const double frozen = player.currentTime();
    EXPECT_LT(frozen, 4.5) << "the picture stopped at the slow segment";
    const quint64 framesWhenFrozen = player.videoOutput()->frameCount();
    // The wait goes on: the position holds all the while.
    test::spin(3000);
    EXPECT_EQ(player.timeControlStatus(), MediaPlayer::TimeControlStatus::waitingToPlayAtSpecifiedRate);
    EXPECT_NEAR(player.currentTime(), frozen, 0.3);
    // The segment comes.
    test::devServerRequest(server.baseUrl(), "DELETE", "/devserver/media/faults", {}, &status);
    ASSERT_EQ(status, 200);
    ASSERT_TRUE(waitFor([&] { return player.timeControlStatus() == MediaPlayer::TimeControlStatus::playing; }));
    const double resumed = player.currentTime();
    EXPECT_NEAR(resumed, frozen, 1.0) << "the picture jumped ahead by the wait";
    ASSERT_TRUE(waitFor([&] { return player.videoOutput()->frameCount() > framesWhenFrozen + 5; }));
    ASSERT_TRUE(waitFor([&] { return player.currentTime() > resumed + 5.0; }));
    // Every report continues from the one before: none jumps by the time waited (ticks come every 0.1 s; the clock
    // may run on a moment before it is held).
    double previous = 0;
    for (const double tick : std::as_const(ticks)) {
        EXPECT_LT(tick - previous, 0.6) << "a jump from " << previous << " s to " << tick << " s";
        previous = tick;
    }
}

// The server goes away while the last segment is on its way.
TEST_F(QtMediaPlayerDevServerTest, AServerGoneDuringTheLastSegmentIsAFailure) {
    addFault(QStringLiteral("seg2.ts"), QStringLiteral("stall"));
    QtMediaPlayer player(episode(7, 3));
    int ended = 0;
    int failed = 0;
    QObject::connect(&player, &MediaPlayer::didPlayToEndTime, [&] { ++ended; });
    QObject::connect(&player, &MediaPlayer::failedToPlayToEndTime, [&] { ++failed; });
    player.play();
    ASSERT_TRUE(waitFor([&] { return player.currentTime() > 1.0; }, 20000));
    server.stop();
    ASSERT_TRUE(waitFor([&] { return failed > 0 || ended > 0; }, 60000));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ended, 0);
}

// Seeks past the end of a 40 s episode (a target taken from another, longer stream, or one kept across an episode
// change) go to the end without GStreamer's "start <= stop" critical on the terminal, and the episode ends there.
TEST(QtMediaPlayerLongEpisodeTest, ASeekPastTheEndEndsTheEpisodeQuietly) {
    CORVALE_REQUIRE_TOOL(!test::LongEpisodeMedia::folder().isEmpty(), "ffmpeg");
    test::DevServer server(test::LongEpisodeMedia::devServerArguments());
    ASSERT_TRUE(server.isRunning()) << server.output().toStdString();
    const QUrl url(server.baseUrl() + QStringLiteral("/media/7/5/720p/index.m3u8"));
    for (const bool beforeLoading : {false, true}) {
        SCOPED_TRACE(beforeLoading ? "asked before the item loaded" : "while playing");
        GLibWarnings warnings;
        QtMediaPlayer player(url);
        int ended = 0;
        QObject::connect(&player, &MediaPlayer::didPlayToEndTime, [&] { ++ended; });
        if (beforeLoading) {
            player.seek(45.0, [&](bool) { player.play(); });
        } else {
            player.play();
            ASSERT_TRUE(waitFor([&] { return player.currentTime() > 0.5; }, 20000));
            player.seek(45.0, {});
        }
        ASSERT_TRUE(waitFor([&] { return ended > 0; }, 20000)) << "at " << player.currentTime() << " s";
        EXPECT_GT(player.currentTime(), 39.0);
        test::spin(100);
        EXPECT_EQ(warnings.lines(), std::vector<std::string>{});
    }
}

TEST(QtMediaPlayerEndTest, TellsARealEndFromAStreamThatBrokeOff) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double position, duration, startedAt;
        bool brokeOff;
    };
    for (const Case& c : {
             Case{6.0, 6.0, 0, false},   // the end
             Case{6.9, 6.0, 0, false},   // a clock that runs a little past the stated duration
             Case{5.6, 6.0, 0, false},   // within the tolerance of a rounded duration
             Case{4.9, 6.0, 0, true},    // a segment short
             Case{4.9, 6.0, 2.0, true},  // after a seek, having played on
             Case{4.9, 6.0, 4.8, false}, // a replay that got nowhere: the stream ends there
             Case{4.9, nan, 0, false},   // no duration to compare with
             Case{nan, 6.0, 0, false},   // no position
             Case{4.9, 0, 0, false},     // a duration of 0 is none
         }) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.duration << " from " << c.startedAt);
        EXPECT_EQ(QtMediaPlayer::isBrokenOffEnd(c.position, c.duration, c.startedAt), c.brokeOff);
    }
}

} // namespace
