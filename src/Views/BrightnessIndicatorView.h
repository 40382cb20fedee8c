#pragma once

#include "Views/BaseProgressIndicatorView.h"

namespace corvale {

// The brightness level of the pan gesture: a sun over the bars, in the frosted look.
class BrightnessIndicatorView final : public BaseProgressIndicatorView {
    Q_OBJECT
public:
    explicit BrightnessIndicatorView(QWidget* parent = nullptr);
};

} // namespace corvale
