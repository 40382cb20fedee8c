#pragma once

#include "platform/ui/Appearance.h"

#include <QColor>

namespace corvale {

// A colour with a light and a dark variant, resolved for the current appearance each time it is read.
struct DynamicColor {
    QColor light;
    QColor dark;

    DynamicColor() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a fixed colour is a dynamic colour with equal variants.
    DynamicColor(const QColor& both)
        : light(both)
        , dark(both) {}
    DynamicColor(const QColor& lightVariant, const QColor& darkVariant)
        : light(lightVariant)
        , dark(darkVariant) {}

    [[nodiscard]] QColor resolved(Appearance::Style style) const {
        return style == Appearance::Style::dark ? dark : light;
    }
    [[nodiscard]] QColor resolved() const { return resolved(Appearance::current()); }
    [[nodiscard]] bool isValid() const { return light.isValid() || dark.isValid(); }
    [[nodiscard]] DynamicColor withAlpha(qreal alpha) const;
    bool operator==(const DynamicColor&) const = default;

    // sRGB components in 0…1, as designers write them.
    [[nodiscard]] static QColor rgb(qreal r, qreal g, qreal b, qreal a = 1.0) { return QColor::fromRgbF(r, g, b, a); }
    [[nodiscard]] static QColor white(qreal w, qreal a = 1.0) { return QColor::fromRgbF(w, w, w, a); }
    [[nodiscard]] static DynamicColor clear() { return DynamicColor(QColor(0, 0, 0, 0)); }
};

inline DynamicColor DynamicColor::withAlpha(qreal alpha) const {
    QColor l = light;
    QColor d = dark;
    l.setAlphaF(alpha);
    d.setAlphaF(alpha);
    return {l, d};
}

} // namespace corvale
