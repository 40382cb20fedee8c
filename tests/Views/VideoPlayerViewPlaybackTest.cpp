// The embedded player on the real pipeline: a devserver episode plays in the view and in picture in picture, at
// each gravity (screenshots in $CORVALE_SCREENSHOTS).
#include "Views/VideoPlayerView.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureInPictureController.h"
#include "platform/ui/VideoSurfaceView.h"
#include "platform/ui/ViewController.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace corvale;
using corvale::test::waitFor;

namespace {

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
    EXPECT_TRUE(waitFor([&] { return view->timeLabel()->text().startsWith(QStringLiteral("00:01 / 00:06")); }, 5000))
        << view->timeLabel()->text().toStdString();
    view->pause();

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

} // namespace
