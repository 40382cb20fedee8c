#pragma once

#include "platform/ui/View.h"

namespace corvale {

// An on/off switch (51 × 31). A tap (or Space on a focused switch) flips it and emits valueChanged; setOn() never
// emits. GUI thread only.
class Switch : public View {
    Q_OBJECT
    Q_PROPERTY(qreal knobPosition READ knobPosition WRITE setKnobPosition)
public:
    explicit Switch(QWidget* parent = nullptr);

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    void setOnTintColor(const DynamicColor& color);
    // Flips the switch as a tap does, emitting valueChanged.
    void toggle();

    [[nodiscard]] QSize sizeHint() const override { return {51, 31}; }
    [[nodiscard]] qreal knobPosition() const { return knob_; }
    void setKnobPosition(qreal position);

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Space and Return flip a focused switch.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool on_ = false;
    qreal knob_ = 0;
    DynamicColor onTint_;
};

} // namespace corvale
