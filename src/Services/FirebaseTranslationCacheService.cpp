#include "Services/FirebaseTranslationCacheService.h"

#include "Services/SubtitleDependencies.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/core/SharedSlot.h"

#include <QDateTime>
#include <QUrl>

#include <atomic>
#include <mutex>

namespace corvale {

namespace {

constexpr double kDay = 86400;
constexpr qint64 kDefaultSubtitleDays = 30;
constexpr qint64 kDefaultDescriptionDays = 365;

QString sanitisedKey(QString key) {
    for (QChar c : {u'.', u'#', u'$', u'[', u']', u'/'})
        key.replace(c, u'_');
    return key;
}

double lifetime(const char* key, qint64 fallbackDays) {
    const auto days = SubtitleDependencies::current()->configInt(QString::fromLatin1(key));
    return static_cast<double>(days && *days >= 1 ? *days : fallbackDays) * kDay;
}

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

double now() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// A read that starts at once and keeps its one outcome for the subscriber, like a future.
class OneShot final {
public:
    using Output = std::optional<QString>;

    void fulfil(Output value) {
        std::vector<Subscriber<Output>> waiting;
        {
            std::lock_guard lock(mutex_);
            if (result_)
                return;
            result_ = std::move(value);
            waiting.swap(subscribers_);
        }
        for (auto& s : waiting) {
            s.send(*result_);
            s.finish();
        }
    }

    static Publisher<Output> publisher(const std::shared_ptr<OneShot>& shot) {
        return Publisher<Output>([shot](Subscriber<Output> s) {
            std::unique_lock lock(shot->mutex_);
            if (shot->result_) {
                const Output value = *shot->result_;
                lock.unlock();
                s.send(value);
                s.finish();
            } else {
                shot->subscribers_.push_back(s);
            }
            return std::function<void()>();
        });
    }

private:
    std::mutex mutex_;
    std::optional<Output> result_;
    std::vector<Subscriber<Output>> subscribers_;
};

// A test's own service, read from any thread.
std::atomic<FirebaseTranslationCacheService*>& installedShared() {
    static std::atomic<FirebaseTranslationCacheService*> service{nullptr};
    return service;
}

} // namespace

FirebaseTranslationCacheService::FirebaseTranslationCacheService(SharedTranslationDatabase::Opener opener)
    : opener_(std::move(opener)) {}

FirebaseTranslationCacheService& FirebaseTranslationCacheService::shared() {
    if (auto* installed = installedShared().load())
        return *installed;
    return SharedSlot<FirebaseTranslationCacheService>::get();
}

void FirebaseTranslationCacheService::setShared(FirebaseTranslationCacheService* service) {
    installedShared() = service;
}

SharedTranslationDatabase& FirebaseTranslationCacheService::database() {
    if (!database_) {
        // The remote address counts only when it is a real http(s) URL with a host; else the build setting.
        QString url = AppConfig::string(QStringLiteral("realtimeDatabase/url"));
        const QVariant configured =
            SubtitleDependencies::current()->configValue(QStringLiteral("corvFirebaseDatabaseURL"));
        if (configured.typeId() == QMetaType::QString) {
            const QUrl candidate(configured.toString(), QUrl::StrictMode);
            if (candidate.isValid() && (candidate.scheme() == u"https" || candidate.scheme() == u"http") &&
                !candidate.host().isEmpty())
                url = configured.toString();
        }
        database_ = opener_(url);
    }
    return *database_;
}

QString FirebaseTranslationCacheService::subtitleCacheKey(const QString& videoId, const QString& episodeId,
                                                          const QString& languageCode) {
    return sanitisedKey(videoId + u'_' + episodeId + u'_' + languageCode);
}

QString FirebaseTranslationCacheService::descriptionCacheKey(const QString& videoId, const QString& languageCode) {
    return sanitisedKey(videoId + u'_' + languageCode);
}

Publisher<std::optional<QString>>
FirebaseTranslationCacheService::fetchSubtitleTranslation(const QString& videoId, const QString& episodeId,
                                                          const QString& languageCode) {
    using Output = std::optional<QString>;
    if (SubtitleDependencies::current()->configBool(QStringLiteral("corvSubtitleTranslationCacheEnabled")) == false) {
        Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存已关闭，跳过读取"));
        return Publisher<Output>::just(std::nullopt);
    }
    if (videoId.isEmpty() || episodeId.isEmpty()) {
        Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存 key 不完整 videoId=") + videoId +
                  QStringLiteral(" episodeId=") + episodeId + QStringLiteral("，跳过读取"));
        return Publisher<Output>::just(std::nullopt);
    }
    const QString path = QStringLiteral("subtitleTranslations/") + subtitleCacheKey(videoId, episodeId, languageCode);
    Log::line(QStringLiteral("🔍 [FirebaseCache] 读取字幕缓存 path=") + path);
    auto shot = std::make_shared<OneShot>();
    database().observeSingleValue(path, [shot, path](QVariant value, Error error) {
        if (error) {
            Log::line(QStringLiteral("⚠️ [FirebaseCache] 字幕缓存读取取消/失败 path=") + path +
                      QStringLiteral(" error=") + error.localizedDescription());
            shot->fulfil(std::nullopt);
            return;
        }
        if (value.typeId() != QMetaType::QVariantMap) {
            Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存未命中（无数据）path=") + path);
            shot->fulfil(std::nullopt);
            return;
        }
        const QVariantMap node = value.toMap();
        const QVariant text = node.value(QStringLiteral("text"));
        const QVariant updatedAt = node.value(QStringLiteral("updatedAt"));
        if (text.typeId() != QMetaType::QString || !isNumber(updatedAt)) {
            Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存未命中（字段缺失）path=") + path);
            shot->fulfil(std::nullopt);
            return;
        }
        if (now() - updatedAt.toDouble() < lifetime("corvSubtitleTranslationCacheTTL", kDefaultSubtitleDays)) {
            Log::line(QStringLiteral("✅ [FirebaseCache] 字幕缓存命中 path=") + path +
                      QStringLiteral(" contentLength=") + QString::number(text.toString().size()));
            shot->fulfil(text.toString());
        } else {
            Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存已过期 path=") + path);
            shot->fulfil(std::nullopt);
        }
    });
    return OneShot::publisher(shot);
}

