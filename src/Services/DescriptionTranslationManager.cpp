#include "Services/DescriptionTranslationManager.h"

#include "Services/AzureTranslatorService.h"
#include "Services/DatabaseService.h"
#include "Services/FirebaseTranslationCacheService.h"
#include "Services/SubtitleDependencies.h"
#include "platform/core/Log.h"

namespace corvale {

namespace {

QString head(const QString& text) {
    return text.left(30);
}

} // namespace

std::optional<AnyCancellable>
DescriptionTranslationManager::translateDescription(const QString& description, const QString& videoId,
                                                    const std::function<void(const QString&)>& callback) {
    const auto deps = SubtitleDependencies::current();
    if (deps->configBool(QStringLiteral("corvAutoDescTranslation")) != true) {
        Log::line(QStringLiteral("ℹ️ [翻译] 描述自动翻译已关闭，直接返回原文"));
        callback(description);
        return std::nullopt;
    }
    const QString target = deps->currentEffectiveLanguage();
    if (const auto cached = DatabaseService::shared().getTranslation(videoId, target)) {
        Log::line(QStringLiteral("✅ [翻译] 使用本地缓存的翻译: ") + head(*cached) + QStringLiteral("..."));
        callback(*cached);
        return std::nullopt;
    }
    if ((target == u"en" || target.startsWith(u"en-")) && AzureTranslatorService::isEnglishText(description)) {
        callback(description);
        return std::nullopt;
    }

    auto translated =
        FirebaseTranslationCacheService::shared()
            .fetchDescriptionTranslation(videoId, target)
            .flatMap([description, videoId, target](const std::optional<QString>& shared) {
                if (shared && !shared->isEmpty()) {
                    Log::line(QStringLiteral("✅ [翻译] 使用 Firebase 共享缓存的翻译: ") + head(*shared) +
                              QStringLiteral("..."));
                    if (!videoId.isEmpty())
                        DatabaseService::shared().saveTranslation(videoId, target, *shared);
                    return Publisher<QString>::just(*shared);
                }
                return AzureTranslatorService::shared()
                    .translate(description, target)
                    .map([description, videoId, target](const QString& value) {
                        Log::line(QStringLiteral("✅ [翻译] 翻译完成: ") + head(description) +
                                  QStringLiteral("... -> ") + head(value) + QStringLiteral("..."));
                        // The translator hands the input back when it has nothing to do; that is no translation
                        // and is neither remembered here nor offered to others.
                        if (!videoId.isEmpty() && value != description) {
                            DatabaseService::shared().saveTranslation(videoId, target, value);
                            FirebaseTranslationCacheService::shared().saveDescriptionTranslation(videoId, target,
                                                                                                 value);
                        }
                        return value;
                    })
                    .catchError([description](Error error) {
                        Log::line(QStringLiteral("⚠️ [翻译] 翻译失败: ") + error.localizedDescription());
                        return Publisher<QString>::just(description);
                    });
            })
            .receiveOnMain();
    return translated.sink([callback](const QString& text) { callback(text); });
}

} // namespace corvale
