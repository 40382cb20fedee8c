#pragma once

#include "platform/core/Publisher.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvale {

// The app's client of the cloud translator (Translator Text API v3.0). Endpoint, key and region are build settings
// ([translator] endpoint, key, region); a string "corvAzureTranslatorApiKey" in the remote configuration replaces
// the key. Publishers are cold: the request goes out on subscription and cancelling aborts it. Requests run on the
// main thread's network access; values are delivered there. Never retries and keeps no cache.
class AzureTranslatorService {
public:
    AzureTranslatorService() = default;
    virtual ~AzureTranslatorService() = default;
    AzureTranslatorService(const AzureTranslatorService&) = delete;
    AzureTranslatorService& operator=(const AzureTranslatorService&) = delete;

    static AzureTranslatorService& shared();
    // Tests put a fake in place of the process-wide client (nullptr restores the real one).
    static void setShared(AzureTranslatorService* service);

    // Limits of one request, as the service sets them.
    static constexpr int maximumTextsPerRequest = 999;
    static constexpr int maximumCharactersPerRequest = 50000;

    // One translation per text, in input order; texts the service left untranslated come back unchanged. Codes are
    // app or server codes; no target means the app language, no source lets the service detect it.
    [[nodiscard]] virtual Publisher<QStringList> translateBatch(const QStringList& texts,
                                                                const std::optional<QString>& sourceLanguage,
                                                                const std::optional<QString>& targetLanguage);
    // One request for texts within the limits; codes already in the translator's form.
    [[nodiscard]] virtual Publisher<QStringList>
    translateSingleBatch(const QStringList& texts, const QString& targetCode, const std::optional<QString>& sourceCode);
    // One text; English text into "en" and the empty text come back unchanged without a request.
    [[nodiscard]] virtual Publisher<QString> translate(const QString& text,
                                                       const std::optional<QString>& targetLanguage = std::nullopt);

    // More than half of the counted code points (not white space, not punctuation) are ASCII letters.
    [[nodiscard]] static bool isEnglishText(const QString& text);
};

} // namespace corvale
