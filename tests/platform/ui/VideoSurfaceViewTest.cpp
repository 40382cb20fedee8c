// A video surface shows its player's frames with its gravity: the picture on whole pixels, black bars beside it,
// nothing of what lies beneath showing through, and pictures made at the size they are drawn; the view it fills
// stays on screen, a picture cropped by its surface is converted only where it shows, and a new frame repaints the
// surface and what lies over it, not what lies beneath.
#include "platform/ui/VideoSurfaceView.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/View.h"
#include "support/FakeMediaPlayer.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace corvale;

namespace {

// A 160 × 90 frame (YUV 4:2:0, BT.601 video range), all one colour: white.
QVideoFrame whiteFrame() {
    QVideoFrameFormat format(QSize(160, 90), QVideoFrameFormat::Format_YUV420P);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    QVideoFrame frame(format);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    std::fill_n(frame.bits(0), frame.mappedBytes(0), uchar(235));
    std::fill_n(frame.bits(1), frame.mappedBytes(1), uchar(128));
    std::fill_n(frame.bits(2), frame.mappedBytes(2), uchar(128));
    frame.unmap();
    return frame;
}

QImage renderSurfaceAt(QWidget* widget, qreal dpr) {
    QImage image((QSizeF(widget->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // Anything the surface leaves unpainted shows as this colour.
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// Counts the paints a widget receives.
class PaintsSeen final : public QObject {
public:
    explicit PaintsSeen(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

TEST(VideoSurfaceViewTest, ThePictureCoversWholePixelsAndTheBarsBesideItAreBlack) {
    // A 100 × 80 surface over a red view: fitted, the 16:9 picture is 56.25 points tall, 11.875 from the top.
    const struct {
        VideoGravity gravity;
        qreal dpr;
        QRect picture; // in device pixels
    } cases[] = {
        {VideoGravity::resizeAspect, 1.0, QRect(0, 12, 100, 56)},
        {VideoGravity::resizeAspect, 2.0, QRect(0, 24, 200, 112)},
        {VideoGravity::resizeAspect, 1.5, QRect(0, 18, 150, 84)},
        {VideoGravity::resizeAspectFill, 1.0, QRect(0, 0, 100, 80)},
        {VideoGravity::resize, 2.0, QRect(0, 0, 200, 160)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gravity " << int(c.gravity) << " at " << c.dpr);
        View under;
        under.setBackgroundColor(DynamicColor(QColor(Qt::red)));
        under.resize(100, 80);
        test::FakeMediaPlayer player{QUrl()};
        auto* surface = new VideoSurfaceView(&under);
        surface->setFrame(QRectF(0, 0, 100, 80));
        surface->setVideoGravity(c.gravity);
        surface->setPlayer(&player);
        player.videoOutput()->videoSink()->setVideoFrame(whiteFrame());

        const QImage image = renderSurfaceAt(&under, c.dpr);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (c.picture.contains(x, y)) {
                    ASSERT_GE(qGray(pixel), 250) << "picture at " << x << "," << y;
                } else {
                    ASSERT_EQ(pixel, qRgb(0, 0, 0)) << "bar at " << x << "," << y;
                }
            }
        }
    }
}

TEST(VideoSurfaceViewTest, AViewFilledByItsPictureIsStillOnScreen) {
    // A player whose picture fills it: what is on screen (visibility checks, the Tab order) still finds it.
    View player;
    player.resize(100, 80);
    auto* surface = new VideoSurfaceView(&player);
    surface->setFrame(QRectF(0, 0, 100, 80));
    player.show();
    EXPECT_EQ(player.visibleRegion().boundingRect(), QRect(0, 0, 100, 80));
}

TEST(VideoSurfaceViewTest, AFrameRepaintsTheSurfaceAndWhatLiesOverItButNothingBeneath) {
    // A window (grey) holding a player view (red) that its surface fills, under a translucent control: per frame,
    // the window and the player are not painted, the control is painted over the new picture, and the player
    // still counts as shown between frames.
    View window;
    window.setBackgroundColor(DynamicColor(QColor(Qt::gray)));
    window.resize(200, 160);
    auto* player = new View(&window);
    player->setBackgroundColor(DynamicColor(QColor(Qt::red)));
    player->setFrame(QRectF(0, 20, 200, 120));
    test::FakeMediaPlayer media{QUrl()};
    auto* surface = new VideoSurfaceView(player);
    surface->setFrame(QRectF(0, 0, 200, 120));
    surface->setVideoGravity(VideoGravity::resize);
    surface->setPlayer(&media);
    auto* control = new View(player);
    control->setBackgroundColor(DynamicColor(QColor(0, 0, 255, 128)));
    control->setFrame(QRectF(20, 40, 60, 30));
    window.show();
    ASSERT_TRUE(test::waitFor([&] { return !player->visibleRegion().isEmpty(); }));
    media.videoOutput()->videoSink()->setVideoFrame(whiteFrame());
    ASSERT_TRUE(test::waitFor([&] { return surface->paintCount() == 1; }));
    test::spin(20);

    PaintsSeen windowPaints(&window);
    PaintsSeen playerPaints(player);
    PaintsSeen controlPaints(control);
    for (quint64 frame = 2; frame <= 4; ++frame) {
        media.videoOutput()->videoSink()->setVideoFrame(whiteFrame());
        ASSERT_TRUE(test::waitFor([&] { return surface->paintCount() == frame; }));
        EXPECT_EQ(player->visibleRegion().boundingRect(), QRect(0, 0, 200, 120)) << "frame " << frame;
    }
    EXPECT_EQ(windowPaints.paints, 0);
    EXPECT_EQ(playerPaints.paints, 0);
    EXPECT_EQ(controlPaints.paints, 3);

    // What the window shows: the picture, the control blended over it, the window's own colour around the player.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_EQ(shown.size(), QSize(200, 160));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::gray));
    EXPECT_GE(qGray(shown.pixel(150, 100)), 250) << "the picture";
    const QColor blended = shown.pixelColor(40, 70);
    EXPECT_NEAR(blended.red(), 127, 2);
    EXPECT_NEAR(blended.blue(), 255, 2);

    // Outside a frame's paint the surface hides nothing: a repaint of the player paints it again.
    const int before = playerPaints.paints;
    player->update();
    EXPECT_TRUE(test::waitFor([&] { return playerPaints.paints > before; }));
}

TEST(VideoSurfaceViewTest, APictureIsMadeAtTheSizeTheSurfaceDrawsIt) {
    test::FakeMediaPlayer player{QUrl()};
    VideoSurfaceView surface;
    surface.setFrame(QRectF(0, 0, 100, 80));
    surface.setPlayer(&player);
    VideoFrameHub* hub = player.videoOutput();
    hub->videoSink()->setVideoFrame(whiteFrame());
    (void)renderSurfaceAt(&surface, 1.0);
    EXPECT_EQ(surface.paintCount(), 1U);
    EXPECT_EQ(hub->conversionCount(), 1U);
    // The picture as it was made (a smaller size asked for takes it as it is): the drawn size, not the frame's.
    EXPECT_EQ(hub->currentImage(QSize(1, 1)).size(), QSize(100, 56));
    EXPECT_EQ(hub->conversionCount(), 1U);
}

TEST(VideoSurfaceViewTest, APictureFillingASurfaceOfAnotherShapeIsConvertedWhereItShowsAndLooksTheSame) {
    // A 16:9 frame whose rows all differ, filling a 100 × 40 surface: its top and bottom are cropped away. The
    // surface alone must show what it shows when a second surface (fitted, so the whole picture) makes the hub
    // convert every row.
    QVideoFrameFormat format(QSize(160, 90), QVideoFrameFormat::Format_YUV420P);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    QVideoFrame frame(format);
    ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < 90; ++y) {
        std::fill_n(frame.bits(0) + y * frame.bytesPerLine(0), frame.bytesPerLine(0), uchar(16 + 2 * y));
    }
    std::fill_n(frame.bits(1), frame.mappedBytes(1), uchar(100));
    std::fill_n(frame.bits(2), frame.mappedBytes(2), uchar(150));
    frame.unmap();
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "at " << dpr);
        const auto show = [&](bool besideAWholePicture, quint64* rowsConverted) {
            test::FakeMediaPlayer player{QUrl()};
            VideoSurfaceView fitted;
            fitted.setFrame(QRectF(0, 0, 100, 80));
            fitted.setPlayer(&player);
            VideoSurfaceView filled;
            filled.setFrame(QRectF(0, 0, 100, 40));
            filled.setVideoGravity(VideoGravity::resizeAspectFill);
            filled.setPlayer(&player);
            player.videoOutput()->videoSink()->setVideoFrame(frame);
            if (besideAWholePicture) {
                (void)renderSurfaceAt(&fitted, dpr);
            }
            const QImage image = renderSurfaceAt(&filled, dpr);
            // The picture as it was made, asked for as a tiny surface showing only its middle would (no conversion).
            const VideoPicture made = player.videoOutput()->currentPicture(QSize(1, 100), QRect(0, 50, 1, 1));
            *rowsConverted = static_cast<quint64>(made.image.height());
            return image;
        };
        quint64 wholeRows = 0;
        quint64 croppedRows = 0;
        const QImage reference = show(true, &wholeRows);
        const QImage cropped = show(false, &croppedRows);
        EXPECT_LT(croppedRows, wholeRows);
        ASSERT_EQ(cropped.size(), reference.size());
        int worst = 0;
        for (int y = 0; y < cropped.height(); ++y) {
            for (int x = 0; x < cropped.width(); ++x) {
                const QRgb a = cropped.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_EQ(worst, 0);
    }
}
