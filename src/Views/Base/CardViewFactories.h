#pragma once

#include "platform/ui/ImageView.h"

namespace corvale {

// A card container: rounded, black shadow offset (0, 2) with radius 8 at the given opacity, not clipping (so the
// shadow shows).
[[nodiscard]] View* makeShadowContainerView(qreal cornerRadius, qreal shadowOpacity);
// A rounded picture view on a grey ground, clipping to its corners.
[[nodiscard]] ImageView* makeRoundedImageView(ImageView::ContentMode contentMode, qreal cornerRadius);

} // namespace corvale
