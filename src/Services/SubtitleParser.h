#pragma once

#include "Models/SubtitleEntry.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace corvale {

// Turns the decoded text of an SRT or WebVTT file into timed cues, sorted by start time and numbered from 0.
// Stateless and pure: any thread, several calls at once. Malformed cues are skipped; content in neither format gives
// an empty list. Every reader is one forward pass, and every time it produces is finite.
class SubtitleParser final {
public:
    SubtitleParser() = delete;

    // `filePath` (optional) only lends its extension: "srt", "vtt" or "webvtt" pick a reader; anything else sniffs.
    [[nodiscard]] static QList<SubtitleEntry> parse(const QString& content, const QString& filePath = {});

    [[nodiscard]] static QList<SubtitleEntry> parseSRT(QStringView content);
    [[nodiscard]] static QList<SubtitleEntry> parseWebVTT(QStringView content);
    [[nodiscard]] static QList<SubtitleEntry> detectFormatAndParse(QStringView content);
    [[nodiscard]] static QList<SubtitleEntry> sortAndRenumber(QList<SubtitleEntry> entries);

    using TimeRange = std::pair<double, double>;
    [[nodiscard]] static std::optional<TimeRange> parseSRTTimeLine(QStringView line);
    [[nodiscard]] static std::optional<TimeRange> parseWebVTTTimeLine(QStringView line);
    // [[H:]M:]S[.fraction], ASCII digits only in every field.
    [[nodiscard]] static std::optional<double> parseTimestamp(QStringView text);
    [[nodiscard]] static QString stripMarkup(const QString& text);
};

} // namespace corvale
