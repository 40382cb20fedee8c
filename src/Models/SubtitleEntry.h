#pragma once

#include <QString>

namespace corvale {

// One timed cue of a subtitle track. Times are seconds from the start of the video; the parser guarantees that both
// are finite.
struct SubtitleEntry {
    int index = 0;
    double startTime = 0;
    double endTime = 0;
    QString text;

    friend bool operator==(const SubtitleEntry&, const SubtitleEntry&) = default;
};

} // namespace corvale
