#pragma once

#include <QImage>
#include <QSize>

class QVideoFrame;

namespace corvale {

// Turns a decoded frame into a picture for the screen. 4:2:0 frames (planar and semi-planar), which is what the
// decoders give, are converted here on the CPU: Qt's own conversion goes through OpenGL in a real window and reads
// the result back, several times the cost of decoding. `size` is the size of the picture wanted, so a surface can
// blit it without scaling: each side is bounded by the frame's (the picture is never enlarged here), and an empty
// size asks for the frame's own. A smaller picture averages the area each of its pixels covers (a box filter), as
// smooth as a smooth scale of the full picture, at a fraction of its cost. Other formats go through Qt's conversion
// at full size. `recycled`, the previous picture, lends its memory when it has the size needed and no one else
// holds it. `firstRow` and `rowCount` (all rows from there when negative) ask for only those rows of the picture of
// `size`, for a picture cropped on screen: the image returned holds them alone, each as it is in the whole picture
// (converted formats only; Qt's conversion gives the whole picture). Thread-safe; a null image for an invalid frame.
[[nodiscard]] QImage imageFromVideoFrame(const QVideoFrame& frame, QSize size = {}, QImage recycled = {},
                                         int firstRow = 0, int rowCount = -1);

} // namespace corvale
