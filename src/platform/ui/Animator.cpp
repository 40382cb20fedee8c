/*
 * Runs groups of property changes as Qt animations and keeps a log of them for tests. Both
 * animate() and spring() first record the request, then hand it to runChanges(), which either sets
 * the end values at once or starts a group that deletes itself when it stops. The completion hangs
 * on that deletion, so it arrives through the event loop after the last frame. The enabled flag
 * and the current recorder are process-wide statics, read without locks.
 */
#include "platform/ui/Animator.h"

#include "platform/ui/View.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include <cmath>

namespace corvale {

namespace {

bool& enabledFlag() {
    static bool enabled = true;
    return enabled;
}

Animator::Recorder*& activeRecorder() {
    static Animator::Recorder* recorder = nullptr;
    return recorder;
}

// Damped spring x(t) for damping ratio zeta and initial velocity v0 (distances per duration), normalised so the
// curve ends at 1.
qreal springValue(qreal t, qreal zeta, qreal v0) {
    // The ratio must stay below 1: wd is a divisor below and reaches 0 at 1. With zeta 0.8, wd is
    // 12 * 0.6 = 7.2.
    constexpr qreal omega = 12.0;
    const qreal wd = omega * std::sqrt(1.0 - zeta * zeta);
    const auto value = [&](qreal x) {
        return 1.0 - std::exp(-zeta * omega * x) * (std::cos(wd * x) + ((zeta * omega - v0) / wd) * std::sin(wd * x));
    };
    // At t = 1 the raw curve is close to 1 but not on it, so dividing by value(1.0) lets the last
    // frame land on the end value without a jump.
    return t >= 1.0 ? 1.0 : value(t) / value(1.0);
}
// QEasingCurve takes a plain function pointer that cannot carry captured values, so the parameters
// are baked in as thousandths: springCurve<600, 500> is damping 0.6 with velocity 0.5.
template <int dampingPermille, int velocityPermille>
qreal springCurve(qreal t) {
    return springValue(t, dampingPermille / 1000.0, velocityPermille / 1000.0);
}

void runChanges(int durationMs, std::vector<Animator::Change> changes, const QEasingCurve& easing,
                std::function<void(bool)> completion, int delayMs) {
    // A zero duration with a delay still takes the animated path: 0 ms after 200 ms waits out the
    // pause, then runs for 1 ms.
    if (!Animator::isEnabled() || (durationMs <= 0 && delayMs <= 0)) {
        for (auto& change : changes) {
            if (change.target) {
                change.target->setProperty(change.property.constData(), change.to);
            }
        }
        if (completion) {
            completion(true);
        }
        return;
    }
    auto* group = new QParallelAnimationGroup;
    // Set when every target has gone: the emptied group then stops, which Qt reports as finishing.
    auto abandoned = std::make_shared<bool>(false);
    // Views hear where their alpha is going, so input follows the end of a fade rather than its frames.
    std::vector<std::pair<QPointer<View>, int>> fades;
    for (auto& change : changes) {
        if (!change.target) {
            continue;
        }
        if (auto* view = qobject_cast<View*>(change.target.data()); view && change.property == "alpha") {
            fades.emplace_back(view, view->beginAlphaAnimation(change.to.toReal()));
        }
        // No start value is set, so each animation starts from the value the property has when its
        // own turn comes, which is after the pause if there is a delay.
        auto* animation = new QPropertyAnimation(change.target, change.property, group);
        animation->setDuration(qMax(1, durationMs));
        animation->setEasingCurve(easing);
        animation->setEndValue(change.to);
        QAbstractAnimation* step = animation;
        if (delayMs > 0) {
            auto* sequence = new QSequentialAnimationGroup(group);
            // The constructor put the animation straight into the parallel group; it moves into a
            // sequence so that its pause comes first while other targets still run alongside.
            group->removeAnimation(animation);
            sequence->addPause(delayMs);
            sequence->addAnimation(animation);
            step = sequence;
        }
        // A target that goes away takes its animation and its delay with it: one that would still start after a
        // delay has no target then, and Qt warns about every such start. A group left with nothing to animate stops
        // (and goes on the next turn), unfinished, rather than running out a pause for nobody.
        QObject::connect(change.target, &QObject::destroyed, step, [step, group, abandoned] {
            // Deleting a step also removes it from its group, so the count below covers only what
            // is left. With two targets, the first loss leaves one step running and the second
            // marks the group abandoned.
            delete step;
            if (group->animationCount() == 0) {
                *abandoned = true;
            }
        });
    }
    auto finished = std::make_shared<bool>(false);
    QObject::connect(group, &QAbstractAnimation::finished, group, [finished] { *finished = true; });
    // Runs for a stopped group as well as a finished one, and without a context object, so a
    // completion must not assume that the targets still exist. Fades end first, so the completion
    // sees views whose alpha animation is already closed.
    QObject::connect(group, &QObject::destroyed, [finished, abandoned, fades, completion = std::move(completion)] {
        for (const auto& [view, animation] : fades) {
            if (view) {
                view->endAlphaAnimation(animation);
            }
        }
        if (completion) {
            completion(*finished && !*abandoned);
        }
    });
    // With no live target the group would have no length. A pause stands in, so a 300 ms request
    // with a 100 ms delay still completes after 400 ms.
    if (group->animationCount() == 0) {
        auto* pause = new QSequentialAnimationGroup(group);
        pause->addPause(qMax(1, durationMs + delayMs));
    }
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

Animator::Recorder::Recorder() {
    activeRecorder() = this;
}
Animator::Recorder::~Recorder() {
    // A recorder created later takes over the slot, and an older one that dies must not clear it.
    if (activeRecorder() == this)
        activeRecorder() = nullptr;
}
const Animator::Record* Animator::Recorder::last(const QObject* target, const QByteArray& property) const {
    // Searches from the newest record back. The pointer leads into the recorder's vector, so it
    // holds only until the next animation is recorded or the records are cleared.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->valueFor(target, property))
            return &*it;
    }
    return nullptr;
}
void Animator::record(Record record) {
    if (auto* recorder = activeRecorder())
        recorder->records_.push_back(std::move(record));
}
std::optional<QVariant> Animator::Record::valueFor(const QObject* target, const QByteArray& property) const {
    for (const auto& change : changes) {
        if (change.target == target && change.property == property)
            return change.to;
    }
    return std::nullopt;
}

void Animator::setEnabled(bool enabled) {
    enabledFlag() = enabled;
}
bool Animator::isEnabled() {
    return enabledFlag();
}

QEasingCurve Animator::easing(Curve curve) {
    switch (curve) {
    case Curve::linear:
        return QEasingCurve::Linear;
    case Curve::easeIn:
        return QEasingCurve::InCubic;
    case Curve::easeOut:
        return QEasingCurve::OutCubic;
    case Curve::easeInOut:
        break;
    }
    return QEasingCurve::InOutCubic;
}

QEasingCurve Animator::springEasing(Spring parameters) {
    QEasingCurve curve;
    // Requests snap to the nearest prepared curve, with the limits halfway between neighbours:
    // damping 0.72 with velocity 0.3 uses 0.7 and 0.5, and a damping of 1 still uses 0.8.
    const bool moving = parameters.initialVelocity > 0.25;
    if (parameters.damping < 0.65)
        curve.setCustomType(moving ? &springCurve<600, 500> : &springCurve<600, 0>);
    else if (parameters.damping < 0.75)
        curve.setCustomType(moving ? &springCurve<700, 500> : &springCurve<700, 0>);
    else
        curve.setCustomType(moving ? &springCurve<800, 500> : &springCurve<800, 0>);
    return curve;
}

void Animator::animate(int durationMs, std::vector<Change> changes, Curve curve,
                       std::function<void(bool finished)> completion, int delayMs) {
    // The record takes a copy of the changes and must come first, because the next call moves them
    // away.
    record({durationMs, delayMs, curve, std::nullopt, changes});
    runChanges(durationMs, std::move(changes), easing(curve), std::move(completion), delayMs);
}

void Animator::spring(int durationMs, std::vector<Change> changes, std::function<void(bool finished)> completion,
                      Spring parameters) {
    record({durationMs, 0, std::nullopt, parameters, changes});
    runChanges(durationMs, std::move(changes), springEasing(parameters), std::move(completion), 0);
}

void Animator::afterDuration(int durationMs, QObject* context, std::function<void()> block) {
    // With animations off the block runs before this returns; otherwise it is dropped if the
    // context dies before the time is up.
    if (!isEnabled() || durationMs <= 0) {
        block();
        return;
    }
    QTimer::singleShot(durationMs, context, std::move(block));
}

} // namespace corvale
