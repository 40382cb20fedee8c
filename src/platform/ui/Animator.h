#pragma once

#include <QByteArray>
#include <QEasingCurve>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace corvale {

// A spring's damping ratio (1 settles without overshoot; lower bounces) and its initial velocity, in whole
// distances per duration.
struct SpringParameters {
    qreal damping = 0.8;
    qreal initialVelocity = 0;
    bool operator==(const SpringParameters&) const = default;
};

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
    using Spring = SpringParameters;
    // One animation as it was asked for, for tests that check what a screen animates and how (the clock is the
    // same whether or not animations run).
    struct Record {
        int durationMs = 0;
        int delayMs = 0;
        std::optional<Curve> curve; // unset for a spring
        std::optional<Spring> spring;
        std::vector<Change> changes;
        // The value this animation gives `property` of `target`, if it changes it.
        [[nodiscard]] std::optional<QVariant> valueFor(const QObject* target, const QByteArray& property) const;
    };
    // While one lives, every animation is recorded (GUI thread; one at a time).
    class Recorder final {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        [[nodiscard]] const std::vector<Record>& records() const { return records_; }
        // The last animation that changes `property` of `target`, if any.
        [[nodiscard]] const Record* last(const QObject* target, const QByteArray& property) const;
        void clear() { records_.clear(); }

    private:
        friend class Animator;
        std::vector<Record> records_;
    };

    static void setEnabled(bool enabled);
    [[nodiscard]] static bool isEnabled();

    static void animate(int durationMs, std::vector<Change> changes, Curve curve = Curve::easeInOut,
                        std::function<void(bool finished)> completion = {}, int delayMs = 0);
    // A spring (by default under-damped with ratio 0.8, from rest) for entrances and for what springs back.
    static void spring(int durationMs, std::vector<Change> changes, std::function<void(bool finished)> completion = {},
                       Spring parameters = {});
    // Runs `block` after `durationMs` (or at once when animations are off); for transitions without properties.
    static void afterDuration(int durationMs, QObject* context, std::function<void()> block);

    [[nodiscard]] static QEasingCurve easing(Curve curve);
    // The curves of the springs in use (a curve is a plain function): the nearest of damping 0.6, 0.7 and 0.8,
    // each from rest or with initial velocity 0.5.
    [[nodiscard]] static QEasingCurve springEasing(Spring parameters = {});

private:
    static void record(Record record);
};

} // namespace corvale
