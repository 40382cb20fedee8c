#pragma once

#include <QString>

class QWidget;

namespace corvale {

class View;

// The players' and the show page's own toast: a dark box with rounded corners over the lower part of a screen (its
// bottom 120 points above the screen's bottom, at least 60 points from either side, longer texts wrapping) that
// fades in, stays and fades out, then goes. Toasts do not queue: a second one during the first is laid over it, and
// each keeps its own time. Never takes touches. GUI thread only.
namespace PageToast {

constexpr int fadeMs = 300;
constexpr int visibleMs = 1500;

// Shows `text` (plain text) over `host`; the toast's box.
View* show(View* host, const QString& text);
// The text of the newest toast on `host`, or an empty text (for tests; with animations off a toast stays, faded
// out, after its time).
[[nodiscard]] QString currentText(const QWidget* host);

} // namespace PageToast
} // namespace corvale
