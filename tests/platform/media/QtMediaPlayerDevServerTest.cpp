// The real pipeline (Qt Multimedia over GStreamer, offscreen) against the devserver's HLS episodes.
#include "platform/media/QtMediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <cmath>

using namespace corvale;
using corvale::test::waitFor;

namespace {

class QtMediaPlayerDevServerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << server.output().toStdString(); }

    QUrl episode(int show, int number, const QString& resolution = QStringLiteral("720p")) const {
        return QUrl(server.baseUrl() +
                    QStringLiteral("/media/%1/%2/%3/index.m3u8").arg(show).arg(number).arg(resolution));
    }

    void addFault(const QString& match, const QString& fault) {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/devserver/media/faults")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        auto* reply =
            manager.post(request, QStringLiteral("{\"match\":\"%1\",\"fault\":\"%2\"}").arg(match, fault).toUtf8());
        ASSERT_TRUE(waitFor([reply] { return reply->isFinished(); }));
        reply->deleteLater();
    }

    test::DevServer server;
};

// Plain and AES-128 episodes both load, show pictures, advance, seek, play at 2× and end.
TEST_F(QtMediaPlayerDevServerTest, PlainAndEncryptedEpisodesPlayThroughToTheEnd) {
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
}

// A seek asked before the item has loaded waits for it instead of being lost.
TEST_F(QtMediaPlayerDevServerTest, ASeekBeforeLoadingIsAppliedOnceLoaded) {
    QtMediaPlayer player(episode(7, 3));
    bool finished = false;
    player.seek(4.0, [&](bool f) { finished = f; });
    player.play();
    ASSERT_TRUE(waitFor([&] { return finished; }, 20000));
    ASSERT_TRUE(waitFor([&] { return player.currentTime() >= 4.0; }, 20000));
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

} // namespace
