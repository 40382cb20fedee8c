#pragma once

#include <memory>

namespace corvale {

class SleepInhibitor;

// Keeps the app working while downloads run. On a phone that is a silent audio loop; on the desktop nothing
// suspends the process, so what it holds is a sleep inhibitor of the system, where one is offered. The download
// manager starts it before downloads and stops it when none remains active. Main thread.
class IOSBackgroundAudioService final {
public:
    static IOSBackgroundAudioService& shared();

    explicit IOSBackgroundAudioService(std::unique_ptr<SleepInhibitor> inhibitor);
    ~IOSBackgroundAudioService();
    IOSBackgroundAudioService(const IOSBackgroundAudioService&) = delete;
    IOSBackgroundAudioService& operator=(const IOSBackgroundAudioService&) = delete;

    // Starts the keep-alive; does nothing (but log) when it already runs.
    void start();
    // Stops it; does nothing when it does not run.
    void stop();
    [[nodiscard]] bool isPlaying() const { return isPlaying_; }

private:
    std::unique_ptr<SleepInhibitor> inhibitor_;
    bool isPlaying_ = false;
};

} // namespace corvale
