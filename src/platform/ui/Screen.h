#pragma once

#include <QMarginsF>
#include <QRectF>

class QWidget;

namespace corvale {

// The phone's screen as the app sees it: the bounds of the phone window in points, its scale (device pixels per
// point) and the safe-area insets (status bar and home indicator in portrait; the notch sides in landscape).
// GUI thread only.
class Screen final {
public:
    [[nodiscard]] static QRectF bounds();
    [[nodiscard]] static qreal scale();
    [[nodiscard]] static QMarginsF safeAreaInsets();
    [[nodiscard]] static bool isLandscape();

    // The window whose size is the screen (the phone window registers itself).
    static void setMainWindow(QWidget* window);
    [[nodiscard]] static QWidget* mainWindow();
    // Tests pin the scale (the CDN widths depend on it); 0 returns to the window's own ratio.
    static void setScaleOverride(qreal scale);
    // Tests and the window choose the insets; the defaults follow the orientation.
    static void setSafeAreaInsetsOverride(const QMarginsF& insets, bool enabled = true);

    static constexpr qreal defaultWidth = 390;
    static constexpr qreal defaultHeight = 844;
};

} // namespace corvale
