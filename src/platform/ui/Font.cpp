#include "platform/ui/Font.h"

#include <QStringList>

namespace corvale::Font {

QFont system(qreal pointSize, Weight weight) {
    QFont font(QStringLiteral("Noto Sans"));
    // Emoji come last and by name: left to the system's fallback they are drawn from a font of black outlines.
    font.setFamilies(QStringList() << QStringLiteral("Noto Sans") << QStringLiteral("Noto Sans CJK SC")
                                   << QStringLiteral("Noto Sans CJK JP") << QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(qMax(1, qRound(pointSize)));
    switch (weight) {
    case Weight::regular:
        font.setWeight(QFont::Normal);
        break;
    case Weight::medium:
        font.setWeight(QFont::Medium);
        break;
    case Weight::semibold:
        font.setWeight(QFont::DemiBold);
        break;
    case Weight::bold:
        font.setWeight(QFont::Bold);
        break;
    }
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace corvale::Font
