#include "platform/media/VideoFrameConverter.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace corvale {

namespace {

// Fixed-point coefficients (16 fractional bits) of one YCbCr to RGB matrix, with the luma offset and scale of its
// range folded in.
struct YuvMatrix {
    int yOffset;
    int yScale;
    int rFromV;
    int gFromU;
    int gFromV;
    int bFromU;
};

constexpr int fixed(double value) {
    return static_cast<int>(value * 65536.0 + (value < 0 ? -0.5 : 0.5));
}

YuvMatrix matrixFor(const QVideoFrameFormat& format, int height) {
    QVideoFrameFormat::ColorSpace space = format.colorSpace();
    if (space != QVideoFrameFormat::ColorSpace_BT601 && space != QVideoFrameFormat::ColorSpace_BT709) {
        // Untagged streams: high definition is BT.709 by convention, standard definition BT.601.
        space = height > 576 ? QVideoFrameFormat::ColorSpace_BT709 : QVideoFrameFormat::ColorSpace_BT601;
    }
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const double kr = space == QVideoFrameFormat::ColorSpace_BT709 ? 0.2126 : 0.299;
    const double kb = space == QVideoFrameFormat::ColorSpace_BT709 ? 0.0722 : 0.114;
    const double kg = 1.0 - kr - kb;
    const double yScale = full ? 1.0 : 255.0 / 219.0;
    const double cScale = full ? 1.0 : 255.0 / 224.0;
    return {full ? 0 : 16,
            fixed(yScale),
            fixed(2.0 * (1.0 - kr) * cScale),
            fixed(-2.0 * (1.0 - kb) * kb / kg * cScale),
            fixed(-2.0 * (1.0 - kr) * kr / kg * cScale),
            fixed(2.0 * (1.0 - kb) * cScale)};
}

inline std::uint32_t clampChannel(int value) {
    // Branch-free, so the row loops below vectorise.
    return static_cast<std::uint32_t>(std::min(std::max(value >> 16, 0), 255));
}

inline QRgb toRgb(const YuvMatrix& m, int y, int u, int v) {
    const int luma = (y - m.yOffset) * m.yScale + (1 << 15);
    const int du = u - 128;
    const int dv = v - 128;
    return 0xff000000u | clampChannel(luma + m.rFromV * dv) << 16 |
           clampChannel(luma + m.gFromU * du + m.gFromV * dv) << 8 | clampChannel(luma + m.bFromU * du);
}

// Where a frame's chroma samples lie: planar (a plane each) or semi-planar (one plane, interleaved).
// Buffers differ in how they round odd sides (a decoder's planes hold every chroma sample, a buffer Qt allocates may
// drop the last odd row), so the rows and columns a plane really holds bound every read.
struct ChromaPlanes {
    const uchar* u;
    const uchar* v;
    int uStride;
    int vStride;
    int step;
    int rows;
    int columns;
};

int planeRows(const QVideoFrame& frame, int plane) {
    const int stride = frame.bytesPerLine(plane);
    return stride > 0 ? frame.mappedBytes(plane) / stride : 0;
}

std::optional<ChromaPlanes> chromaPlanes(const QVideoFrame& frame) {
    const auto planar = [&frame](int uPlane, int vPlane) -> std::optional<ChromaPlanes> {
        const int columns = std::min(frame.bytesPerLine(uPlane), frame.bytesPerLine(vPlane));
        const int rows = std::min(planeRows(frame, uPlane), planeRows(frame, vPlane));
        return ChromaPlanes{frame.bits(uPlane),
                            frame.bits(vPlane),
                            frame.bytesPerLine(uPlane),
                            frame.bytesPerLine(vPlane),
                            1,
                            rows,
                            columns};
    };
    const auto semiPlanar = [&frame](int uOffset, int vOffset) -> std::optional<ChromaPlanes> {
        const uchar* plane = frame.bits(1);
        if (!plane) {
            return std::nullopt;
        }
        const int stride = frame.bytesPerLine(1);
        return ChromaPlanes{plane + uOffset, plane + vOffset, stride, stride, 2, planeRows(frame, 1), stride / 2};
    };
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return planar(1, 2);
    case QVideoFrameFormat::Format_YV12:
        return planar(2, 1);
    case QVideoFrameFormat::Format_NV12:
        return semiPlanar(0, 1);
    case QVideoFrameFormat::Format_NV21:
        return semiPlanar(1, 0);
    default:
        return std::nullopt;
    }
}

