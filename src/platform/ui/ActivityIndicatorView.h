#pragma once

#include "platform/ui/View.h"

#include <QTimer>

namespace corvale {

// The spinning wheel that shows work in progress: twelve spokes fading around a circle, in its colour. Hidden while
// stopped unless told otherwise. GUI thread only.
class ActivityIndicatorView : public View {
    Q_OBJECT
public:
    enum class Style { medium, large };

    explicit ActivityIndicatorView(Style style = Style::medium, QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return animating_; }
    void setColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& color() const { return color_; }
    void setHidesWhenStopped(bool hides);
    [[nodiscard]] bool hidesWhenStopped() const { return hidesWhenStopped_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    DynamicColor color_;
    QTimer timer_;
    int phase_ = 0;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
};

} // namespace corvale
