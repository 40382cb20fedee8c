#include "Services/DatabaseService.h"

#include "Services/SubtitleDependencies.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/SharedInstances.h"
#include "platform/data/DatabasePool.h"

#include <QDateTime>

namespace corvale {

namespace {

const QString kCreateTable = QStringLiteral("CREATE TABLE IF NOT EXISTS translation_cache (\n"
                                            "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                            "    video_id TEXT NOT NULL,\n"
                                            "    language_code TEXT NOT NULL,\n"
                                            "    translated_text TEXT NOT NULL,\n"
                                            "    timestamp REAL NOT NULL,\n"
                                            "    UNIQUE(video_id, language_code)\n"
                                            ")");
const QString kCreateIndex = QStringLiteral("CREATE INDEX IF NOT EXISTS idx_translation_cache_video_lang\n"
                                            "ON translation_cache(video_id, language_code)");
const QString kSave = QStringLiteral("INSERT OR REPLACE INTO translation_cache\n"
                                     "(video_id, language_code, translated_text, timestamp)\n"
                                     "VALUES (?, ?, ?, ?)");
const QString kLookup = QStringLiteral("SELECT translated_text, timestamp\n"
                                       "FROM translation_cache\n"
                                       "WHERE video_id = ? AND language_code = ?");
const QString kDelete = QStringLiteral("DELETE FROM translation_cache WHERE video_id = ? AND language_code = ?");
const QString kDeleteAll = QStringLiteral("DELETE FROM translation_cache");

constexpr double kDayInSeconds = 86400;
constexpr qint64 kDefaultDays = 365;

std::unique_ptr<DatabaseService>& processDatabaseService() {
    static std::unique_ptr<DatabaseService> instance;
    return instance;
}

} // namespace

DatabaseService::DatabaseService(const QString& path, std::function<double()> now)
    : now_(now ? std::move(now) : [] { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; })
    , queue_(QStringLiteral("com.Corvale.database")) {
    openDatabase(path.isEmpty() ? AppPaths::documentsDirectory() + u'/' + QLatin1String(databaseName) : path);
}

DatabaseService::~DatabaseService() = default;

DatabaseService& DatabaseService::shared() {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto& instance = processDatabaseService();
    if (!instance) {
        instance = std::make_unique<DatabaseService>();
        static std::once_flag registered;
        std::call_once(registered, [] { SharedInstances::registerReset([] { processDatabaseService().reset(); }); });
    }
    return *instance;
}

void DatabaseService::openDatabase(const QString& path) {
    try {
        dbPool_ = std::make_unique<DatabasePool>(path, QStringLiteral("com.Corvale.database.pool"));
    } catch (const SQLiteError& error) {
        Log::line(QStringLiteral("❌ [数据库] 无法打开数据库: ") + error.localizedDescription());
        return;
    }
    try {
        dbPool_->write([](SQLiteDatabase& db) {
            db.execute(kCreateTable);
            db.execute(kCreateIndex);
            Log::line(QStringLiteral("✅ [数据库] 翻译缓存表创建成功"));
        });
        Log::line(QStringLiteral("✅ [数据库] 数据库已打开: ") + path);
    } catch (const SQLiteError& error) {
        Log::line(QStringLiteral("❌ [数据库] 无法打开数据库: ") + error.localizedDescription());
    }
}

double DatabaseService::lifetime() const {
    const auto days = SubtitleDependencies::current()->configInt(QStringLiteral("corvDescTranslationTTL"));
    return static_cast<double>(days && *days >= 1 ? *days : kDefaultDays) * kDayInSeconds;
}

void DatabaseService::saveTranslation(const QString& videoId, const QString& languageCode,
                                      const QString& translatedText) {
    if (!dbPool_)
        return;
    queue_.asyncBarrier([this, videoId, languageCode, translatedText] {
        try {
            const double timestamp = now_();
            dbPool_->write([&](SQLiteDatabase& db) {
                db.execute(kSave, {videoId, languageCode, translatedText, timestamp});
            });
            Log::line(QStringLiteral("✅ [数据库] 翻译缓存保存成功: ") + videoId + u'_' + languageCode);
        } catch (const SQLiteError& error) {
            Log::line(QStringLiteral("❌ [数据库] 保存翻译缓存失败: ") + error.localizedDescription());
        }
    });
}

std::optional<QString> DatabaseService::getTranslation(const QString& videoId, const QString& languageCode) {
    if (!dbPool_)
        return std::nullopt;
    std::optional<SQLiteRow> row;
    try {
        row = dbPool_->read([&](SQLiteDatabase& db) { return db.fetchOne(kLookup, {videoId, languageCode}); });
    } catch (const SQLiteError& error) {
        Log::line(QStringLiteral("❌ [数据库] 查询翻译缓存失败: ") + error.localizedDescription());
        return std::nullopt;
    }
    if (!row)
        return std::nullopt;
    const auto text = row->text(QStringLiteral("translated_text"));
    const auto timestamp = row->real(QStringLiteral("timestamp"));
    // A row that cannot be read back (only a damaged file has one) is treated like an expired one.
    if (text && timestamp && now_() - *timestamp < lifetime())
        return text;
    deleteTranslation(videoId, languageCode);
    return std::nullopt;
}

void DatabaseService::deleteTranslation(const QString& videoId, const QString& languageCode) {
    if (!dbPool_)
        return;
    queue_.asyncBarrier([this, videoId, languageCode] {
        try {
            dbPool_->write([&](SQLiteDatabase& db) { db.execute(kDelete, {videoId, languageCode}); });
        } catch (const SQLiteError& error) {
            Log::line(QStringLiteral("❌ [数据库] 删除翻译缓存失败: ") + error.localizedDescription());
        }
    });
}

void DatabaseService::clearAllTranslations() {
    if (!dbPool_)
        return;
    queue_.asyncBarrier([this] {
        try {
            dbPool_->write([](SQLiteDatabase& db) { db.execute(kDeleteAll); });
            Log::line(QStringLiteral("✅ [数据库] 已清除所有翻译缓存"));
        } catch (const SQLiteError& error) {
            Log::line(QStringLiteral("❌ [数据库] 清除翻译缓存失败: ") + error.localizedDescription());
        }
    });
}

void DatabaseService::waitForWrites() {
    queue_.syncBarrier([] {});
}

} // namespace corvale
