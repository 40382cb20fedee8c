#pragma once

#include "Services/SharedTranslationDatabase.h"
#include "platform/core/Publisher.h"

#include <QString>

#include <memory>
#include <optional>

namespace corvale {

// Shares finished translations between installations through the realtime database: translated subtitle tracks
// (SRT text) under "subtitleTranslations" and translated descriptions under "descriptionTranslations", each with the
// time it was written; readers decide expiry from remote lifetimes. Reads never fail (a miss is "nothing"); writes
// are not awaited. Main thread.
class FirebaseTranslationCacheService final {
public:
    explicit FirebaseTranslationCacheService(
        SharedTranslationDatabase::Opener opener = SharedTranslationDatabase::defaultOpener());

    static FirebaseTranslationCacheService& shared();
    // Tests put their own instance in place (nullptr restores the process-wide one).
    static void setShared(FirebaseTranslationCacheService* service);

    [[nodiscard]] Publisher<std::optional<QString>>
    fetchSubtitleTranslation(const QString& videoId, const QString& episodeId, const QString& languageCode);
    void saveSubtitleTranslation(const QString& videoId, const QString& episodeId, const QString& languageCode,
                                 const QString& text);
    [[nodiscard]] Publisher<std::optional<QString>> fetchDescriptionTranslation(const QString& videoId,
                                                                                const QString& languageCode);
    void saveDescriptionTranslation(const QString& videoId, const QString& languageCode, const QString& text);

    [[nodiscard]] static QString subtitleCacheKey(const QString& videoId, const QString& episodeId,
                                                  const QString& languageCode);
    [[nodiscard]] static QString descriptionCacheKey(const QString& videoId, const QString& languageCode);

private:
    [[nodiscard]] SharedTranslationDatabase& database();

    SharedTranslationDatabase::Opener opener_;
    std::shared_ptr<SharedTranslationDatabase> database_;
};

} // namespace corvale
