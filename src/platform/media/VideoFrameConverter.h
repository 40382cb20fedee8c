#pragma once

#include <QImage>

class QVideoFrame;

namespace corvale {

// Turns a decoded frame into a picture for the screen. 4:2:0 frames (planar and semi-planar), which is what the
// decoders give, are converted here on the CPU: Qt's own conversion goes through OpenGL in a real window and reads
// the result back, several times the cost of decoding. `shrink` (1, 2 or 4) makes the picture that many times
// smaller on each side while converting, averaging the luma, for surfaces far smaller than the video. Other formats
// go through Qt's conversion at full size. `recycled`, the previous picture, lends its memory when it has the size
// needed and no one else holds it. Thread-safe; a null image for an invalid frame.
[[nodiscard]] QImage imageFromVideoFrame(const QVideoFrame& frame, int shrink = 1, QImage recycled = {});

// The largest of 4, 2 and 1 that keeps a frame of `frameSize` at least as large as `target` on both sides (1 for an
// empty target: the full picture).
[[nodiscard]] int shrinkFactorFor(QSize frameSize, QSize target);

} // namespace corvale