bool isYuv420(QVideoFrameFormat::PixelFormat format) {
    return format == QVideoFrameFormat::Format_YUV420P || format == QVideoFrameFormat::Format_YV12 ||
           format == QVideoFrameFormat::Format_NV12 || format == QVideoFrameFormat::Format_NV21;
}

// One row at full size: each pair of pixels shares one chroma sample. `Step` is 1 for planar chroma, 2 for
// interleaved; as a constant it lets the compiler vectorise the loop.
template <int Step>
void fullSizeRow(const uchar* __restrict y, const uchar* __restrict u, const uchar* __restrict v, int pairs,
                 const YuvMatrix m, QRgb* __restrict out) {
    for (int pair = 0; pair < pairs; ++pair) {
        const int cu = u[pair * Step];
        const int cv = v[pair * Step];
        out[2 * pair] = toRgb(m, y[2 * pair], cu, cv);
        out[2 * pair + 1] = toRgb(m, y[2 * pair + 1], cu, cv);
    }
}

// One row at half size: the luma of a 2 × 2 block averaged, and the chroma sample that already covers that block.
template <int Step>
void halfSizeRow(const uchar* __restrict y0, const uchar* __restrict y1, const uchar* __restrict u,
                 const uchar* __restrict v, int width, const YuvMatrix m, QRgb* __restrict out) {
    for (int x = 0; x < width; ++x) {
        const int luma = (y0[2 * x] + y0[2 * x + 1] + y1[2 * x] + y1[2 * x + 1] + 2) >> 2;
        out[x] = toRgb(m, luma, u[x * Step], v[x * Step]);
    }
}

void convertFullSize(const uchar* luma, int lumaStride, const ChromaPlanes& c, const YuvMatrix& m, QImage& image) {
    const int width = image.width();
    for (int row = 0; row < image.height(); ++row) {
        const uchar* y = luma + static_cast<qsizetype>(row) * lumaStride;
        const int chromaRow = std::min(row / 2, c.rows - 1);
        const uchar* u = c.u + static_cast<qsizetype>(chromaRow) * c.uStride;
        const uchar* v = c.v + static_cast<qsizetype>(chromaRow) * c.vStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        const int pairs = std::min(width / 2, c.columns);
        if (c.step == 1) {
            fullSizeRow<1>(y, u, v, pairs, m, out);
        } else {
            fullSizeRow<2>(y, u, v, pairs, m, out);
        }
        // An odd last pixel takes the last chroma sample the plane holds.
        for (int x = 2 * pairs; x < width; ++x) {
            const int chroma = std::min(x / 2, c.columns - 1) * c.step;
            out[x] = toRgb(m, y[x], u[chroma], v[chroma]);
        }
    }
}

void convertHalfSize(const uchar* luma, int lumaStride, const ChromaPlanes& c, const YuvMatrix& m, QImage& image) {
    const int width = std::min(image.width(), c.columns);
    for (int row = 0; row < image.height(); ++row) {
        const uchar* y0 = luma + static_cast<qsizetype>(2 * row) * lumaStride;
        const int chromaRow = std::min(row, c.rows - 1);
        const uchar* u = c.u + static_cast<qsizetype>(chromaRow) * c.uStride;
        const uchar* v = c.v + static_cast<qsizetype>(chromaRow) * c.vStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        if (c.step == 1) {
            halfSizeRow<1>(y0, y0 + lumaStride, u, v, width, m, out);
        } else {
            halfSizeRow<2>(y0, y0 + lumaStride, u, v, width, m, out);
        }
        for (int x = width; x < image.width(); ++x) {
            out[x] = out[std::max(width - 1, 0)];
        }
    }
}

