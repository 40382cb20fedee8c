#pragma once

#include "platform/ui/View.h"

namespace corvale {

// A horizontal slider: a track filled in the tint colour up to the value and a round thumb; the minimum is at the
// leading end (the right, right to left). A press on the track
// moves the thumb there, a drag follows the finger; each change made by the user emits valueChanged. Setting the
// value in code emits nothing. GUI thread only.
class Slider final : public View {
    Q_OBJECT
public:
    static constexpr qreal thumbDiameter = 28;
    static constexpr qreal preferredHeight = 31;

    explicit Slider(QWidget* parent = nullptr);

    void setMinimumValue(double value);
    [[nodiscard]] double minimumValue() const { return minimum_; }
    void setMaximumValue(double value);
    [[nodiscard]] double maximumValue() const { return maximum_; }
    // Clamped to the range.
    void setValue(double value);
    [[nodiscard]] double value() const { return value_; }
    void setMinimumTrackTintColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& minimumTrackTintColor() const { return tint_; }

    // Moves the thumb as a user would (clamped) and emits valueChanged.
    void setValueFromUser(double value);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] double valueAt(qreal drawnX) const;
    [[nodiscard]] qreal thumbCentreX() const;

    double minimum_ = 0;
    double maximum_ = 1;
    double value_ = 0;
    DynamicColor tint_;
    bool tracking_ = false;
};

} // namespace corvale
