#pragma once

#include "platform/ui/DynamicColor.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace corvale {

class Button;

// Turns a send-code button into a 60-second countdown ("60s" … "1s"), then restores it. The owning screen keeps
// the helper and stops it when it goes away; a released helper never ticks again. GUI thread only.
class CountdownButtonHelper final : public QObject {
    Q_OBJECT
public:
    static constexpr int countdownSeconds = 60;

    explicit CountdownButtonHelper(Button* button, QObject* parent = nullptr);
    ~CountdownButtonHelper() override;

    [[nodiscard]] QTimer* timer() const { return timer_; }
    [[nodiscard]] int countdown() const { return countdown_; }
    [[nodiscard]] std::optional<DynamicColor> originalBackgroundColor() const { return original_; }

    // Restarts at 60 with a single timer; `completion` runs once when the count reaches zero.
    void startCountdown(std::function<void()> completion);
    // Ends the countdown now and restores the button ("authSend", enabled, its own background or system blue).
    void stopCountdown();

private:
    void tick();

    QPointer<QTimer> timer_;
    int countdown_ = 0;
    QPointer<Button> button_;
    std::optional<DynamicColor> original_;
    std::function<void()> completion_;
};

} // namespace corvale
