#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <optional>

namespace corvale {

// The look of the subtitle overlay and the per-episode sync offset, in the standard defaults. Every read goes to the
// store. Main thread. Colours are stored as a small archive of one colour; anything else reads as the default.
class SubtitleStyleService final {
public:
    static SubtitleStyleService& shared();

    static constexpr const char* fontSizeKey = "subtitle_font_size";
    static constexpr const char* textColorKey = "subtitle_text_color";
    static constexpr const char* backgroundColorKey = "subtitle_background_color";
    static constexpr const char* legacyBottomOffsetKey = "subtitle_bottom_offset";
    static constexpr const char* portraitBottomOffsetKey = "subtitle_bottom_offset_portrait";
    static constexpr const char* landscapeBottomOffsetKey = "subtitle_bottom_offset_landscape";
    static constexpr double defaultFontSize = 16;
    static constexpr double defaultBottomOffset = 0;
    static constexpr double maximumTimeOffset = 10;

    // Posted (no object, no user info) after a live style change and after a sync-offset step.
    static constexpr const char* styleDidChangeNotification = "SubtitleStyleDidChange";
    static constexpr const char* timeOffsetDidChangeNotification = "SubtitleTimeOffsetDidChange";

    [[nodiscard]] double fontSize() const;
    [[nodiscard]] QColor textColor() const;
    void setTextColor(const QColor& color);
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] double bottomOffset(bool isLandscape) const;
    // Stores the offset clamped to ±10 s; an offset within a millisecond of zero removes the key.
    void setTimeOffset(qint64 videoId, qint64 episodeId, double offset);
    [[nodiscard]] static QString timeOffsetKey(qint64 videoId, qint64 episodeId);

    [[nodiscard]] static QByteArray archiveColor(const QColor& color);
    [[nodiscard]] static std::optional<QColor> unarchiveColor(const QByteArray& data);
};

} // namespace corvale
