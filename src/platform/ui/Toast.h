#pragma once

#include <QString>

class QWidget;

namespace corvale {

// A short message in a dark capsule near the bottom of the window that fades in, stays, and fades out. A new toast
// replaces the one on screen. Never takes touches. GUI thread only.
namespace Toast {

constexpr int defaultDurationMs = 2000;

// Shows `text` (plain text) over `view`'s window.
void show(QWidget* view, const QString& text, int durationMs = defaultDurationMs);
// The toast on screen in `view`'s window, if any (for tests).
[[nodiscard]] QWidget* current(QWidget* view);
[[nodiscard]] QString currentText(QWidget* view);

} // namespace Toast
} // namespace corvale
