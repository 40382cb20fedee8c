#include "Services/CredentialRules.h"

#include "Networking/APIError.h"
#include "platform/core/Error.h"
#include "platform/core/Localization.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace corvale::CredentialRules {

namespace {

int perceivedLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

bool isValidEmail(const QString& address) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,64})")));
    return pattern.match(address).hasMatch();
}

std::optional<QString> validatePassword(const QString& password) {
    if (perceivedLength(password) < 8)
        return Localization::text("validationPasswordLength");
    static const QRegularExpression classes[] = {
        QRegularExpression(QStringLiteral("[A-Z]")),
        QRegularExpression(QStringLiteral("[a-z]")),
        QRegularExpression(QStringLiteral("[0-9]")),
        QRegularExpression(QStringLiteral(R"([!@#$%^&*()_+\-=\[\]{}|;:,.<>?])")),
    };
    int present = 0;
    for (const auto& characterClass : classes)
        if (characterClass.match(password).hasMatch())
            ++present;
    if (present >= 3)
        return std::nullopt;
    return Localization::text("validationPasswordComplexity");
}

QString errorMessage(const Error& error) {
    if (const auto* api = error.as<APIError>();
        api && api->kind == APIError::Kind::serverError && api->message && !api->message->isEmpty())
        return *api->message;
    return error.localizedDescription();
}

} // namespace corvale::CredentialRules
