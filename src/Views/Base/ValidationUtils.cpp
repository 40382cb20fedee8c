#include "Views/Base/ValidationUtils.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace corvale::ValidationUtils {

namespace {
// The address's user-perceived characters (an emoji with modifiers counts once).
QStringList graphemes(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        result << text.mid(start, end - start);
        start = end;
    }
    return result;
}
} // namespace

QString maskEmail(const QString& address) {
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 0) {
        return address;
    }
    const QString local = address.left(at);
    const QString domain = address.mid(at + 1);
    if (local.isEmpty() || domain.isEmpty()) {
        return address;
    }
    const QStringList chars = graphemes(local);
    const QString suffix = QStringLiteral("@") + domain;
    switch (chars.size()) {
    case 1:
        return QStringLiteral("*") + suffix;
    case 2:
        return chars[0] + QStringLiteral("*") + suffix;
    case 3:
        return chars[0] + QStringLiteral("***") + suffix;
    default:
        return chars[0] + chars[1] + QStringLiteral("***") + suffix;
    }
}

} // namespace corvale::ValidationUtils
