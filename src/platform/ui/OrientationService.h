#pragma once

#include <QObject>
#include <QPointer>

class QShortcut;
class QWidget;

namespace corvale {

// The device's orientation as the players read it. A desktop has no accelerometer: the orientation follows the
// phone window's shape (wider than tall is landscape), a shortcut turns the "device" (Ctrl+Shift+Left and
// Ctrl+Shift+Right), and tests set it. Each change posts "UIDeviceOrientationDidChangeNotification" on the default
// notification centre as well. GUI thread only.
class OrientationService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrientationService)
public:
    enum class DeviceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight };
    static constexpr const char* didChangeNotification = "UIDeviceOrientationDidChangeNotification";

    static OrientationService& shared();
    explicit OrientationService(QObject* parent = nullptr);
    ~OrientationService() override;

    [[nodiscard]] DeviceOrientation orientation() const { return orientation_; }
    [[nodiscard]] bool isLandscape() const;
    void setOrientation(DeviceOrientation orientation);
    // Follows `window`'s shape from now on and installs the turning shortcuts on it.
    void attach(QWidget* window);
    // Turns the device a quarter clockwise (true) or anticlockwise.
    void turn(bool clockwise);

signals:
    void orientationChanged(corvale::OrientationService::DeviceOrientation orientation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DeviceOrientation orientation_ = DeviceOrientation::portrait;
    QPointer<QWidget> window_;
    QPointer<QShortcut> clockwise_;
    QPointer<QShortcut> anticlockwise_;
};

} // namespace corvale
