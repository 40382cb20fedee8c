#pragma once

#include <QString>

#include <optional>

namespace corvale {

// A home-tab channel.
struct ChannelData {
    qint64 id = 0;
    QString name; // the localised channel title
    bool isDefault = false;
    std::optional<qint64> contentType;

    [[nodiscard]] bool operator==(const ChannelData&) const = default;
};

} // namespace corvale
