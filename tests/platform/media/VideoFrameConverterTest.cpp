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

TEST_P(VideoFrameConverterFormats, EveryFourTwoZeroLayoutGivesTheSameColoursAtEverySize) {
    const QSize size(64, 36);
    const QVideoFrame frame = makeFrame(GetParam(), size, [size](int x, int y) { return quadrants(x, y, size); });
    // Full size, exact halves and quarters, a size wider than half the frame, and one of no simple ratio.
    for (const QSize target : {size, QSize(32, 18), QSize(16, 9), QSize(40, 30), QSize(19, 11)}) {
        const QImage image = imageFromVideoFrame(frame, target);
        ASSERT_EQ(image.size(), target) << target.width() << "x" << target.height();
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

TEST(VideoFrameConverterTest, FineDetailTurnsToItsMeanInsteadOfAliasing) {
    // One-pixel stripes and a one-pixel checkerboard of black and white, scaled down by whole and by odd ratios:
    // every pixel of the picture is mid grey. Skipping samples (nearest neighbour) would show black and white bands.
    const struct {
        const char* name;
        std::function<Yuv(int, int)> sample;
    } patterns[] = {
        {"vertical stripes",
         [](int x, int) {
             return Yuv{x % 2 ? 235 : 16, 128, 128};
         }},
        {"horizontal stripes",
         [](int, int y) {
             return Yuv{y % 2 ? 235 : 16, 128, 128};
         }},
        {"checkerboard",
         [](int x, int y) {
             return Yuv{(x + y) % 2 ? 235 : 16, 128, 128};
         }},
    };
    for (const auto& pattern : patterns) {
        const QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_NV12, QSize(128, 72), pattern.sample);
        for (const QSize target : {QSize(64, 36), QSize(39, 22), QSize(29, 16)}) {
            const QImage image = imageFromVideoFrame(frame, target);
            ASSERT_EQ(image.size(), target);
            int darkest = 255;
            int brightest = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    darkest = std::min(darkest, qGray(image.pixel(x, y)));
                    brightest = std::max(brightest, qGray(image.pixel(x, y)));
                }
            }
            // A stretch that covers one stripe more of one colour than of the other is a little off the middle.
            EXPECT_GE(darkest, 85) << pattern.name << " at " << target.width() << "x" << target.height();
            EXPECT_LE(brightest, 170) << pattern.name << " at " << target.width() << "x" << target.height();
        }
    }
}

TEST(VideoFrameConverterTest, AScaledPictureMatchesASmoothScaleOfTheFullOne) {
    // Gradients with detail in both directions and coloured chroma: the picture converted straight to the size a
    // surface draws must look like the full picture smoothly scaled to that size.
    const QSize size(320, 180);
    const QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_YUV420P, size, [](int x, int y) {
        const int ripple = ((x / 3 + y / 5) % 4) * 12;
        return Yuv{16 + (x * 180) / 320 + ripple, 60 + (y * 120) / 180, 200 - (x * 100) / 320};
    });
    const QImage full = imageFromVideoFrame(frame);
    for (const QSize target : {QSize(97, 55), QSize(160, 90), QSize(213, 120), QSize(288, 162)}) {
        SCOPED_TRACE(testing::Message() << target.width() << "x" << target.height());
        const QImage reference = full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage image = imageFromVideoFrame(frame, target);
        ASSERT_EQ(image.size(), target);
        double total = 0;
        int worst = 0;
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                    total += std::abs(d);
                    worst = std::max(worst, std::abs(d));
                }
            }
        }
        EXPECT_LE(total / (3.0 * target.width() * target.height()), 2.0) << "mean difference per channel";
        EXPECT_LE(worst, 16) << "largest difference";
    }
}

TEST(VideoFrameConverterTest, OddAndTinyFramesConvertWithoutReadingPastTheirPlanes) {
    // Odd sides round the chroma planes up; a size larger than the frame keeps the frame's. ASan checks the reads.
    for (const PixelFormat format : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_NV12}) {
        for (const QSize size : {QSize(2, 2), QSize(3, 5), QSize(7, 3), QSize(17, 9)}) {
            const QVideoFrame frame = makeFrame(format, size, [](int, int) { return Yuv{235, 128, 128}; });
            for (const QSize target : {QSize(), QSize(1, 1), QSize(2, 3), size / 2, size - QSize(1, 1), size * 3}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " to " << target.width()
                                                << "x" << target.height());
                const QImage image = imageFromVideoFrame(frame, target);
                ASSERT_FALSE(image.isNull());
                EXPECT_EQ(image.size(), target.isEmpty() ? size : target.boundedTo(size));
                expectColour(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255), "last pixel");
            }
        }
    }
    EXPECT_TRUE(imageFromVideoFrame(QVideoFrame()).isNull());
}