// Each output pixel averages a shrink × shrink block of luma and the chroma samples under it.
void convertShrunk(const uchar* luma, int lumaStride, const ChromaPlanes& c, const YuvMatrix& m, int shrink,
                   QImage& image) {
    const int chromaBox = shrink / 2;
    const int lumaCount = shrink * shrink;
    const int chromaCount = chromaBox * chromaBox;
    for (int row = 0; row < image.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        const uchar* yRow = luma + static_cast<qsizetype>(row) * shrink * lumaStride;
        const int chromaRow = std::min(row * chromaBox, c.rows - chromaBox);
        for (int x = 0; x < image.width(); ++x) {
            int ySum = 0;
            for (int j = 0; j < shrink; ++j) {
                const uchar* y = yRow + static_cast<qsizetype>(j) * lumaStride + x * shrink;
                for (int i = 0; i < shrink; ++i) {
                    ySum += y[i];
                }
            }
            int uSum = 0;
            int vSum = 0;
            for (int j = 0; j < chromaBox; ++j) {
                const uchar* u = c.u + static_cast<qsizetype>(chromaRow + j) * c.uStride;
                const uchar* v = c.v + static_cast<qsizetype>(chromaRow + j) * c.vStride;
                for (int i = 0; i < chromaBox; ++i) {
                    const int at = std::min(x * chromaBox + i, c.columns - 1) * c.step;
                    uSum += u[at];
                    vSum += v[at];
                }
            }
            out[x] = toRgb(m, (ySum + lumaCount / 2) / lumaCount, (uSum + chromaCount / 2) / chromaCount,
                           (vSum + chromaCount / 2) / chromaCount);
        }
    }
}

} // namespace

int shrinkFactorFor(QSize frameSize, QSize target) {
    if (target.isEmpty()) {
        return 1;
    }
    for (const int shrink : {4, 2}) {
        if (frameSize.width() / shrink >= target.width() && frameSize.height() / shrink >= target.height()) {
            return shrink;
        }
    }
    return 1;
}

QImage imageFromVideoFrame(const QVideoFrame& input, int shrink, QImage recycled) {
    if (!input.isValid()) {
        return {};
    }
    if (!isYuv420(input.pixelFormat())) {
        return input.toImage();
    }
    QVideoFrame frame = input;
    if (!frame.map(QVideoFrame::ReadOnly)) {
        return input.toImage();
    }
    const int width = frame.width();
    const int height = frame.height();
    shrink = shrink == 4 || shrink == 2 ? shrink : 1;
    // A frame smaller than the shrink on a side keeps its full size.
    if (width / shrink < 1 || height / shrink < 1 || (shrink > 1 && (width < 2 * shrink || height < 2 * shrink))) {
        shrink = 1;
    }
    const auto chroma = chromaPlanes(frame);
    const bool whole = chroma && frame.bits(0) && chroma->u && chroma->v && width > 0 && height > 0 &&
                       frame.bytesPerLine(0) >= width && planeRows(frame, 0) >= height && chroma->columns >= 1 &&
                       chroma->rows >= std::max(1, (height / shrink) * (shrink / 2));
    QImage image;
    if (whole) {
        const QSize size(width / shrink, height / shrink);
        // Reusing the last picture's memory spares a fresh multi-megabyte allocation, and its page faults, per frame.
        image = recycled.size() == size && recycled.format() == QImage::Format_RGB32
                    ? std::move(recycled)
                    : QImage(size, QImage::Format_RGB32);
        if (!image.isNull()) {
            const YuvMatrix matrix = matrixFor(frame.surfaceFormat(), height);
            if (shrink == 1) {
                convertFullSize(frame.bits(0), frame.bytesPerLine(0), *chroma, matrix, image);
            } else if (shrink == 2) {
                convertHalfSize(frame.bits(0), frame.bytesPerLine(0), *chroma, matrix, image);
            } else {
                convertShrunk(frame.bits(0), frame.bytesPerLine(0), *chroma, matrix, shrink, image);
            }
        }
    }
    frame.unmap();
    // A buffer laid out otherwise than its format says is left to Qt's own conversion.
    return whole ? image : input.toImage();
}

} // namespace corvale
