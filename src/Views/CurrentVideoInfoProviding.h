#pragma once

#include <QString>

#include <optional>

namespace corvale {

// What the show page tells a player about what plays: the show's name and, when known, the 1-based episode number.
struct CurrentVideoInfo {
    QString name;
    std::optional<int> episodeNumber;
};

// The show page's side of the fullscreen titles; the embedded player asks the screen that hosts it.
class CurrentVideoInfoProviding {
public:
    virtual ~CurrentVideoInfoProviding() = default;
    [[nodiscard]] virtual std::optional<CurrentVideoInfo> makeCurrentVideoInfo() const = 0;
};

} // namespace corvale
