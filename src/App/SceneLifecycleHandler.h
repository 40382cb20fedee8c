#pragma once

#include <QObject>

namespace corvale {

// Tells a cold start (the first activation after the process started) from a warm one. Main thread.
class SceneLifecycleHandler final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SceneLifecycleHandler)
public:
    static constexpr int coldLaunchEndDelayMs = 500;

    explicit SceneLifecycleHandler(QObject* parent = nullptr);

    [[nodiscard]] bool isColdLaunch() const { return isColdLaunch_; }
    void setColdLaunch(bool cold) { isColdLaunch_ = cold; }
    // Ends the cold start half a second from now.
    void finishColdLaunch();

signals:
    void coldLaunchFinished();

private:
    bool isColdLaunch_ = true;
};

} // namespace corvale
