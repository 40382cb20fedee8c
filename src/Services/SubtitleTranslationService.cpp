#include "Services/SubtitleTranslationService.h"

#include "Services/AzureTranslatorService.h"
#include "Services/SubtitleDependencies.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdio>

namespace corvale {

namespace {

// Marks the time-out inside the chain so it can be told apart from a translator failure.
struct TranslationTimeout {
    [[nodiscard]] QString localizedDescription() const { return QStringLiteral("timeout"); }
};

QString formatTime(double t) {
    // The parser only makes finite times; anything else (or a negative time) is written as zero rather than
    // overflowing the integer conversion.
    if (!std::isfinite(t) || t < 0)
        t = 0;
    t = std::min(t, 1e12);
    const auto whole = static_cast<long long>(t);
    const auto ms = static_cast<long long>((t - static_cast<double>(whole)) * 1000);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld,%03lld", whole / 3600, (whole % 3600) / 60, whole % 60,
                  ms);
    return QString::fromLatin1(buffer);
}

} // namespace

SubtitleTranslationService::SubtitleTranslationService(AzureTranslatorService* translator, int timeoutMs)
    : translator_(translator)
    , timeoutMs_(timeoutMs) {}

SubtitleTranslationService& SubtitleTranslationService::shared() {
    static SubtitleTranslationService service;
    return service;
}

AzureTranslatorService& SubtitleTranslationService::translator() const {
    return translator_ ? *translator_ : AzureTranslatorService::shared();
}

Publisher<QList<SubtitleEntry>> SubtitleTranslationService::translateEntries(const QList<SubtitleEntry>& entries,
                                                                             const QString& sourceLanguage,
                                                                             const QString& targetLanguage) const {
    Log::line(QStringLiteral("🔄 [SubtitleTranslationService] Translating subtitle entries"));
    Log::line(QStringLiteral("📋 [SubtitleTranslationService] Source Language: ") + sourceLanguage +
              QStringLiteral(", Target Language: ") + targetLanguage);
    Log::line(QStringLiteral("📊 [SubtitleTranslationService] Number of entries to translate: ") +
              QString::number(entries.size()));
    const auto deps = SubtitleDependencies::current();
    const QString source = deps->apiLanguageCode(sourceLanguage);
    const QString target = deps->apiLanguageCode(targetLanguage);
    if (source == target) {
        Log::line(
            QStringLiteral("ℹ️ [SubtitleTranslationService] Source and target languages are the same, skipping "
                           "translation"));
        return Publisher<QList<SubtitleEntry>>::just(entries);
    }
    QStringList texts;
    texts.reserve(entries.size());
    for (const auto& entry : entries)
        texts.append(entry.text);
    Log::line(QStringLiteral("📝 [SubtitleTranslationService] Extracted texts for translation"));
    return translateTexts(texts, source, target).map([entries](const QStringList& translated) {
        Log::line(QStringLiteral("✅ [SubtitleTranslationService] Text translation completed"));
        Log::line(QStringLiteral("📊 [SubtitleTranslationService] Number of translated texts: ") +
                  QString::number(translated.size()));
        QList<SubtitleEntry> result = entries;
        for (qsizetype i = 0; i < result.size() && i < translated.size(); ++i)
            result[i].text = translated[i];
        Log::line(QStringLiteral("📋 [SubtitleTranslationService] Reassembled ") + QString::number(result.size()) +
                  QStringLiteral(" translated subtitle entries"));
        return result;
    });
}

Publisher<QStringList> SubtitleTranslationService::translateTexts(const QStringList& texts, const QString& sourceCode,
                                                                  const QString& targetCode) const {
    if (texts.isEmpty()) {
        Log::line(QStringLiteral("ℹ️ [SubtitleTranslationService] No texts to translate, returning empty array"));
        return Publisher<QStringList>::just({});
    }
    Log::line(QStringLiteral("🌐 [SubtitleTranslationService] Sending texts to Azure Translator API"));
    Log::line(QStringLiteral("📊 [SubtitleTranslationService] Batch size: ") + QString::number(texts.size()) +
              QStringLiteral(" texts"));
    return translator()
        .translateBatch(texts, sourceCode, targetCode)
        .timeout(timeoutMs_, Error::from(TranslationTimeout{}))
        .catchError([](Error error) {
            if (error.is<TranslationTimeout>()) {
                Log::line(QStringLiteral("⏱️ [SubtitleTranslationService] Translation timeout after 60 seconds"));
                return Publisher<QStringList>::fail(
                    Error::make(QStringLiteral("NSURLErrorDomain"), -1001, QStringLiteral("The request timed out.")));
            }
            return Publisher<QStringList>::fail(error);
        })
        .receiveOnMain();
}

QString SubtitleTranslationService::exportSRT(const QList<SubtitleEntry>& entries) {
    QString out;
    int n = 1;
    for (const auto& entry : entries) {
        out += QString::number(n++) + u'\n';
        out += formatTime(entry.startTime) + QStringLiteral(" --> ") + formatTime(entry.endTime) + u'\n';
        out += entry.text + u'\n';
        out += u'\n';
    }
    return out;
}

} // namespace corvale
