#pragma once

#include <QFont>

namespace corvale {

// The system font (Noto Sans, with Noto CJK for Chinese and Japanese titles) in logical pixels, one pixel a point.
namespace Font {

enum class Weight { regular, medium, semibold, bold };

[[nodiscard]] QFont system(qreal pointSize, Weight weight = Weight::regular);
[[nodiscard]] inline QFont bold(qreal pointSize) {
    return system(pointSize, Weight::bold);
}
// `font` as it must be to draw `text`: unchanged, unless the text is in a script that needs shaping the system
// font's faces cannot do (Devanagari and the other Indic scripts), whose Noto face then leads the list. Qt tries the
// faces of a list in order for such a script and complains of each one that cannot shape it.
[[nodiscard]] QFont forText(const QFont& font, const QString& text);
// The system font for running times, asking for a fixed-width face so that digits keep their places as they change.
[[nodiscard]] QFont monospaced(qreal pointSize);

// Finds the fonts of the sizes and weights the screens use, with their Chinese and Japanese fallbacks, one font per
// pass of the event loop, so the first screen to show a size does not pay for finding it (a fontconfig match of
// several milliseconds a font, about a hundred for a show page). Fonts found are kept per thread: GUI thread.
// Later calls do nothing.
void warmUp();

// The system's font list is read on worker threads while the launch goes on (about 60 ms with the Noto fonts, 20 ms
// once the faces no screen uses are left out), so that the first text the first screen sets does not pay for all of
// it on the GUI thread, which waits only for what is left. readFontConfiguration() starts with fontconfig's own
// configuration and caches (useTextFacesOnly()), and may be called before the GUI application exists;
// prepareDatabase() then reads every face listed into Qt's font database, and needs the GUI application. The list is
// shared by all threads; the fonts themselves are found per thread, which warmUp() does later. Later calls do nothing.
void readFontConfiguration();
void prepareDatabase();
// Makes fontconfig's configuration the system's without the faces no screen sets text in (narrow widths, weights
// outside regular to bold), whose reading made up most of the font list's time; the app's text comes out in the
// same faces. Done by readFontConfiguration(), before anything has asked fontconfig for a font; false if fontconfig
// refused it (its own configuration then stays).
bool useTextFacesOnly();

// Whether warmUp() has found every font (tests and benchmarks).
[[nodiscard]] bool isWarm();

} // namespace Font
} // namespace corvale
