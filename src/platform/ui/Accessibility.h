#pragma once

#include <QString>

class QWidget;

namespace corvale {

// What assistive technology (and a test looking for a control) reads of the kit's views: a role for each kind of
// view and a name from its title, its text or its purpose. An owner names a control with no words of its own
// (an icon button, a picture) through QWidget::setAccessibleName. GUI thread only.
namespace Accessibility {

// Installs the kit's accessibility factory once; every View does it on creation.
void ensureInstalled();
// The name a view is read by: its accessible name when set, else what it shows.
[[nodiscard]] QString nameOf(const QWidget* widget);

} // namespace Accessibility
} // namespace corvale
