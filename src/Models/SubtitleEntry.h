#pragma once

#include <QString>

namespace corvale {

// One timed subtitle cue; times in seconds.
struct SubtitleEntry {
    qint64 index = 0;
    double startTime = 0;
    double endTime = 0;
    QString text;

    [[nodiscard]] bool operator==(const SubtitleEntry&) const = default;
};

} // namespace corvale
