#pragma once

#include <QObject>

#include <functional>

namespace corvale {

class TrackingAuthorization;

// Asks the viewer once per run for permission to track across apps. Main thread.
class IDFACoordinator final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IDFACoordinator)
public:
    explicit IDFACoordinator(TrackingAuthorization& tracking, QObject* parent = nullptr);

    // Calls `completion` once: at once when no prompt is needed, else on the main queue after the answer.
    void requestTrackingAuthorization(std::function<void()> completion);
    [[nodiscard]] bool hasRequestedIDFA() const { return hasRequestedIDFA_; }

private:
    TrackingAuthorization& tracking_;
    bool hasRequestedIDFA_ = false;
};

} // namespace corvale
