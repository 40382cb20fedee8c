#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

namespace corvale {

// Property animations in the platform's style: several properties change together over one duration, then an
// optional completion runs with whether the animation ran to its end. With animations switched off (tests), the
// properties take their end values at once and the completion runs before animate() returns. GUI thread only.
class Animator final {
public:
    struct Change {
        QPointer<QObject> target;
        QByteArray property;
        QVariant to;
    };
    enum class Curve { linear, easeInOut, easeOut, easeIn };

    static void setEnabled(bool enabled);
    [[nodiscard]] static bool isEnabled();

    static void animate(int durationMs, std::vector<Change> changes, Curve curve = Curve::easeInOut,
                        std::function<void(bool finished)> completion = {}, int delayMs = 0);
    // A critically under-damped spring (damping ratio 0.8 in the platform's terms) for entrances.
    static void spring(int durationMs, std::vector<Change> changes, std::function<void(bool finished)> completion = {});
    // Runs `block` after `durationMs` (or at once when animations are off); for transitions without properties.
    static void afterDuration(int durationMs, QObject* context, std::function<void()> block);

    [[nodiscard]] static QEasingCurve easing(Curve curve);
    [[nodiscard]] static QEasingCurve springEasing();
};

} // namespace corvale
