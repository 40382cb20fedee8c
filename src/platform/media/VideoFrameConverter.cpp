#include "platform/media/VideoFrameConverter.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The row loops are compiled twice where the compiler can pick at run time: for AVX2 (twice the lanes, and 32-bit
// multiplies in one instruction) and for the baseline instruction set. Their helpers are inlined into both. Not under
// ThreadSanitizer: the loader runs the clones' resolver before the sanitizer's runtime has started, and the process
// crashes before main.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__linux__) && !defined(__SANITIZE_THREAD__)
#define CORVALE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#define CORVALE_INLINE [[gnu::always_inline]] inline
#else
#define CORVALE_VECTOR_CLONES
#define CORVALE_INLINE inline
#endif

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

CORVALE_INLINE std::uint32_t clampChannel(int value) {
    // Branch-free, so the row loops below vectorise.
    return static_cast<std::uint32_t>(std::min(std::max(value >> 16, 0), 255));
}

CORVALE_INLINE QRgb toRgb(const YuvMatrix& m, int y, int u, int v) {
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
CORVALE_INLINE void fullSizeRow(const uchar* __restrict y, const uchar* __restrict u, const uchar* __restrict v,
                                int pairs, const YuvMatrix m, QRgb* __restrict out) {
    for (int pair = 0; pair < pairs; ++pair) {
        const int cu = u[pair * Step];
        const int cv = v[pair * Step];
        out[2 * pair] = toRgb(m, y[2 * pair], cu, cv);
        out[2 * pair + 1] = toRgb(m, y[2 * pair + 1], cu, cv);
    }
}

// Converts the frame's rows from `firstRow` on into `image`, one image row each.
CORVALE_VECTOR_CLONES void convertFullSize(const uchar* luma, int lumaStride, const ChromaPlanes& c, const YuvMatrix& m,
                                           int firstRow, QImage& image) {
    const int width = image.width();
    for (int line = 0; line < image.height(); ++line) {
        const int row = firstRow + line;
        const uchar* y = luma + static_cast<qsizetype>(row) * lumaStride;
        const int chromaRow = std::min(row / 2, c.rows - 1);
        const uchar* u = c.u + static_cast<qsizetype>(chromaRow) * c.uStride;
        const uchar* v = c.v + static_cast<qsizetype>(chromaRow) * c.vStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(line));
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

// Weights of the vertical pass have 8 fractional bits: a weighted sum of 8-bit samples whose weights add up to one
// then fits 16 bits, keeping 8 fractional bits for the horizontal pass, and the loops work on 16-bit lanes.
constexpr int weightBits = 8;
constexpr int weightOne = 1 << weightBits;
// A box filter along one side: output sample i averages the stretch of the source it covers, [i·step, (i+1)·step)
// in source samples, each sample weighted by how much of it lies inside. A downscale thus averages (no sample is
// skipped, so fine detail turns to its mean instead of aliasing); where a plane has fewer samples than the output
// (chroma), a sample covers several outputs. Stretches are cut off at the last sample the plane holds.
struct Stretch {
    double begin;
    double end;
};

// `outputs` stretches over a side of `lumaLength` luma samples, for a plane whose samples each span `span` luma
// samples (1 for luma, 2 for chroma) and that holds `available` of them.
std::vector<Stretch> boxStretches(int outputs, int lumaLength, int span, int available) {
    const double step = static_cast<double>(lumaLength) / (static_cast<double>(outputs) * span);
    std::vector<Stretch> stretches(static_cast<std::size_t>(outputs));
    for (int i = 0; i < outputs; ++i) {
        const double end = std::min((i + 1) * step, static_cast<double>(available));
        const double begin = std::min(i * step, end - std::min(step, 1.0));
        stretches[static_cast<std::size_t>(i)] = {std::max(begin, 0.0), end};
    }
    return stretches;
}

// Box filter taps: for each output sample, the first source sample it reads and `count` weights (8 fractional bits,
// adding up to exactly one, so rounding neither brightens nor darkens); unused taps weigh 0.
struct Taps {
    int count = 0;
    std::vector<int> first;
    std::vector<std::uint16_t> weight;
};

Taps boxTaps(const std::vector<Stretch>& stretches) {
    Taps taps;
    for (const Stretch& s : stretches) {
        taps.count = std::max(taps.count, static_cast<int>(std::ceil(s.end)) - static_cast<int>(std::floor(s.begin)));
    }
    taps.first.assign(stretches.size(), 0);
    taps.weight.assign(stretches.size() * static_cast<std::size_t>(taps.count), 0);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& s = stretches[i];
        const auto first = static_cast<int>(std::floor(s.begin));
        std::uint16_t* weight = taps.weight.data() + i * static_cast<std::size_t>(taps.count);
        taps.first[i] = first;
        int total = 0;
        int heaviest = 0;
        for (int t = 0; t < taps.count; ++t) {
            const double covered = std::min(s.end, first + t + 1.0) - std::max(s.begin, first + t + 0.0);
            weight[t] =
                static_cast<std::uint16_t>(covered > 0 ? std::lround(covered / (s.end - s.begin) * weightOne) : 0);
            total += weight[t];
            heaviest = weight[t] > weight[heaviest] ? t : heaviest;
        }
        weight[heaviest] = static_cast<std::uint16_t>(weight[heaviest] + weightOne - total);
    }
    return taps;
}

// What a scaled conversion's taps depend on: the sizes, and the chroma rows and columns the plane holds.
struct ScaleGeometry {
    QSize output;
    QSize frame;
    int chromaRows = 0;
    int chromaSamples = 0;
    bool operator==(const ScaleGeometry&) const = default;
};

struct ScaleTaps {
    ScaleGeometry geometry;
    Taps lumaRows;
    Taps chromaRows;
    Taps chromaColumns;
    Taps lumaColumns;
};

// The taps for `geometry`, kept for the next call: a playing video converts every frame at the same sizes, and
// working them out again cost a twentieth of a conversion.
const ScaleTaps& scaleTaps(const ScaleGeometry& geometry) {
    thread_local ScaleTaps kept;
    if (kept.geometry == geometry && !kept.lumaRows.first.empty()) {
        return kept;
    }
    const int width = geometry.output.width();
    const int height = geometry.output.height();
    const int lumaWidth = geometry.frame.width();
    const bool paired = 2 * width <= lumaWidth;
    kept.geometry = geometry;
    kept.lumaRows = boxTaps(boxStretches(height, geometry.frame.height(), 1, geometry.frame.height()));
    kept.chromaRows = boxTaps(boxStretches(height, geometry.frame.height(), 2, geometry.chromaRows));
    kept.chromaColumns = boxTaps(boxStretches(width, lumaWidth, 2, geometry.chromaSamples));
    kept.lumaColumns = paired ? Taps() : boxTaps(boxStretches(width, lumaWidth, 1, lumaWidth));
    return kept;
}

// One output row as the weighted sum of `Count` source rows, in one pass over them.
template <int Count>
CORVALE_INLINE void weightedRows(const std::array<const uchar*, 8>& rows, const std::array<std::uint16_t, 8>& weights,
                                 int length, std::uint16_t* __restrict out) {
    for (int x = 0; x < length; ++x) {
        std::uint16_t sum = 0;
        for (int t = 0; t < Count; ++t) {
            sum = static_cast<std::uint16_t>(sum + weights[static_cast<std::size_t>(t)] *
                                                       rows[static_cast<std::size_t>(t)][x]);
        }
        out[x] = sum;
    }
}

// Averages the rows the taps name for output row `row` into `out`, 8 fractional bits kept.
CORVALE_INLINE void verticalPass(const uchar* plane, int stride, int length, const Taps& taps, int row,
                                 std::uint16_t* __restrict out) {
    const std::uint16_t* weight = taps.weight.data() + static_cast<std::size_t>(row) * taps.count;
    const int first = taps.first[static_cast<std::size_t>(row)];
    std::array<const uchar*, 8> rows{};
    std::array<std::uint16_t, 8> weights{};
    std::size_t count = 0;
    for (int t = 0; t < taps.count; ++t) {
        if (weight[t] == 0) {
            continue;
        }
        if (count == rows.size()) {
            // More rows than one pass takes (a picture under an eighth of its frame's height): add them on.
            for (int x = 0; x < length; ++x) {
                out[x] = static_cast<std::uint16_t>(out[x] +
                                                    weight[t] * plane[static_cast<qsizetype>(first + t) * stride + x]);
            }
            continue;
        }
        rows[count] = plane + static_cast<qsizetype>(first + t) * stride;
        weights[count] = weight[t];
        if (++count == rows.size()) {
            weightedRows<8>(rows, weights, length, out);
        }
    }
    switch (count) {
    case 1:
        return weightedRows<1>(rows, weights, length, out);
    case 2:
        return weightedRows<2>(rows, weights, length, out);
    case 3:
        return weightedRows<3>(rows, weights, length, out);
    case 4:
        return weightedRows<4>(rows, weights, length, out);
    case 5:
        return weightedRows<5>(rows, weights, length, out);
    case 6:
        return weightedRows<6>(rows, weights, length, out);
    case 7:
        return weightedRows<7>(rows, weights, length, out);
    default:
        return;
    }
}

// The horizontal pass works in 32-bit lanes, `Count` taps per output (a constant, so their loop unrolls), weights of
// 8 fractional bits adding up to one; rows hold `Count` zero samples past their end for the unused taps of the last
// outputs. What a lane holds: U and V, each rounded to 8 bits, in the two 16-bit halves of one word (each half's
// weighted sum stays below 2^16, so one multiplication weighs both); luma either averaged in pairs to the chroma's
// resolution and rounded to 8 bits (sharing the chroma's taps), or, above half the frame's width, as the vertical
// pass leaves it (8.8 fixed point; its sums keep 16 fractional bits). Y, U and V packed into a 64-bit word per
// sample cost more to pack and weigh than this: 64-bit lanes halve what a vector instruction takes.
template <int Count, typename Sample>
CORVALE_INLINE void lanePass(const Sample* __restrict row, const Taps& taps, std::uint32_t* __restrict out,
                             std::uint32_t rounding) {
    const int width = static_cast<int>(taps.first.size());
    const int* __restrict first = taps.first.data();
    const std::uint16_t* __restrict weight = taps.weight.data();
    for (int x = 0; x < width; ++x) {
        const std::uint16_t* w = weight + static_cast<std::ptrdiff_t>(x) * Count;
        const Sample* source = row + first[x];
        std::uint32_t sum = rounding;
        for (int t = 0; t < Count; ++t) {
            sum += static_cast<std::uint32_t>(w[t]) * source[t];
        }
        out[x] = sum;
    }
}

template <typename Sample>
CORVALE_INLINE void lanePass(const Sample* row, const Taps& taps, std::uint32_t* out, std::uint32_t rounding) {
    switch (taps.count) {
    case 1:
        return lanePass<1>(row, taps, out, rounding);
    case 2:
        return lanePass<2>(row, taps, out, rounding);
    case 3:
        return lanePass<3>(row, taps, out, rounding);
    case 4:
        return lanePass<4>(row, taps, out, rounding);
    case 5:
        return lanePass<5>(row, taps, out, rounding);
    default:
        break;
    }
    // Only pictures less than a third of their frame's width get here (luma is paired first below a half).
    const int width = static_cast<int>(taps.first.size());
    for (int x = 0; x < width; ++x) {
        const std::uint16_t* w = taps.weight.data() + static_cast<std::ptrdiff_t>(x) * taps.count;
        const Sample* source = row + taps.first[static_cast<std::size_t>(x)];
        std::uint32_t sum = rounding;
        for (int t = 0; t < taps.count; ++t) {
            sum += static_cast<std::uint32_t>(w[t]) * source[t];
        }
        out[x] = sum;
    }
}

// One 8-bit channel from a 16-bit field of 8.8 fixed point: rounded.
CORVALE_INLINE std::uint32_t rounded(std::uint32_t value) {
    return (value + 128) >> 8;
}
// Converts the 32-bit lanes' sums to RGB: luma with `LumaBits` fractional bits, U and V with 8 in each half of a word.
template <int LumaBits>
CORVALE_INLINE void rgbRow(const std::uint32_t* __restrict luma, const std::uint32_t* __restrict chroma, int width,
                           const YuvMatrix m, QRgb* __restrict out) {
    for (int x = 0; x < width; ++x) {
        out[x] = toRgb(m, static_cast<int>(luma[x] >> LumaBits), static_cast<int>((chroma[x] >> 8) & 0xff),
                       static_cast<int>(chroma[x] >> 24));
    }
}

// Converts to any size no larger than the frame on either side, filtering the luma and chroma planes apart (a
// linear filter in YUV is the same filter in RGB) and converting only the output's pixels to RGB: of a picture of
// `outputSize`, the rows from `firstRow` on, one per row of `image`.
CORVALE_VECTOR_CLONES void convertScaled(const uchar* luma, int lumaStride, QSize frameSize, const ChromaPlanes& c,
                                         const YuvMatrix& m, QSize outputSize, int firstRow, QImage& image) {
    const int width = image.width();
    const int lumaWidth = frameSize.width();
    // At most half the frame's width, luma is averaged in pairs to the chroma's resolution first: the three channels
    // then share one set of taps, and no output loses detail it could show.
    const bool paired = 2 * width <= lumaWidth;
    const int lumaPairs = (lumaWidth + 1) / 2;
    const int chromaSamples = paired ? std::min(c.columns, lumaPairs) : c.columns;
    const ScaleTaps& kept = scaleTaps({outputSize, frameSize, c.rows, chromaSamples});
    const Taps& lumaRows = kept.lumaRows;
    const Taps& chromaRows = kept.chromaRows;
    const Taps& chromaColumns = kept.chromaColumns;
    const Taps& lumaColumns = kept.lumaColumns;
    const int chromaLength = c.columns * c.step;
    const auto padding = static_cast<std::size_t>(std::max(lumaColumns.count, chromaColumns.count));
    // Interleaved chroma is averaged down the rows as one row of U and V pairs; planar chroma as two rows.
    std::vector<std::uint16_t> uRow(static_cast<std::size_t>(chromaLength));
    std::vector<std::uint16_t> vRow(c.step == 1 ? static_cast<std::size_t>(chromaLength) : 0);
    // Rows the horizontal pass reads hold zero samples past their end for the unused taps of the last outputs.
    std::vector<std::uint16_t> yRow(static_cast<std::size_t>(lumaWidth) + padding, 0);
    std::vector<std::uint32_t> pairedLuma(paired ? static_cast<std::size_t>(chromaSamples) + padding : 0, 0);
    std::vector<std::uint32_t> chromaHalves(static_cast<std::size_t>(chromaSamples) + padding, 0);
    std::vector<std::uint32_t> chromaHalfSums(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> lumaSums(static_cast<std::size_t>(width));
    const uchar* interleaved = std::min(c.u, c.v);
    const int uAt = c.step == 1 ? 0 : static_cast<int>(c.u - interleaved);
    const int vAt = c.step == 1 ? 0 : static_cast<int>(c.v - interleaved);
    for (int line = 0; line < image.height(); ++line) {
        const int row = firstRow + line;
        verticalPass(luma, lumaStride, lumaWidth, lumaRows, row, yRow.data());
        const std::uint16_t* u = uRow.data() + uAt;
        const std::uint16_t* v = (c.step == 1 ? vRow.data() : uRow.data()) + vAt;
        if (c.step == 1) {
            verticalPass(c.u, c.uStride, chromaLength, chromaRows, row, uRow.data());
            verticalPass(c.v, c.vStride, chromaLength, chromaRows, row, vRow.data());
        } else {
            verticalPass(interleaved, c.uStride, chromaLength, chromaRows, row, uRow.data());
        }
        const std::uint16_t* y = yRow.data();
        std::uint32_t* halves = chromaHalves.data();
        for (int x = 0; x < chromaSamples; ++x) {
            halves[x] = rounded(u[x * c.step]) | rounded(v[x * c.step]) << 16;
        }
        lanePass(halves, chromaColumns, chromaHalfSums.data(), 0x0080'0080U);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(line));
        if (paired) {
            std::uint32_t* pairs = pairedLuma.data();
            const int whole = std::min(chromaSamples, lumaWidth / 2);
            for (int x = 0; x < whole; ++x) {
                pairs[x] = (static_cast<std::uint32_t>(y[2 * x]) + y[2 * x + 1] + 256) >> 9;
            }
            for (int x = whole; x < chromaSamples; ++x) {
                pairs[x] = rounded(y[lumaWidth - 1]);
            }
            lanePass(pairs, chromaColumns, lumaSums.data(), 0x80);
            rgbRow<8>(lumaSums.data(), chromaHalfSums.data(), width, m, out);
        } else {
            lanePass(y, lumaColumns, lumaSums.data(), 1U << 15);
            rgbRow<16>(lumaSums.data(), chromaHalfSums.data(), width, m, out);
        }
    }
}

} // namespace

QImage imageFromVideoFrame(const QVideoFrame& input, QSize size, QImage recycled, int firstRow, int rowCount) {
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
    const QSize frameSize = frame.size();
    const QSize outputSize = size.isEmpty() ? frameSize : size.boundedTo(frameSize).expandedTo(QSize(1, 1));
    const int first = std::clamp(firstRow, 0, outputSize.height() - 1);
    const int rows = rowCount < 0 ? outputSize.height() - first : std::clamp(rowCount, 1, outputSize.height() - first);
    const QSize partSize(outputSize.width(), rows);
    const auto chroma = chromaPlanes(frame);
    const bool whole = chroma && frame.bits(0) && chroma->u && chroma->v && !frameSize.isEmpty() &&
                       frame.bytesPerLine(0) >= frameSize.width() && planeRows(frame, 0) >= frameSize.height() &&
                       chroma->columns >= 1 && chroma->rows >= 1;
    QImage image;
    if (whole) {
        // Reusing the last picture's memory spares a fresh allocation, and its page faults, per frame.
        image = recycled.size() == partSize && recycled.format() == QImage::Format_RGB32
                    ? std::move(recycled)
                    : QImage(partSize, QImage::Format_RGB32);
        if (!image.isNull()) {
            const YuvMatrix matrix = matrixFor(frame.surfaceFormat(), frameSize.height());
            if (outputSize == frameSize) {
                convertFullSize(frame.bits(0), frame.bytesPerLine(0), *chroma, matrix, first, image);
            } else {
                convertScaled(frame.bits(0), frame.bytesPerLine(0), frameSize, *chroma, matrix, outputSize, first,
                              image);
            }
        }
    }
    frame.unmap();
    // A buffer laid out otherwise than its format says is left to Qt's own conversion.
    return whole ? image : input.toImage();
}

} // namespace corvale
