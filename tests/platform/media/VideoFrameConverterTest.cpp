#include "platform/media/VideoFrameConverter.h"
#include "platform/media/VideoFrameHub.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace corvale;

namespace {

using PixelFormat = QVideoFrameFormat::PixelFormat;

// A frame of `format` whose every pixel's Y, U and V come from `sample(x, y)`; chroma is taken at the top-left pixel
// of each 2 × 2 block.
struct Yuv {
    int y;
    int u;
    int v;
};

QVideoFrame makeFrame(PixelFormat format, QSize size, const std::function<Yuv(int, int)>& sample,
                      QVideoFrameFormat::ColorSpace space = QVideoFrameFormat::ColorSpace_BT601,
                      QVideoFrameFormat::ColorRange range = QVideoFrameFormat::ColorRange_Video) {
    QVideoFrameFormat frameFormat(size, format);
    frameFormat.setColorSpace(space);
    frameFormat.setColorRange(range);
    QVideoFrame frame(frameFormat);
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            frame.bits(0)[y * frame.bytesPerLine(0) + x] = static_cast<uchar>(sample(x, y).y);
        }
    }
    // Qt's own buffers may hold fewer chroma rows and columns than an odd side rounds up to.
    const int chromaStride = std::max(frame.bytesPerLine(1), 1);
    const int chromaRows = std::min((size.height() + 1) / 2, frame.mappedBytes(1) / chromaStride);
    const int chromaColumns =
        std::min((size.width() + 1) / 2, frame.bytesPerLine(1) / (frame.planeCount() == 2 ? 2 : 1));
    for (int y = 0; y < chromaRows; ++y) {
        for (int x = 0; x < chromaColumns; ++x) {
            const Yuv s = sample(2 * x, 2 * y);
            switch (format) {
            case QVideoFrameFormat::Format_YUV420P:
                frame.bits(1)[y * frame.bytesPerLine(1) + x] = static_cast<uchar>(s.u);
                frame.bits(2)[y * frame.bytesPerLine(2) + x] = static_cast<uchar>(s.v);
                break;
            case QVideoFrameFormat::Format_YV12:
                frame.bits(1)[y * frame.bytesPerLine(1) + x] = static_cast<uchar>(s.v);
                frame.bits(2)[y * frame.bytesPerLine(2) + x] = static_cast<uchar>(s.u);
                break;
            case QVideoFrameFormat::Format_NV12:
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x] = static_cast<uchar>(s.u);
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x + 1] = static_cast<uchar>(s.v);
                break;
            default:
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x] = static_cast<uchar>(s.v);
                frame.bits(1)[y * frame.bytesPerLine(1) + 2 * x + 1] = static_cast<uchar>(s.u);
                break;
            }
        }
    }
    frame.unmap();
    return frame;
}

void expectColour(QRgb actual, QRgb expected, const char* what) {
    EXPECT_LE(std::abs(qRed(actual) - qRed(expected)), 2) << what;
    EXPECT_LE(std::abs(qGreen(actual) - qGreen(expected)), 2) << what;
    EXPECT_LE(std::abs(qBlue(actual) - qBlue(expected)), 2) << what;
}

// Four quadrants of known colours (BT.601, video range), so a swapped plane or a wrong chroma row shows.
Yuv quadrants(int x, int y, QSize size) {
    const bool right = x >= size.width() / 2;
    const bool bottom = y >= size.height() / 2;
    if (!right && !bottom) {
        return {81, 90, 240}; // red
    }
    if (right && !bottom) {
        return {145, 54, 34}; // green
    }
    if (!right) {
        return {41, 240, 110}; // blue
    }
    return {235, 128, 128}; // white
}

class VideoFrameConverterFormats : public testing::TestWithParam<PixelFormat> {};

