#pragma once

class QWidget;

namespace corvale {

class GradientLayer;

// A per-view slot for one gradient layer (the show page's gradient buttons keep theirs here).
// Reading gives none when nothing, or something other than a gradient layer, is stored under "gradientLayer".
[[nodiscard]] GradientLayer* gradientLayer(const QWidget* view);
void setGradientLayer(QWidget* view, GradientLayer* layer);

} // namespace corvale
