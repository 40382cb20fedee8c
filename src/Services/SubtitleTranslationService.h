#pragma once

#include "Models/SubtitleEntry.h"
#include "platform/core/Publisher.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvale {

class AzureTranslatorService;

// Machine-translates cue lists through the cloud translator (all texts of a track in one batch, guarded by a time-out)
// and writes cue lists as SRT text. Stateless; results are delivered on the main queue.
class SubtitleTranslationService final {
public:
    // `translator` null means the process-wide client; `timeoutMs` is the limit for the translator's answer.
    explicit SubtitleTranslationService(AzureTranslatorService* translator = nullptr, int timeoutMs = 60 * 1000);

    static SubtitleTranslationService& shared();

    // The cues with translated texts and unchanged timings; the input unchanged when both codes name one language.
    [[nodiscard]] Publisher<QList<SubtitleEntry>> translateEntries(const QList<SubtitleEntry>& entries,
                                                                   const QString& sourceLanguage,
                                                                   const QString& targetLanguage) const;
    [[nodiscard]] Publisher<QStringList> translateTexts(const QStringList& texts, const QString& sourceCode,
                                                        const QString& targetCode) const;
    // SRT text numbered from 1, times as HH:MM:SS,mmm (truncated), one empty line after each cue.
    [[nodiscard]] static QString exportSRT(const QList<SubtitleEntry>& entries);

private:
    [[nodiscard]] AzureTranslatorService& translator() const;

    AzureTranslatorService* translator_;
    int timeoutMs_;
};

} // namespace corvale
