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

// Damped spring x(t) for damping ratio 0.8, normalised so the curve ends at 1.
qreal springCurve(qreal t) {
    constexpr qreal zeta = 0.8;
    constexpr qreal omega = 12.0;
    const qreal wd = omega * std::sqrt(1.0 - zeta * zeta);
    const auto value = [&](qreal x) {
        return 1.0 - std::exp(-zeta * omega * x) * (std::cos(wd * x) + (zeta * omega / wd) * std::sin(wd * x));
    };
    return t >= 1.0 ? 1.0 : value(t) / value(1.0);
}

void runChanges(int durationMs, std::vector<Animator::Change> changes, const QEasingCurve& easing,
                std::function<void(bool)> completion, int delayMs) {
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
    // Views hear where their alpha is going, so input follows the end of a fade rather than its frames.
    std::vector<std::pair<QPointer<View>, int>> fades;
    for (auto& change : changes) {
        if (!change.target) {
            continue;
        }
        if (auto* view = qobject_cast<View*>(change.target.data()); view && change.property == "alpha") {
            fades.emplace_back(view, view->beginAlphaAnimation(change.to.toReal()));
        }
        auto* animation = new QPropertyAnimation(change.target, change.property, group);
        // A target that goes away takes its animation with it: one that would still start after a delay has no
        // target then, and Qt warns about every such start.
        QObject::connect(change.target, &QObject::destroyed, animation, [animation] { delete animation; });
        animation->setDuration(qMax(1, durationMs));
        animation->setEasingCurve(easing);
        animation->setEndValue(change.to);
        if (delayMs > 0) {
            auto* sequence = new QSequentialAnimationGroup(group);
            group->removeAnimation(animation);
            sequence->addPause(delayMs);
            sequence->addAnimation(animation);
        }
    }
    auto finished = std::make_shared<bool>(false);
    QObject::connect(group, &QAbstractAnimation::finished, group, [finished] { *finished = true; });
    QObject::connect(group, &QObject::destroyed, [finished, fades, completion = std::move(completion)] {
        for (const auto& [view, animation] : fades) {
            if (view) {
                view->endAlphaAnimation(animation);
            }
        }
        if (completion) {
            completion(*finished);
        }
    });
    if (group->animationCount() == 0) {
        auto* pause = new QSequentialAnimationGroup(group);
        pause->addPause(qMax(1, durationMs + delayMs));
    }
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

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

QEasingCurve Animator::springEasing() {
    QEasingCurve curve;
    curve.setCustomType(&springCurve);
    return curve;
}

void Animator::animate(int durationMs, std::vector<Change> changes, Curve curve,
                       std::function<void(bool finished)> completion, int delayMs) {
    runChanges(durationMs, std::move(changes), easing(curve), std::move(completion), delayMs);
}

void Animator::spring(int durationMs, std::vector<Change> changes, std::function<void(bool finished)> completion) {
    runChanges(durationMs, std::move(changes), springEasing(), std::move(completion), 0);
}

void Animator::afterDuration(int durationMs, QObject* context, std::function<void()> block) {
    if (!isEnabled() || durationMs <= 0) {
        block();
        return;
    }
    QTimer::singleShot(durationMs, context, std::move(block));
}

} // namespace corvale
