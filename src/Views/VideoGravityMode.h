#pragma once

#include "platform/media/VideoGravity.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvale {

// The three ways a player fits the picture into its view, in the order they are offered: the whole picture
// ("aspect"), the view filled ("aspectFill"), the picture stretched ("resize").
class VideoGravityMode final {
public:
    enum Value { aspectFit, aspectFill, resize };

    constexpr VideoGravityMode(Value value)
        : value_(value) {} // NOLINT: a mode is its case

    // Exactly "aspect", "aspectFill" or "resize"; anything else is no mode.
    [[nodiscard]] static std::optional<VideoGravityMode> fromRawValue(const QString& rawValue);
    [[nodiscard]] static QList<VideoGravityMode> allCases();

    [[nodiscard]] QString rawValue() const;
    [[nodiscard]] const char* titleKey() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] VideoGravity layerGravity() const;
    [[nodiscard]] Value value() const { return value_; }

    bool operator==(const VideoGravityMode& other) const = default;

private:
    Value value_;
};

[[nodiscard]] inline size_t qHash(const VideoGravityMode& mode, size_t seed = 0) {
    return ::qHash(mode.rawValue(), seed);
}

} // namespace corvale
