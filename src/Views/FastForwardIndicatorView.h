#pragma once

#include "Views/BaseIndicatorView.h"

#include <QList>
#include <QPointer>

class QVariantAnimation;

namespace corvale {

class Label;

// The long-press badge: "2.0x" and two arrows that blink one after the other while fast playback runs.
class FastForwardIndicatorView final : public BaseIndicatorView {
    Q_OBJECT
public:
    explicit FastForwardIndicatorView(QWidget* parent = nullptr);
    ~FastForwardIndicatorView() override;

    // Both do nothing when already in that state.
    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return isAnimating_; }
    [[nodiscard]] View* firstArrow() const { return firstArrow_; }
    [[nodiscard]] View* secondArrow() const { return secondArrow_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void layoutSubviews() override;

private:
    Label* speedLabel_ = nullptr;
    View* firstArrow_ = nullptr;
    View* secondArrow_ = nullptr;
    QList<QPointer<QVariantAnimation>> pulses_;
    bool isAnimating_ = false;
};

// The blink of one arrow: opacity 0.2 → 1 → 0.2 over 0.6 s, forever, starting after `delayMs`.
QVariantAnimation* addPulseAnimation(View* view, int delayMs);

} // namespace corvale
