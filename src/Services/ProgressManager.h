#pragma once

#include <QString>

#include <optional>

namespace corvale {

class HistoryService;

// The player that answers for the watch position (the embedded player view).
class ProgressManagerDelegate {
public:
    virtual ~ProgressManagerDelegate() = default;
    [[nodiscard]] virtual bool hasPlaybackPlayer() const = 0;
    // Current time ÷ duration when the duration is finite and above 0, else 0.
    [[nodiscard]] virtual double playbackProgress() const = 0;
    // Seconds; 0 when not finite.
    [[nodiscard]] virtual double playbackCurrentTime() const = 0;
    // Seconds when finite and above 0, else 0.
    [[nodiscard]] virtual double playbackDuration() const = 0;
};

// Writes the watch position of the playing show into its existing history entry. It reads the player and writes
// the history on the GUI thread, so a save never interleaves with another history change half-way.
class ProgressManager final {
public:
    static constexpr double minimumSavedTime = 10.0;

    explicit ProgressManager(HistoryService* history = nullptr);

    ProgressManagerDelegate* delegate = nullptr;
    std::optional<QString> currentVideoId;

    void saveProgress();
    void saveCompletedProgress();

private:
    void save(std::optional<double> fixedProgress);
    [[nodiscard]] HistoryService& history() const;

    HistoryService* history_;
};

} // namespace corvale
