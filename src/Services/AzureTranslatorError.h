#pragma once

#include <QString>

namespace corvale {

// A failure of the cloud translator itself (domain "AzureTranslatorService"): -1 for an unusable URL or response,
// -2 for a body that could not be built, else the HTTP status with the service's own code and message.
struct AzureTranslatorError {
    int code = 0;
    QString description;
    QString apiErrorCode;
    QString apiErrorMessage;

    [[nodiscard]] QString localizedDescription() const { return description; }
    [[nodiscard]] static QString domain() { return QStringLiteral("AzureTranslatorService"); }
};

} // namespace corvale
