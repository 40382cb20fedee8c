#pragma once

#include "platform/ui/View.h"

#include <QPointer>

namespace corvale {

class ViewController;

// The phone-shaped top-level window: 390 × 844 points in portrait by default, resizable, turning to landscape for
// fullscreen playback. It is the screen (Screen reads its bounds), hosts the root screen and the presented ones,
// and is in dark appearance. GUI thread only.
class PhoneWindow final : public View {
    Q_OBJECT
public:
    enum class Orientation { portrait, landscape };

    explicit PhoneWindow(QWidget* parent = nullptr);
    ~PhoneWindow() override;

    // The window takes ownership of the root screen.
    void setRootViewController(ViewController* controller);
    [[nodiscard]] ViewController* rootViewController() const { return root_; }
    void setOrientation(Orientation orientation);
    [[nodiscard]] Orientation orientation() const;

signals:
    void orientationChanged(corvale::PhoneWindow::Orientation orientation);

protected:
    void layoutSubviews() override;
    // Tab stays in the front-most screen and follows reading order.
    bool focusNextPrevChild(bool next) override;
    // Keys no focused widget took go to the front screen.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ViewController> root_;
};

} // namespace corvale
