#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace corvale {

// The screen's brightness as the app may set it: 0 (darkest) to 1 (as bright as the display is). The desktop has
// no backlight to drive, so it is a dimming overlay over the phone window that never takes touches; the value is
// kept here and nowhere else. GUI thread only.
class ScreenBrightness final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenBrightness)
public:
    static ScreenBrightness& shared();
    explicit ScreenBrightness(QObject* parent = nullptr);
    ~ScreenBrightness() override;

    [[nodiscard]] double brightness() const { return brightness_; }
    // Clamped to 0...1; a value that is not a number is ignored.
    void setBrightness(double brightness);
    // The overlay's opacity at the current brightness (0 at full brightness).
    [[nodiscard]] double dimming() const;
    // The overlay in the main window, when one is shown (tests look at it).
    [[nodiscard]] QWidget* overlay() const { return overlay_; }

signals:
    void brightnessChanged(double brightness);

private:
    void updateOverlay();

    double brightness_ = 1.0;
    QPointer<QWidget> overlay_;
};

} // namespace corvale