TEST(VideoFrameConverterTest, SomeRowsOfAPictureAreThoseRowsOfTheWholeOne) {
    // Rows that differ from each other, so a part taken from the wrong rows (or with the wrong taps) shows.
    const auto sample = [](int x, int y) {
        return Yuv{16 + (y * 200) / 72 + (x % 3) * 5, 60 + (x * 120) / 128, 200 - (y * 100) / 72};
    };
    const struct {
        QSize target;
        int first;
        int count;
    } cases[] = {
        {QSize(), 0, 10},        // full size, the top
        {QSize(), 31, 9},        // full size, an odd first row
        {QSize(), 60, -1},       // full size, to the last row
        {QSize(100, 56), 8, 40}, // above half the width: a surface filled by the picture, cropped top and bottom
        {QSize(100, 56), 55, 1}, // the last row alone
        {QSize(45, 25), 3, 19},  // below half the width (luma paired)
        {QSize(45, 25), 24, 5},  // more rows asked than are left
    };
    for (const PixelFormat format : {QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_NV12}) {
        const QVideoFrame frame = makeFrame(format, QSize(128, 72), sample);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "format " << int(format) << ", " << c.target.width() << "x"
                                            << c.target.height() << " rows " << c.first << "+" << c.count);
            const QImage whole = imageFromVideoFrame(frame, c.target);
            const QImage part = imageFromVideoFrame(frame, c.target, {}, c.first, c.count);
            const int rows = c.count < 0 ? whole.height() - c.first : std::min(c.count, whole.height() - c.first);
            ASSERT_EQ(part.size(), QSize(whole.width(), rows));
            EXPECT_EQ(part, whole.copy(0, c.first, whole.width(), rows));
        }
    }
}

TEST(VideoFrameHubTest, RowsNoSurfaceShowsAreNotConverted) {
    VideoFrameHub hub;
    const auto frame = [](int shade) {
        return makeFrame(QVideoFrameFormat::Format_YUV420P, QSize(128, 72), [shade](int, int y) {
            return Yuv{shade + y, 128, 128};
        });
    };
    // A picture of 100 × 56 filling a 100 × 40 surface shows its rows 8 to 47: those, and one more on either side
    // for a smooth scale's edge, are converted, as they are in the whole picture.
    const QSize picture(100, 56);
    const QRect shown(0, 8, 100, 40);
    hub.videoSink()->setVideoFrame(frame(16));
    VideoPicture cropped = hub.currentPicture(picture, shown);
    EXPECT_EQ(cropped.size, picture);
    EXPECT_EQ(cropped.firstRow, 7);
    EXPECT_EQ(cropped.image.size(), QSize(100, 42));
    EXPECT_EQ(cropped.image, imageFromVideoFrame(frame(16), picture).copy(0, 7, 100, 42));
    // A second surface showing the whole picture (picture in picture) gets it whole, in the same frame...
    const QImage whole = hub.currentImage(picture);
    EXPECT_EQ(whole.size(), picture);
    // ...and from then on each frame is converted once, whole, whichever surface paints first.
    const quint64 conversions = hub.conversionCount();
    for (int shade = 20; shade < 24; ++shade) {
        hub.videoSink()->setVideoFrame(frame(shade));
        cropped = hub.currentPicture(picture, shown);
        EXPECT_EQ(cropped.firstRow, 0);
        EXPECT_EQ(cropped.image.size(), picture);
        EXPECT_EQ(hub.currentImage(picture).size(), picture);
    }
    EXPECT_EQ(hub.conversionCount() - conversions, 4U);
    // Once the whole picture is no longer shown, the next frames are cropped again.
    hub.videoSink()->setVideoFrame(frame(30));
    EXPECT_EQ(hub.currentPicture(picture, shown).image.size(), picture);
    hub.videoSink()->setVideoFrame(frame(31));
    EXPECT_EQ(hub.currentPicture(picture, shown).image.size(), QSize(100, 42));
}

TEST(VideoFrameHubTest, SurfacesOfTwoSizesCostOneConversionPerFrame) {
    VideoFrameHub hub;
    const QSize size(64, 32);
    const auto frame = [size](int shade) {
        return makeFrame(QVideoFrameFormat::Format_YUV420P, size, [shade](int, int) { return Yuv{shade, 128, 128}; });
    };
    hub.videoSink()->setVideoFrame(frame(16));
    // A small surface paints first, then a larger one: the larger one must not get the small picture.
    EXPECT_EQ(hub.currentImage(QSize(16, 8)).size(), QSize(16, 8));
    EXPECT_EQ(hub.currentImage(QSize(40, 20)).size(), QSize(40, 20));
    const quint64 afterFirst = hub.conversionCount();
    for (int shade = 20; shade < 30; ++shade) {
        hub.videoSink()->setVideoFrame(frame(shade));
        const QImage small = hub.currentImage(QSize(16, 8));
        EXPECT_EQ(small.size(), QSize(40, 20)) << "the largest size asked for lately is made once";
        EXPECT_EQ(hub.currentImage(QSize(40, 20)).size(), QSize(40, 20));
    }
    EXPECT_EQ(hub.conversionCount() - afterFirst, 10U);
    // Once the larger surface has gone, the next frames are made at the size still shown.
    hub.videoSink()->setVideoFrame(frame(40));
    EXPECT_EQ(hub.currentImage(QSize(16, 8)).size(), QSize(40, 20));
    hub.videoSink()->setVideoFrame(frame(41));
    EXPECT_EQ(hub.currentImage(QSize(16, 8)).size(), QSize(16, 8));
    // A surface larger than the frame gets the frame's size; it scales that up itself.
    EXPECT_EQ(hub.currentImage(QSize(200, 100)).size(), size);
}

} // namespace