void FirebaseTranslationCacheService::saveSubtitleTranslation(const QString& videoId, const QString& episodeId,
                                                              const QString& languageCode, const QString& text) {
    if (SubtitleDependencies::current()->configBool(QStringLiteral("corvSubtitleTranslationCacheEnabled")) == false) {
        Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存已关闭，跳过写入"));
        return;
    }
    if (videoId.isEmpty() || episodeId.isEmpty()) {
        Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕缓存 key 不完整 videoId=") + videoId +
                  QStringLiteral(" episodeId=") + episodeId + QStringLiteral("，跳过写入"));
        return;
    }
    if (text.isEmpty()) {
        Log::line(QStringLiteral("ℹ️ [FirebaseCache] 字幕内容为空，跳过写入"));
        return;
    }
    const QString path = QStringLiteral("subtitleTranslations/") + subtitleCacheKey(videoId, episodeId, languageCode);
    Log::line(QStringLiteral("💾 [FirebaseCache] 写入字幕缓存 path=") + path + QStringLiteral(" contentLength=") +
              QString::number(text.size()));
    database().setValue(path, {{QStringLiteral("text"), text}, {QStringLiteral("updatedAt"), now()}},
                        [path](Error error) {
                            if (error)
                                Log::line(QStringLiteral("⚠️ [FirebaseCache] 字幕缓存写入失败 path=") +
                                          path + QStringLiteral(" error=") + error.localizedDescription());
                            else
                                Log::line(QStringLiteral("✅ [FirebaseCache] 字幕缓存写入成功 path=") + path);
                        });
}

Publisher<std::optional<QString>>
FirebaseTranslationCacheService::fetchDescriptionTranslation(const QString& videoId, const QString& languageCode) {
    using Output = std::optional<QString>;
    if (videoId.isEmpty())
        return Publisher<Output>::just(std::nullopt);
    auto shot = std::make_shared<OneShot>();
    database().observeSingleValue(
        QStringLiteral("descriptionTranslations/") + descriptionCacheKey(videoId, languageCode),
        [shot](QVariant value, Error error) {
            const QVariantMap node = value.toMap();
            const QVariant text = node.value(QStringLiteral("text"));
            const QVariant updatedAt = node.value(QStringLiteral("updatedAt"));
            if (!error && value.typeId() == QMetaType::QVariantMap && text.typeId() == QMetaType::QString &&
                isNumber(updatedAt) &&
                now() - updatedAt.toDouble() < lifetime("corvDescTranslationTTL", kDefaultDescriptionDays))
                shot->fulfil(text.toString());
            else
                shot->fulfil(std::nullopt);
        });
    return OneShot::publisher(shot);
}

void FirebaseTranslationCacheService::saveDescriptionTranslation(const QString& videoId, const QString& languageCode,
                                                                 const QString& text) {
    if (videoId.isEmpty())
        return;
    database().setValue(QStringLiteral("descriptionTranslations/") + descriptionCacheKey(videoId, languageCode),
                        {{QStringLiteral("text"), text}, {QStringLiteral("updatedAt"), now()}}, [](Error error) {
                            if (error)
                                Log::line(QStringLiteral("⚠️ [FirebaseCache] save failed: ") +
                                          error.localizedDescription());
                        });
}

} // namespace corvale
