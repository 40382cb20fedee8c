#pragma once

#include <QObject>

namespace corvale {

struct DynamicColor;

// The window's light or dark look. The app runs dark; tests switch it to check that dynamic colours follow.
// GUI thread only.
class Appearance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Appearance)
public:
    enum class Style { light, dark };

    static Appearance& shared();
    [[nodiscard]] static Style current();
    [[nodiscard]] static bool isDark() { return current() == Style::dark; }
    // Changes the style and repaints every widget, so every dynamic colour resolves afresh.
    static void setCurrent(Style style);
    // The window's accent (its tint): the focus ring and other system marks of the app's own colour.
    [[nodiscard]] static DynamicColor accentColor();
    static void setAccentColor(const DynamicColor& color);

signals:
    void changed(corvale::Appearance::Style style);

private:
    Appearance() = default;
    Style style_ = Style::dark;
};

} // namespace corvale