TEST_P(VideoFrameConverterFormats, EveryFourTwoZeroLayoutGivesTheSameColours) {
    const QSize size(64, 36);
    const QVideoFrame frame = makeFrame(GetParam(), size, [size](int x, int y) { return quadrants(x, y, size); });
    for (const int shrink : {1, 2, 4}) {
        const QImage image = imageFromVideoFrame(frame, shrink);
        ASSERT_EQ(image.size(), size / shrink) << "shrink " << shrink;
        const int w = image.width();
        const int h = image.height();
        expectColour(image.pixel(1, 1), qRgb(255, 0, 0), "red, top left");
        expectColour(image.pixel(w - 2, 1), qRgb(0, 255, 0), "green, top right");
        expectColour(image.pixel(1, h - 2), qRgb(0, 0, 255), "blue, bottom left");
        expectColour(image.pixel(w - 2, h - 2), qRgb(255, 255, 255), "white, bottom right");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, VideoFrameConverterFormats,
                         testing::Values(QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12,
                                         QVideoFrameFormat::Format_NV12, QVideoFrameFormat::Format_NV21));

TEST(VideoFrameConverterTest, RangesAndColourSpacesFollowTheFrameFormat) {
    struct Case {
        QVideoFrameFormat::ColorSpace space;
        QVideoFrameFormat::ColorRange range;
        Yuv sample;
        QRgb expected;
    };
    const Case cases[] = {
        {QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Video, {16, 128, 128}, qRgb(0, 0, 0)},
        {QVideoFrameFormat::ColorSpace_BT601,
         QVideoFrameFormat::ColorRange_Video,
         {235, 128, 128},
         qRgb(255, 255, 255)},
        {QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Full, {0, 128, 128}, qRgb(0, 0, 0)},
        {QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Full, {128, 128, 128}, qRgb(128, 128, 128)},
        // The same YUV is a different red under the two matrices.
        {QVideoFrameFormat::ColorSpace_BT709, QVideoFrameFormat::ColorRange_Video, {63, 102, 240}, qRgb(255, 0, 0)},
        {QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Video, {81, 90, 240}, qRgb(255, 0, 0)},
        // Out of gamut values clamp instead of wrapping around.
        {QVideoFrameFormat::ColorSpace_BT601,
         QVideoFrameFormat::ColorRange_Video,
         {255, 128, 128},
         qRgb(255, 255, 255)},
        {QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Video, {0, 0, 0}, qRgb(0, 135, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yuv " << c.sample.y << "," << c.sample.u << "," << c.sample.v);
        const QVideoFrame frame = makeFrame(
            QVideoFrameFormat::Format_YUV420P, QSize(4, 4), [&c](int, int) { return c.sample; }, c.space, c.range);
        const QImage image = imageFromVideoFrame(frame);
        ASSERT_FALSE(image.isNull());
        expectColour(image.pixel(0, 0), c.expected, "case");
    }
}

TEST(VideoFrameConverterTest, AShrunkPictureAveragesTheLumaItCovers) {
    // A one-pixel checkerboard of black and white is mid grey when halved, not one of its two colours.
    const QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_NV12, QSize(16, 16), [](int x, int y) {
        return Yuv{(x + y) % 2 ? 235 : 16, 128, 128};
    });
    const QImage image = imageFromVideoFrame(frame, 2);
    ASSERT_EQ(image.size(), QSize(8, 8));
    expectColour(image.pixel(3, 3), qRgb(128, 128, 128), "averaged");
}

TEST(VideoFrameConverterTest, OddAndTinyFramesConvertWithoutReadingPastTheirPlanes) {
    // Odd sides round the chroma planes up; frames too small to shrink keep their size. ASan checks the reads.
    for (const QSize size : {QSize(2, 2), QSize(3, 5), QSize(7, 3), QSize(17, 9)}) {
        for (const int shrink : {1, 2, 4}) {
            const QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_YUV420P, size, [](int, int) {
                return Yuv{235, 128, 128};
            });
            const QImage image = imageFromVideoFrame(frame, shrink);
            ASSERT_FALSE(image.isNull()) << size.width() << "x" << size.height();
            EXPECT_GE(image.width(), 1);
            expectColour(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255), "last pixel");
        }
    }
    EXPECT_TRUE(imageFromVideoFrame(QVideoFrame()).isNull());
}

TEST(VideoFrameConverterTest, TheShrinkKeepsThePictureAtLeastAsLargeAsItsTarget) {
    const QSize hd(1280, 720);
    EXPECT_EQ(shrinkFactorFor(hd, QSize()), 1);
    EXPECT_EQ(shrinkFactorFor(hd, QSize(390, 219)), 2); // the embedded player in portrait
    EXPECT_EQ(shrinkFactorFor(hd, QSize(320, 180)), 4); // picture in picture
    EXPECT_EQ(shrinkFactorFor(hd, QSize(844, 475)), 1); // fullscreen landscape
    EXPECT_EQ(shrinkFactorFor(hd, QSize(2560, 1440)), 1);
}

TEST(VideoFrameHubTest, SurfacesOfTwoSizesCostOneConversionPerFrame) {
    VideoFrameHub hub;
    const QSize size(64, 32);
    const auto frame = [size](int shade) {
        return makeFrame(QVideoFrameFormat::Format_YUV420P, size, [shade](int, int) { return Yuv{shade, 128, 128}; });
    };
    hub.videoSink()->setVideoFrame(frame(16));
    // A small surface paints first, then a large one: the large one must not get the small picture.
    EXPECT_EQ(hub.currentImage(QSize(16, 8)).size(), QSize(16, 8));
    EXPECT_EQ(hub.currentImage(QSize(64, 32)).size(), size);
    const quint64 afterFirst = hub.conversionCount();
    for (int shade = 20; shade < 30; ++shade) {
        hub.videoSink()->setVideoFrame(frame(shade));
        const QImage small = hub.currentImage(QSize(16, 8));
        EXPECT_EQ(small.size(), size) << "the finest size asked for lately is made once";
        EXPECT_EQ(hub.currentImage(QSize(64, 32)).size(), size);
    }
    EXPECT_EQ(hub.conversionCount() - afterFirst, 10U);
}

} // namespace
