#include "Services/FirebaseSyncService.h"

#include "Models/StoredJson.h"
#include "Networking/APIEndpoint.h"
#include "Networking/APIService.h"
#include "Services/ConfigService.h"
#include "Services/FavoriteService.h"
#include "Services/HistoryService.h"
#include "Services/SyncCancelledError.h"
#include "Services/SyncDefaults.h"
#include "Services/UserLocalData.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Log.h"
#include "platform/core/LogMasking.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/SharedSlot.h"
#include "platform/data/RealtimeDatabase.h"
#include "platform/data/RealtimeDatabaseError.h"
#include "platform/data/RealtimeTree.h"

#include <QJsonArray>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <condition_variable>
#include <thread>

namespace corvale {

namespace {

const QString kSyncSwitchKey = QStringLiteral("sync_data_enabled");
const QString kFavoritesVersionKey = QStringLiteral("firebase_favorites_version");
const QString kHistoryVersionKey = QStringLiteral("firebase_history_version");
constexpr int kMaxUploadedHistory = 50;

template <typename T>
using Result = std::pair<std::optional<T>, std::optional<Error>>;

template <typename T>
Result<T> ok(T value) {
    return {std::move(value), std::nullopt};
}
template <typename T>
Result<T> failure(Error error) {
    return {std::nullopt, std::move(error)};
}

Error cancelledError() {
    return Error::from(SyncCancelledError{});
}

// A JSON number with an integral value.
std::optional<qint64> wholeNumber(const QJsonValue& v) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.2e18)
        return std::nullopt;
    return v.toInteger(static_cast<qint64>(d));
}

// Decimal digits with an optional sign, within the signed 64-bit range.
std::optional<qint64> showIdNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const auto value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString oneDecimal(double v) {
    return QString::number(v, 'f', 1);
}
QString twoDecimals(double v) {
    return QString::number(v, 'f', 2);
}

// A valid server history child.
struct ServerHistory {
    QString videoId;
    qint64 lastUpdated = 0;
    qint64 lastEpisodeId = 0;
    qint64 lastEpisodeIndex = 0;
    double currentTime = 0;
    double duration = 0;

    [[nodiscard]] double progress() const { return duration > 0 ? currentTime / duration : 0; }

    static std::optional<ServerHistory> from(const QJsonValue& value, bool needsLastUpdated) {
        if (!value.isObject())
            return std::nullopt;
        const auto o = value.toObject();
        ServerHistory h;
        const auto id = o.value(QStringLiteral("videoId"));
        const auto updated = wholeNumber(o.value(QStringLiteral("lastUpdated")));
        const auto episode = wholeNumber(o.value(QStringLiteral("lastEpisodeId")));
        const auto index = wholeNumber(o.value(QStringLiteral("lastEpisodeIndex")));
        const auto time = o.value(QStringLiteral("currentTime"));
        const auto duration = o.value(QStringLiteral("duration"));
        if (!id.isString() || (needsLastUpdated && !updated) || !episode || !index || !time.isDouble() ||
            !duration.isDouble())
            return std::nullopt;
        h.videoId = id.toString();
        h.lastUpdated = updated.value_or(0);
        h.lastEpisodeId = *episode;
        h.lastEpisodeIndex = *index;
        h.currentTime = time.toDouble();
        h.duration = duration.toDouble();
        return h;
    }
};

// What the detail answer gives a completed entry.
struct ShowFields {
    QString title;
    QString thumbnail;
    std::optional<QString> description;
    std::optional<QString> category;
    qint64 duration = 0;

    static ShowFields from(const QJsonObject& show) {
        ShowFields f;
        f.title = show.value(QStringLiteral("name")).toString();
        const auto posters = show.value(QStringLiteral("posters")).toArray();
        if (!posters.isEmpty() && posters.first().isObject()) {
            const auto path = posters.first().toObject().value(QStringLiteral("file_path"));
            if (path.isString())
                f.thumbnail = path.toString();
        }
        if (show.value(QStringLiteral("overview")).isString())
            f.description = show.value(QStringLiteral("overview")).toString();
        else if (show.value(QStringLiteral("description")).isString())
            f.description = show.value(QStringLiteral("description")).toString();
        if (show.value(QStringLiteral("category")).isString())
            f.category = show.value(QStringLiteral("category")).toString();
        if (const auto d = wholeNumber(show.value(QStringLiteral("duration"))))
            f.duration = *d;
        else if (const auto n = wholeNumber(show.value(QStringLiteral("number_of_episodes"))))
            f.duration = *n;
        return f;
    }
};

// How completing one server-only item went. A request that could not be made or answered is worth trying again at
// the next sync; an id that is no number or an answer without the show never will be.
enum class Completed { stored, failed, unavailable };

// What a merge could not bring down: items not stored (for whatever reason), and among them those worth another try.
struct MergeCounts {
    int notStored = 0;
    int unavailable = 0;

    void count(Completed c) {
        notStored += c == Completed::stored ? 0 : 1;
        unavailable += c == Completed::unavailable ? 1 : 0;
    }
};

// The log texts that differ between the callers of the completion.
struct CompletionTexts {
    QString badIdPrefix;
    QString requestPrefix; // empty: no line before the request
    QString rejectedPrefix;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------

struct FirebaseSyncService::Private {
    FirebaseSyncService* q = nullptr;
    SyncDefaults& defaults;
    SyncSession session;
    FavoriteService& favorites;
    HistoryService& history;
    DatabaseFactory databaseFactory;
    ShowDetailFetcher showDetailFetcher;

    mutable std::mutex mutex; // database, userRef, listeners, initial full sync
    std::shared_ptr<RealtimeDatabase> database;
    std::optional<DatabaseReference> userRef;
    std::vector<quint64> listeners;
    std::optional<AnyCancellable> initialFullSyncTask;
    quint64 initialFullSyncId = 0;

    std::atomic<quint64> generation{1};
    std::shared_ptr<std::atomic<bool>> shuttingDown = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<SerialQueue> worker;
    NotificationToken loginObserver;
    NotificationToken logoutObserver;

    Private(SyncDefaults& d, FavoriteService& f, HistoryService& h)
        : defaults(d)
        , favorites(f)
        , history(h) {}

    // --- waiting for the main queue from the worker ---

    template <typename T>
    Result<T> await(const Task& task, const std::function<void(std::function<void(Result<T>)>)>& start) {
        struct Box {
            std::mutex mutex;
            std::condition_variable done;
            std::optional<Result<T>> result;
        };
        auto box = std::make_shared<Box>();
        start([box](Result<T> r) {
            std::lock_guard lock(box->mutex);
            if (!box->result)
                box->result = std::move(r);
            box->done.notify_all();
        });
        std::unique_lock lock(box->mutex);
        while (!box->result) {
            if (task.isCancelled())
                return failure<T>(cancelledError());
            box->done.wait_for(lock, std::chrono::milliseconds(20));
        }
        return std::move(*box->result);
    }

    std::optional<Error> write(const Task& task, const DatabaseReference& ref, const QJsonValue& value) {
        auto r = await<bool>(task, [ref, value](std::function<void(Result<bool>)> done) {
            ref.setValue(value, [done](std::optional<Error> error) { done(error ? failure<bool>(*error) : ok(true)); });
        });
        return r.second;
    }

    Result<DataSnapshot> read(const Task& task, const DatabaseReference& ref) {
        return await<DataSnapshot>(task, [ref](std::function<void(Result<DataSnapshot>)> done) {
            ref.observeSingleEvent([done](DataSnapshot s) { done(ok(std::move(s))); },
                                   [done](Error e) { done(failure<DataSnapshot>(std::move(e))); });
        });
    }

    Result<QJsonObject> fetchDetail(const Task& task, qint64 showId) {
        auto publisher = q->fetchShowDetailForSync(showId);
        auto subscription = std::make_shared<AnyCancellable>();
        // The request is built and subscribed on the main queue, where the API client and its collaborators live.
        auto r = await<QJsonObject>(task, [publisher, subscription](std::function<void(Result<QJsonObject>)> done) {
            MainQueue::async([publisher, subscription, done] {
                *subscription = publisher.sink(
                    [done](Completion c) {
                        if (c.isFailure())
                            done(failure<QJsonObject>(*c.error));
                        else
                            done(failure<QJsonObject>(
                                Error::make(QStringLiteral("FirebaseSyncService"), -1, QStringLiteral("no response"))));
                    },
                    [done](QJsonObject value) { done(ok(std::move(value))); });
            });
        });
        // The subscription dies on the main queue, where the request delivers.
        MainQueue::async([subscription] { subscription->cancel(); });
        return r;
    }

    // --- the session ---

    [[nodiscard]] std::optional<DatabaseReference> currentRef() const {
        std::lock_guard lock(mutex);
        return userRef;
    }

    // Whether the task's user is still the signed-in one; checked under the store's lock right before a
    // merge writes, so a sign-out during a sync never refills the stores.
    [[nodiscard]] bool sessionCurrent(const Task& task, const DatabaseReference& ref) const {
        if (task.isCancelled() || !session.isLoggedIn())
            return false;
        const auto id = session.userId();
        return id && ref.key() == QString::number(*id);
    }

    void setVersion(const QString& key, qint64 version) { defaults.set(key, version); }
    // A new server version that the local one deliberately does not match (0 never equals a server version).
    qint64 unequalisedVersion(const QString& key) {
        defaults.set(key, 0);
        return QDateTime::currentSecsSinceEpoch();
    }
    [[nodiscard]] qint64 localVersion(const QString& key) const { return defaults.integer(key).value_or(0); }

    static std::optional<qint64> versionIn(const DataSnapshot& meta, const char* field) {
        if (!meta.exists() || !meta.value().isObject())
            return std::nullopt;
        return wholeNumber(meta.value().toObject().value(QLatin1String(field)));
    }

    // --- completing a server-only item from the content server ---

    Result<QJsonObject> detailFor(const Task& task, const QString& videoId, const CompletionTexts& texts,
                                  bool favouriteShape, bool* unavailable) {
        // A favourite's id tells what the viewer likes: logged masked.
        const auto shown = [favouriteShape](const QString& id) { return favouriteShape ? maskedIdForLog(id) : id; };
        const auto number = showIdNumber(videoId);
        if (!number) {
            Log::line(texts.badIdPrefix + shown(videoId));
            return failure<QJsonObject>(Error::make(QStringLiteral("FirebaseSyncService"), -2, videoId));
        }
        if (!texts.requestPrefix.isEmpty())
            Log::line(texts.requestPrefix + shown(QString::number(*number)));
        auto response = fetchDetail(task, *number);
        if (response.second) {
            if (!response.second->is<SyncCancelledError>())
                Log::line(QStringLiteral("❌ [FirebaseSyncService] 从API获取视频详情失败 (videoId: %1): %2")
                              .arg(shown(videoId), response.second->localizedDescription()));
            *unavailable = true;
            return response;
        }
        const auto& answer = *response.first;
        const auto code = answer.value(QStringLiteral("code"));
        const auto data = answer.value(QStringLiteral("data"));
        if (!code.isString() || code.toString() != QLatin1String("100000") || !data.isObject()) {
            Log::line(texts.rejectedPrefix + shown(videoId));
            return failure<QJsonObject>(Error::make(QStringLiteral("FirebaseSyncService"), -3, videoId));
        }
        auto show = data.toObject();
        if (favouriteShape && show.value(QStringLiteral("show")).isObject())
            show = show.value(QStringLiteral("show")).toObject();
        return ok(show);
    }

    Completed completeHistory(const Task& task, const DatabaseReference& ref, const ServerHistory& server,
                              const CompletionTexts& texts) {
        bool unavailable = false;
        auto show = detailFor(task, server.videoId, texts, false, &unavailable);
        if (!show.first)
            return unavailable ? Completed::unavailable : Completed::failed;
        const auto fields = ShowFields::from(*show.first);
        LocalHistoryVideo entry;
        entry.id = server.videoId;
        entry.title = fields.title;
        entry.thumbnail = fields.thumbnail;
        entry.duration = server.duration > 0 ? static_cast<qint64>(server.duration) : 0;
        entry.description = fields.description;
        entry.category = fields.category;
        entry.watchedAt = StoredJson::wholeSeconds(QDateTime::currentDateTimeUtc());
        entry.watchProgress = server.progress();
        entry.watchTime = server.currentTime;
        entry.lastEpisodeId = server.lastEpisodeId;
        entry.lastEpisodeIndex = server.lastEpisodeIndex;
        entry.isUploaded = true;
        {
            std::lock_guard lock(history.lock());
            if (!sessionCurrent(task, ref))
                return Completed::failed;
            auto list = history.loadHistory();
            // Playback may have added the show while the request was out.
            const auto it = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.id == entry.id; });
            if (it != list.end())
                list.erase(it);
            list.prepend(entry);
            while (list.size() > HistoryService::maxHistoryCount)
                list.removeLast();
            if (!history.saveHistory(list, false))
                return Completed::failed;
        }
        Log::line(QStringLiteral("✅ [FirebaseSyncService] 从API获取视频信息并添加历史: videoId=%1, progress=%2")
                      .arg(entry.id, twoDecimals(entry.watchProgress)));
        return Completed::stored;
    }

    Completed completeFavorite(const Task& task, const DatabaseReference& ref, const QString& videoId, qint64 addedAt,
                               const CompletionTexts& texts) {
        bool unavailable = false;
        auto show = detailFor(task, videoId, texts, true, &unavailable);
        if (!show.first)
            return unavailable ? Completed::unavailable : Completed::failed;
        const auto fields = ShowFields::from(*show.first);
        Video entry;
        entry.id = videoId;
        entry.title = fields.title;
        entry.thumbnail = fields.thumbnail;
        entry.duration = fields.duration;
        entry.description = fields.description;
        entry.category = fields.category;
        std::lock_guard lock(favorites.lock());
        if (!sessionCurrent(task, ref))
            return Completed::failed;
        // A favourite that appeared meanwhile makes the store refuse it; the show is there all the same.
        favorites.addFavoriteWithDate(entry, QDateTime::fromSecsSinceEpoch(addedAt, QTimeZone::utc()), false);
        return Completed::stored;
    }

    // --- primitive writes ---

    Result<WriteOutcome> uploadHistoryEntry(const Task& task, const QString& showId, qint64 episodeId,
                                            qint64 episodeIndex, double position, double duration) {
        if (!q->isSyncSwitchOn()) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过观看历史同步"));
            return ok(WriteOutcome::skipped);
        }
        const auto ref = currentRef();
        if (!ref) {
            Log::line(QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法同步观看历史"));
            return ok(WriteOutcome::skipped);
        }
        const QJsonObject object{{QStringLiteral("videoId"), showId},
                                 {QStringLiteral("lastEpisodeId"), episodeId},
                                 {QStringLiteral("lastEpisodeIndex"), episodeIndex},
                                 {QStringLiteral("currentTime"), position},
                                 {QStringLiteral("duration"), duration},
                                 {QStringLiteral("lastUpdated"), QDateTime::currentSecsSinceEpoch()}};
        Log::line(QStringLiteral("📤 [FirebaseSyncService] 上传观看历史: videoId=%1, currentTime=%2s, duration=%3s")
                      .arg(showId, oneDecimal(position), oneDecimal(duration)));
        if (auto error = write(task, ref->child(QStringLiteral("history")).child(showId), object))
            return failure<WriteOutcome>(*error);
        const auto version = q->bumpLocalHistoryVersion();
        if (auto error = write(task, ref->child(QStringLiteral("meta/historyVersion")), version))
            return failure<WriteOutcome>(*error);
        Log::line(QStringLiteral("✅ [FirebaseSyncService] 同步观看历史成功: videoId=%1, 版本号: %2")
                      .arg(showId)
                      .arg(version));
        return ok(WriteOutcome::written);
    }

    // Replaces the server's favourites with the local list; with `wholeNode` false every local favourite is
    // written as its own child instead, so server entries the device lacks stay. With `equalise` false the server
    // gets a new version but the local one is reset, so the next sync merges again (an entry is still missing here).
    Result<WriteOutcome> uploadFavorites(const Task& task, bool wholeNode, bool equalise = true) {
        if (!q->isSyncSwitchOn())
            return ok(WriteOutcome::skipped);
        const auto ref = currentRef();
        if (!ref)
            return ok(WriteOutcome::skipped);
        const auto local = favorites.loadFavorites();
        QJsonObject map;
        for (const auto& f : local) {
            if (!RealtimeTree::isValidSegment(f.id))
                continue;
            map.insert(f.id, QJsonObject{{QStringLiteral("videoId"), f.id},
                                         {QStringLiteral("addedAt"), f.favoritedAt.toSecsSinceEpoch()}});
        }
        const auto node = ref->child(QStringLiteral("favorites"));
        if (wholeNode) {
            if (auto error = write(task, node, map))
                return failure<WriteOutcome>(*error);
        } else {
            for (auto it = map.begin(); it != map.end(); ++it) {
                if (auto error = write(task, node.child(it.key()), it.value()))
                    return failure<WriteOutcome>(*error);
            }
        }
        const auto version = equalise ? q->bumpLocalFavoritesVersion() : unequalisedVersion(kFavoritesVersionKey);
        if (auto error = write(task, ref->child(QStringLiteral("meta/favoritesVersion")), version))
            return failure<WriteOutcome>(*error);
        Log::line(QStringLiteral("✅ 上传所有收藏成功: %1 个").arg(local.size()));
        return ok(WriteOutcome::written);
    }

    Result<WriteOutcome> uploadHistoryList(const Task& task, bool wholeNode, bool equalise = true) {
        Log::line(QStringLiteral("⬆️ [FirebaseSyncService] 开始上传所有观看历史（完整同步）..."));
        if (!q->isSyncSwitchOn()) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过上传历史"));
            return ok(WriteOutcome::skipped);
        }
        const auto ref = currentRef();
        if (!ref) {
            Log::line(QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法上传历史"));
            return ok(WriteOutcome::skipped);
        }
        const auto local = history.loadHistory();
        const auto n = std::min<qsizetype>(local.size(), kMaxUploadedHistory);
        Log::line(
            QStringLiteral("📊 [FirebaseSyncService] 本地历史数量: %1 条，将上传: %2 条").arg(local.size()).arg(n));
        if (local.isEmpty()) {
            Log::line(QStringLiteral("ℹ️ [FirebaseSyncService] 本地没有历史记录，跳过上传"));
            return ok(WriteOutcome::skipped);
        }
        const auto uploaded = local.mid(0, n);
        QJsonObject map;
        for (const auto& h : uploaded) {
            if (!RealtimeTree::isValidSegment(h.id))
                continue;
            QJsonObject o{{QStringLiteral("videoId"), h.id},
                          {QStringLiteral("lastUpdated"), h.watchedAt.toSecsSinceEpoch()},
                          {QStringLiteral("currentTime"), h.watchTime},
                          {QStringLiteral("duration"), static_cast<double>(std::max<qint64>(h.duration, 0))}};
            if (h.lastEpisodeId)
                o.insert(QStringLiteral("lastEpisodeId"), *h.lastEpisodeId);
            if (h.lastEpisodeIndex)
                o.insert(QStringLiteral("lastEpisodeIndex"), *h.lastEpisodeIndex);
            map.insert(h.id, o);
        }
        Log::line(QStringLiteral("📤 [FirebaseSyncService] 正在上传历史数据到服务器..."));
        const auto node = ref->child(QStringLiteral("history"));
        if (wholeNode) {
            if (auto error = write(task, node, map))
                return failure<WriteOutcome>(*error);
        } else {
            for (auto it = map.begin(); it != map.end(); ++it) {
                if (auto error = write(task, node.child(it.key()), it.value()))
                    return failure<WriteOutcome>(*error);
            }
        }
        const auto version = equalise ? q->bumpLocalHistoryVersion() : unequalisedVersion(kHistoryVersionKey);
        if (auto error = write(task, ref->child(QStringLiteral("meta/historyVersion")), version))
            return failure<WriteOutcome>(*error);
        // An entry that changed while the upload was out keeps its pending flag.
        for (const auto& h : uploaded)
            history.markUploadedIfUnchanged(h);
        Log::line(
            QStringLiteral("✅ [FirebaseSyncService] 上传所有观看历史成功: %1 条，版本号: %2").arg(n).arg(version));
        return ok(WriteOutcome::written);
    }

    Result<WriteOutcome> removeHistoryNode(const Task& task, const std::optional<QString>& showId) {
        if (!q->isSyncSwitchOn()) {
            Log::line(showId
                          ? QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过删除历史")
                          : QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过清空历史"));
            return ok(WriteOutcome::skipped);
        }
        const auto ref = currentRef();
        if (!ref) {
            Log::line(showId ? QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法删除历史")
                             : QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法清空历史"));
            return ok(WriteOutcome::skipped);
        }
        auto node = ref->child(QStringLiteral("history"));
        if (showId) {
            Log::line(QStringLiteral("🗑️ [FirebaseSyncService] 正在从云端删除历史记录: videoId=%1")
                          .arg(*showId));
            node = node.child(*showId);
        } else {
            Log::line(QStringLiteral("🗑️ [FirebaseSyncService] 正在清空云端历史记录..."));
        }
        auto removed = await<bool>(task, [node](std::function<void(Result<bool>)> done) {
            node.removeValue([done](std::optional<Error> e) { done(e ? failure<bool>(*e) : ok(true)); });
        });
        if (removed.second)
            return failure<WriteOutcome>(*removed.second);
        const auto version = q->bumpLocalHistoryVersion();
        if (auto error = write(task, ref->child(QStringLiteral("meta/historyVersion")), version))
            return failure<WriteOutcome>(*error);
        if (showId)
            Log::line(QStringLiteral("✅ [FirebaseSyncService] 删除历史记录成功: videoId=%1, 版本号: %2")
                          .arg(*showId)
                          .arg(version));
        else
            Log::line(QStringLiteral("✅ [FirebaseSyncService] 清空历史记录成功，版本号: %1").arg(version));
        return ok(WriteOutcome::written);
    }

    // --- merges (download and merge) ---

    struct Opening {
        DatabaseReference ref;
        std::optional<qint64> serverVersion; // absent only for the keep-server replacements
    };

    // The opening both merges share; absent when the merge ends here (normally or with `error`).
    std::optional<Opening> open(const Task& task, bool historyKind, bool compareVersions, std::optional<Error>& error) {
        if (!q->isSyncSwitchOn()) {
            Log::line(historyKind
                          ? QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过历史同步")
                          : QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过收藏同步"));
            return std::nullopt;
        }
        const auto ref = currentRef();
        if (!ref) {
            Log::line(historyKind ? QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法同步历史")
                                  : QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法同步收藏"));
            return std::nullopt;
        }
        if (compareVersions)
            Log::line(historyKind ? QStringLiteral("📊 [FirebaseSyncService] 检查历史版本号...")
                                  : QStringLiteral("📊 [FirebaseSyncService] 检查收藏版本号..."));
        auto meta = read(task, ref->child(QStringLiteral("meta")));
        if (meta.second) {
            error = meta.second;
            return std::nullopt;
        }
        Opening opening{*ref, std::nullopt};
        const auto version = versionIn(*meta.first, historyKind ? "historyVersion" : "favoritesVersion");
        if (!compareVersions) {
            opening.serverVersion = version;
            return opening;
        }
        if (!version) {
            Log::line(historyKind
                          ? QStringLiteral("ℹ️ [FirebaseSyncService] 服务器没有历史数据，跳过同步")
                          : QStringLiteral("ℹ️ [FirebaseSyncService] 服务器没有收藏数据，跳过同步"));
            return std::nullopt;
        }
        const auto local = localVersion(historyKind ? kHistoryVersionKey : kFavoritesVersionKey);
        Log::line((historyKind ? QStringLiteral("📊 [FirebaseSyncService] 历史版本号 - 本地: ")
                               : QStringLiteral("📊 [FirebaseSyncService] 收藏版本号 - 本地: ")) +
                  QStringLiteral("%1, 服务器: %2").arg(local).arg(*version));
        if (*version == local) {
            Log::line(historyKind ? QStringLiteral("✅ [FirebaseSyncService] 历史版本号一致，跳过同步")
                                  : QStringLiteral("✅ [FirebaseSyncService] 收藏版本号一致，跳过同步"));
            return std::nullopt;
        }
        Log::line(historyKind ? QStringLiteral("⬇️ [FirebaseSyncService] 下载服务器历史数据...")
                              : QStringLiteral("⬇️ [FirebaseSyncService] 下载服务器收藏数据..."));
        opening.serverVersion = *version;
        return opening;
    }

    // Merges the server history. The local version takes the server's only when `stamp` is set and every server-only
    // item was completed; `counts` (optional) says what could not be.
    Result<std::monostate> mergeHistory(const Task& task, bool stamp, MergeCounts* counts) {
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始同步历史（下载并合并）"));
        std::optional<Error> error;
        const auto opening = open(task, true, true, error);
        if (!opening)
            return error ? failure<std::monostate>(*error) : ok(std::monostate{});
        auto snapshot = read(task, opening->ref.child(QStringLiteral("history")));
        if (snapshot.second)
            return failure<std::monostate>(*snapshot.second);
        if (!snapshot.first->exists() || !snapshot.first->value().isObject()) {
            Log::line(QStringLiteral("ℹ️ [FirebaseSyncService] 服务器历史数据为空，跳过合并"));
            return ok(std::monostate{});
        }
        const auto children = snapshot.first->value().toObject();
        Log::line(QStringLiteral("📥 [FirebaseSyncService] 收到服务器历史数据: %1").arg(children.size()));
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始合并历史数据..."));
        int added = 0;
        MergeCounts mine;
        const CompletionTexts texts{QStringLiteral("⚠️ 无法将 videoId 转换为 Int: "), QString(),
                                    QStringLiteral("❌ 获取视频详情失败: ")};
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (task.isCancelled())
                return failure<std::monostate>(cancelledError());
            // A malformed child is skipped on its own; the others still merge.
            const auto server = ServerHistory::from(it.value(), true);
            if (!server)
                continue;
            std::unique_lock lock(history.lock());
            const auto local = history.loadHistory();
            const auto found =
                std::find_if(local.begin(), local.end(), [&](const auto& h) { return h.id == server->videoId; });
            if (found != local.end()) {
                if (server->lastUpdated > found->watchedAt.toSecsSinceEpoch()) {
                    if (!sessionCurrent(task, opening->ref))
                        return failure<std::monostate>(cancelledError());
                    history.applyServerProgress(server->videoId, server->currentTime,
                                                server->duration > 0 ? std::optional<double>(server->duration)
                                                                     : std::nullopt,
                                                server->progress(), server->lastEpisodeId, server->lastEpisodeIndex);
                }
                continue;
            }
            lock.unlock();
            const auto completed = completeHistory(task, opening->ref, *server, texts);
            mine.count(completed);
            if (completed == Completed::stored)
                ++added;
        }
        if (counts)
            *counts = mine;
        Log::line(QStringLiteral("📊 [FirebaseSyncService] 历史合并完成 - 新增: %1 条").arg(added));
        return finishMerge(task, opening->ref, kHistoryVersionKey, *opening->serverVersion, stamp, mine,
                           QStringLiteral("✅ [FirebaseSyncService] 历史同步完成，版本号: %1"));
    }

    struct ServerFavorites {
        QMap<QString, qint64> addedAt; // videoId → seconds
        QSet<QString> unreadableKeys;  // keys of children that could not be read
    };

    // Reads the favourites node's children; absent when the value is not an object.
    static std::optional<ServerFavorites> parseFavorites(const DataSnapshot& snapshot) {
        if (!snapshot.value().isObject())
            return std::nullopt;
        const auto children = snapshot.value().toObject();
        bool allObjects = true;
        for (auto it = children.begin(); it != children.end(); ++it)
            allObjects = allObjects && it.value().isObject();
        Log::line(QStringLiteral("📥 [FirebaseSyncService] 收到服务器收藏数据: %1").arg(children.size()) +
                  (allObjects ? QString() : QStringLiteral(" 个（raw）")));
        ServerFavorites out;
        for (auto it = children.begin(); it != children.end(); ++it) {
            const auto id = it.value().toObject().value(QStringLiteral("videoId"));
            if (!it.value().isObject() || !id.isString()) {
                out.unreadableKeys.insert(it.key());
                continue;
            }
            out.addedAt.insert(id.toString(),
                               wholeNumber(it.value().toObject().value(QStringLiteral("addedAt"))).value_or(0));
        }
        return out;
    }

    Result<std::monostate> mergeFavorites(const Task& task, bool stamp, MergeCounts* counts) {
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始同步收藏（下载并合并）"));
        std::optional<Error> error;
        const auto opening = open(task, false, true, error);
        if (!opening)
            return error ? failure<std::monostate>(*error) : ok(std::monostate{});
        auto snapshot = read(task, opening->ref.child(QStringLiteral("favorites")));
        if (snapshot.second)
            return failure<std::monostate>(*snapshot.second);
        if (!snapshot.first->exists()) {
            Log::line(QStringLiteral("ℹ️ [FirebaseSyncService] 服务器收藏数据为空，跳过合并"));
            return ok(std::monostate{});
        }
        const auto server = parseFavorites(*snapshot.first);
        if (!server) {
            Log::line(
                QStringLiteral("ℹ️ [FirebaseSyncService] 服务器收藏数据结构不支持，跳过合并"));
            return ok(std::monostate{});
        }
        if (server->addedAt.isEmpty()) {
            Log::line(QStringLiteral("ℹ️ [FirebaseSyncService] 服务器收藏解析为空，跳过合并"));
            return ok(std::monostate{});
        }
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始合并收藏数据..."));
        const auto local = favorites.loadFavorites();
        int added = 0;
        int needsUpdate = 0;
        int failed = 0;
        MergeCounts mine;
        const CompletionTexts texts{QStringLiteral("⚠️ [FirebaseSyncService] 无法将 videoId 转换为 Int: "),
                                    QStringLiteral("🌐 [FirebaseSyncService] 正在从API获取视频详情以同步收藏: showId="),
                                    QStringLiteral("❌ [FirebaseSyncService] 获取视频详情失败: videoId=")};
        for (auto it = server->addedAt.begin(); it != server->addedAt.end(); ++it) {
            if (task.isCancelled())
                return failure<std::monostate>(cancelledError());
            const auto found =
                std::find_if(local.begin(), local.end(), [&](const auto& f) { return f.id == it.key(); });
            if (found != local.end()) {
                if (it.value() > found->favoritedAt.toSecsSinceEpoch())
                    ++needsUpdate;
                continue;
            }
            const auto completed = completeFavorite(task, opening->ref, it.key(), it.value(), texts);
            mine.count(completed);
            if (completed == Completed::stored)
                ++added;
            else
                ++failed;
        }
        if (counts)
            *counts = mine;
        Log::line(QStringLiteral("📊 [FirebaseSyncService] 收藏合并完成 - 新增: %1 个，需要更新: %2 个，失败: %3 个")
                      .arg(added)
                      .arg(needsUpdate)
                      .arg(failed));
        return finishMerge(task, opening->ref, kFavoritesVersionKey, *opening->serverVersion, stamp, mine,
                           QStringLiteral("✅ [FirebaseSyncService] 收藏同步完成，版本号: %1"));
    }

    // The end of a merge: the local version becomes the server's when asked and nothing is left to complete.
    // Otherwise it stays different, so the next sync merges again and retries what is missing.
    Result<std::monostate> finishMerge(const Task& task, const DatabaseReference& ref, const QString& versionKey,
                                       qint64 serverVersion, bool stamp, const MergeCounts& counts,
                                       const QString& doneLine) {
        if (counts.unavailable > 0)
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] %1 "
                                     "个条目暂时无法补全，版本号保持不同，下次同步重试")
                          .arg(counts.unavailable));
        if (!stamp || counts.unavailable > 0)
            return ok(std::monostate{});
        {
            std::lock_guard lock(versionKey == kHistoryVersionKey ? history.lock() : favorites.lock());
            if (!sessionCurrent(task, ref))
                return failure<std::monostate>(cancelledError());
            setVersion(versionKey, serverVersion);
        }
        Log::line(doneLine.arg(serverVersion));
        return ok(std::monostate{});
    }

    // --- keep-server replacements ---

    bool emptyFavorites(const Task& task, const DatabaseReference& ref) {
        std::lock_guard lock(favorites.lock());
        if (!sessionCurrent(task, ref))
            return false;
        favorites.saveFavorites({}, false);
        setVersion(kFavoritesVersionKey, 0);
        return true;
    }

    bool emptyHistory(const Task& task, const DatabaseReference& ref) {
        std::lock_guard lock(history.lock());
        if (!sessionCurrent(task, ref))
            return false;
        history.saveHistory({}, false);
        setVersion(kHistoryVersionKey, 0);
        return true;
    }

    Result<std::monostate> favoritesKeepServer(const Task& task) {
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始同步收藏（保留服务器策略）"));
        std::optional<Error> error;
        const auto opening = open(task, false, false, error);
        if (!opening)
            return error ? failure<std::monostate>(*error) : ok(std::monostate{});
        const auto& ref = opening->ref;
        const auto done = [&](bool current) {
            return current ? ok(std::monostate{}) : failure<std::monostate>(cancelledError());
        };
        if (!opening->serverVersion)
            return done(emptyFavorites(task, ref));
        auto snapshot = read(task, ref.child(QStringLiteral("favorites")));
        if (snapshot.second)
            return failure<std::monostate>(*snapshot.second);
        if (!snapshot.first->exists()) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 服务器没有收藏数据，清空本地收藏"));
            return done(emptyFavorites(task, ref));
        }
        const auto server = parseFavorites(*snapshot.first);
        if (!server) {
            Log::line(QStringLiteral(
                "⚠️ [FirebaseSyncService] 服务器收藏数据结构不支持，清空本地收藏"));
            return done(emptyFavorites(task, ref));
        }
        if (server->addedAt.isEmpty() && server->unreadableKeys.isEmpty()) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 服务器收藏解析为空，清空本地收藏"));
            return done(emptyFavorites(task, ref));
        }
        QSet<QString> localIds;
        for (const auto& f : favorites.loadFavorites())
            localIds.insert(f.id);
        QSet<QString> serverIds;
        for (auto it = server->addedAt.begin(); it != server->addedAt.end(); ++it)
            serverIds.insert(it.key());
        Log::line(QStringLiteral("📊 [FirebaseSyncService] 收藏对比 - 本地: %1 个，服务器: %2 个")
                      .arg(localIds.size())
                      .arg(serverIds.size()));
        QStringList toAdd;
        for (const auto& id : serverIds)
            if (!localIds.contains(id))
                toAdd << id;
        toAdd.sort();
        // A local favourite whose server child could not be read stays: its state on the server is unknown.
        QStringList toDelete;
        for (const auto& id : localIds)
            if (!serverIds.contains(id) && !server->unreadableKeys.contains(id))
                toDelete << id;
        toDelete.sort();
        Log::line(QStringLiteral("📥 [FirebaseSyncService] 需要添加收藏: %1").arg(toAdd.size()));
        int added = 0;
        int failed = 0;
        const CompletionTexts texts{
            QStringLiteral("⚠️ [FirebaseSyncService] 无法将 videoId 转换为 Int: "),
            QStringLiteral("🌐 [FirebaseSyncService] 正在从API获取视频详情以同步收藏（保留服务器）: showId="),
            QStringLiteral("❌ [FirebaseSyncService] 获取视频详情失败: videoId=")};
        MergeCounts counts;
        for (const auto& id : toAdd) {
            if (task.isCancelled())
                return failure<std::monostate>(cancelledError());
            const auto completed = completeFavorite(task, ref, id, server->addedAt.value(id), texts);
            counts.count(completed);
            if (completed == Completed::stored)
                ++added;
            else
                ++failed;
        }
        Log::line(QStringLiteral("🗑️ [FirebaseSyncService] 需要删除收藏: %1").arg(toDelete.size()));
        {
            std::lock_guard lock(favorites.lock());
            if (!sessionCurrent(task, ref))
                return failure<std::monostate>(cancelledError());
            for (const auto& id : toDelete)
                favorites.removeFavorite(id, false);
        }
        Log::line(
            QStringLiteral("📊 [FirebaseSyncService] 收藏更新完成（保留服务器） - 新增: %1 个，删除: %2 个，失败: %3")
                .arg(added)
                .arg(toDelete.size())
                .arg(failed));
        return finishMerge(task, ref, kFavoritesVersionKey, *opening->serverVersion, true, counts,
                           QStringLiteral("✅ [FirebaseSyncService] 收藏同步完成（保留服务器策略），版本号: %1"));
    }

    Result<std::monostate> historyKeepServer(const Task& task) {
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始同步历史（保留服务器策略）"));
        std::optional<Error> error;
        const auto opening = open(task, true, false, error);
        if (!opening)
            return error ? failure<std::monostate>(*error) : ok(std::monostate{});
        const auto& ref = opening->ref;
        const auto done = [&](bool current) {
            return current ? ok(std::monostate{}) : failure<std::monostate>(cancelledError());
        };
        if (!opening->serverVersion) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 服务器没有历史数据，清空本地历史"));
            return done(emptyHistory(task, ref));
        }
        Log::line(QStringLiteral("📊 [FirebaseSyncService] 历史版本号: %1").arg(*opening->serverVersion));
        Log::line(QStringLiteral("⬇️ [FirebaseSyncService] 下载服务器历史数据..."));
        auto snapshot = read(task, ref.child(QStringLiteral("history")));
        if (snapshot.second)
            return failure<std::monostate>(*snapshot.second);
        if (!snapshot.first->exists() || !snapshot.first->value().isObject()) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 服务器历史数据为空，清空本地历史"));
            return done(emptyHistory(task, ref));
        }
        const auto children = snapshot.first->value().toObject();
        Log::line(QStringLiteral("📥 [FirebaseSyncService] 收到服务器历史数据: %1").arg(children.size()));
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始更新本地历史（保留服务器策略）..."));
        int updated = 0;
        int added = 0;
        MergeCounts counts;
        QSet<QString> serverIds;
        QSet<QString> unreadableKeys;
        const CompletionTexts texts{QStringLiteral("⚠️ [FirebaseSyncService] 无法将 videoId 转换为 Int: "),
                                    QStringLiteral("🌐 [FirebaseSyncService] 正在从API获取视频详情: showId="),
                                    QStringLiteral("❌ 获取视频详情失败: ")};
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (task.isCancelled())
                return failure<std::monostate>(cancelledError());
            const auto server = ServerHistory::from(it.value(), false);
            if (!server) {
                unreadableKeys.insert(it.key());
                continue;
            }
            serverIds.insert(server->videoId);
            std::unique_lock lock(history.lock());
            const auto local = history.loadHistory();
            const bool found =
                std::any_of(local.begin(), local.end(), [&](const auto& h) { return h.id == server->videoId; });
            if (found) {
                Log::line(QStringLiteral("🔄 [FirebaseSyncService] 更新历史记录: videoId=%1, progress=%2")
                              .arg(server->videoId, twoDecimals(server->progress())));
                if (!sessionCurrent(task, ref))
                    return failure<std::monostate>(cancelledError());
                history.applyServerProgress(server->videoId, server->currentTime,
                                            server->duration > 0 ? std::optional<double>(server->duration)
                                                                 : std::nullopt,
                                            server->progress(), server->lastEpisodeId, server->lastEpisodeIndex);
                ++updated;
                continue;
            }
            lock.unlock();
            Log::line(QStringLiteral("📥 [FirebaseSyncService] 需要从API获取视频信息: videoId=%1").arg(server->videoId));
            const auto completed = completeHistory(task, ref, *server, texts);
            counts.count(completed);
            if (completed == Completed::stored)
                ++added;
        }
        Log::line(
            QStringLiteral("📊 [FirebaseSyncService] 历史更新完成 - 更新: %1 条，新增: %2").arg(updated).arg(added));
        {
            std::lock_guard lock(history.lock());
            if (!sessionCurrent(task, ref))
                return failure<std::monostate>(cancelledError());
            QStringList toDelete;
            for (const auto& h : history.loadHistory())
                if (!serverIds.contains(h.id) && !unreadableKeys.contains(h.id) && !toDelete.contains(h.id))
                    toDelete << h.id;
            Log::line(QStringLiteral("🗑️ [FirebaseSyncService] 需要删除历史: %1").arg(toDelete.size()));
            for (const auto& id : toDelete)
                history.removeHistory(id, false);
        }
        return finishMerge(task, ref, kHistoryVersionKey, *opening->serverVersion, true, counts,
                           QStringLiteral("✅ [FirebaseSyncService] 历史同步完成（保留服务器策略），版本号: %1"));
    }

    // --- the full sync ---

    Result<std::monostate> fullSync(const Task& task, SyncStrategy strategy) {
        Log::line(QStringLiteral("🔄 [FirebaseSyncService] 开始完整同步，策略: %1").arg(strategyName(strategy)));
        if (!q->isSyncSwitchOn()) {
            Log::line(QStringLiteral("⚠️ [FirebaseSyncService] 同步开关已关闭，跳过完整同步"));
            return ok(std::monostate{});
        }
        const auto ref = currentRef();
        if (!ref) {
            Log::line(QStringLiteral("❌ [FirebaseSyncService] 用户引用为空，无法同步"));
            return ok(std::monostate{});
        }
        Log::line(QStringLiteral("📊 [FirebaseSyncService] 检查服务器版本号..."));
        auto meta = read(task, ref->child(QStringLiteral("meta")));
        if (meta.second)
            return failure<std::monostate>(*meta.second);
        const qint64 sF = versionIn(*meta.first, "favoritesVersion").value_or(0);
        const qint64 sH = versionIn(*meta.first, "historyVersion").value_or(0);
        const qint64 lF = localVersion(kFavoritesVersionKey);
        const qint64 lH = localVersion(kHistoryVersionKey);
        const auto nF = favorites.loadFavorites().size();
        const auto nH = history.loadHistory().size();
        Log::line(
            QStringLiteral("📊 [FirebaseSyncService] 版本号对比 - 收藏: 本地=%1, 服务器=%2; 历史: 本地=%3, 服务器=%4")
                .arg(lF)
                .arg(sF)
                .arg(lH)
                .arg(sH));
        std::optional<Error> error;
        auto step = [&](Result<WriteOutcome> r) {
            if (r.second)
                error = r.second;
            return !error;
        };
        auto mergeStep = [&](Result<std::monostate> r) {
            if (r.second)
                error = r.second;
            return !error;
        };
        switch (strategy) {
        case SyncStrategy::merge: {
            Log::line(QStringLiteral("🔄 [FirebaseSyncService] 使用合并策略"));
            // History first, then favourites; each decided on the values read above.
            if (nH > 0 && sH > 0 && sH != lH) {
                Log::line(QStringLiteral("🔀 [FirebaseSyncService] 历史双向合并：先下载并合并，再上传并集"));
                // The upload sets both versions; server entries that could not be completed here must not be deleted
                // by it, and one still missing keeps the versions apart so that the next sync tries it again.
                MergeCounts counts;
                if (!mergeStep(mergeHistory(task, false, &counts)) ||
                    !step(uploadHistoryList(task, counts.notStored == 0, counts.unavailable == 0)))
                    break;
            } else if (nH > 0 && sH == 0) {
                Log::line(QStringLiteral("⬆️ [FirebaseSyncService] 历史仅本地有数据：上传到服务器"));
                if (!step(uploadHistoryList(task, true)))
                    break;
            } else if (nH == 0 && sH > 0) {
                Log::line(QStringLiteral("⬇️ [FirebaseSyncService] 历史仅服务器有数据：下载到本地"));
                if (!mergeStep(mergeHistory(task, true, nullptr)))
                    break;
            } else {
                Log::line(QStringLiteral("✅ [FirebaseSyncService] 历史无需合并"));
            }
            if (nF > 0 && sF > 0 && sF != lF) {
                Log::line(QStringLiteral("🔀 [FirebaseSyncService] 收藏双向合并：先下载并合并，再上传并集"));
                MergeCounts counts;
                if (!mergeStep(mergeFavorites(task, false, &counts)) ||
                    !step(uploadFavorites(task, counts.notStored == 0, counts.unavailable == 0)))
                    break;
            } else if (nF > 0 && sF == 0) {
                Log::line(QStringLiteral("⬆️ [FirebaseSyncService] 收藏仅本地有数据：上传到服务器"));
                if (!step(uploadFavorites(task, true)))
                    break;
            } else if (nF == 0 && sF > 0) {
                Log::line(QStringLiteral("⬇️ [FirebaseSyncService] 收藏仅服务器有数据：下载到本地"));
                if (!mergeStep(mergeFavorites(task, true, nullptr)))
                    break;
            } else {
                Log::line(QStringLiteral("✅ [FirebaseSyncService] 收藏无需合并"));
            }
            break;
        }
        case SyncStrategy::keepLocal:
            Log::line(QStringLiteral("🔄 [FirebaseSyncService] 使用保留本地策略"));
            if (nF > 0 || sF > 0) {
                Log::line(QStringLiteral("⬆️ [FirebaseSyncService] 上传所有收藏（覆盖服务器）"));
                if (!step(uploadFavorites(task, true)))
                    break;
            }
            if (nH > 0 || sH > 0) {
                Log::line(QStringLiteral("⬆️ [FirebaseSyncService] 上传所有历史（覆盖服务器）"));
                step(uploadHistoryList(task, true));
            }
            break;
        case SyncStrategy::keepServer:
            Log::line(QStringLiteral("🔄 [FirebaseSyncService] 使用保留服务器策略"));
            if (sF > 0) {
                Log::line(QStringLiteral("⬇️ [FirebaseSyncService] 下载所有收藏（覆盖本地）"));
                if (!mergeStep(favoritesKeepServer(task)))
                    break;
            }
            if (sH > 0) {
                Log::line(QStringLiteral("⬇️ [FirebaseSyncService] 下载所有历史（覆盖本地）"));
                mergeStep(historyKeepServer(task));
            }
            break;
        }
        if (error)
            return failure<std::monostate>(*error);
        Log::line(QStringLiteral("✅ [FirebaseSyncService] 完整同步完成"));
        return ok(std::monostate{});
    }
};

// ---------------------------------------------------------------------------------------------------------------

bool FirebaseSyncService::Task::isCancelled() const {
    return (cancelled_ && *cancelled_) || (shuttingDown_ && *shuttingDown_) ||
           (generation_ && generation_->load() != startGeneration_);
}

namespace {

// The session's token goes with every request; each write belongs to the user signed in when it was made.
void attachSession(RealtimeDatabase& database, const SyncSession& session) {
    database.setAuthTokenProvider([session] { return session.token().value_or(QString()); });
    database.setUserProvider([session] {
        const auto id = session.userId();
        return id ? QString::number(*id) : QString();
    });
}

} // namespace

FirebaseSyncService& FirebaseSyncService::shared() {
    return SharedSlot<FirebaseSyncService>::get([] {
        auto session = SyncSession::standard();
        return std::make_unique<FirebaseSyncService>(
            SyncDefaults::standard(), session, FavoriteService::shared(), HistoryService::shared(),
            [session] {
                auto database = RealtimeDatabase::database(QUrl(databaseURL()));
                attachSession(*database, session);
                return database;
            },
            [](qint64 showId) {
                // The content server's show detail, as the merges complete a show the device does not know.
                return APIService::shared()
                    .request(APIEndpoint::showDetail, HTTPMethod::GET, QVariantMap{{QStringLiteral("show_id"), showId}})
                    .map([](QVariantMap response) { return QJsonObject::fromVariantMap(response); });
            });
    });
}

Error FirebaseSyncService::cancelledTaskError() {
    return cancelledError();
}

QString FirebaseSyncService::databaseURL() {
    return ConfigService::shared().firebaseDatabaseURL().toString();
}

void FirebaseSyncService::prepareAtLaunch() {
    // The database first, with offline persistence, before anything uses it.
    auto session = SyncSession::standard();
    auto database = RealtimeDatabase::database(QUrl(databaseURL()));
    database->setPersistenceEnabled(true);
    attachSession(*database, session);
    // Sign-in asks the stores whether the device holds data; a sign-out that drops local data empties them.
    UserLocalData::install(UserLocalData{
        [] { return !FavoriteService::shared().loadFavorites().isEmpty(); },
        [] { return !HistoryService::shared().loadHistory().isEmpty(); },
        [] { FavoriteService::shared().saveFavorites({}, false); },
        [] { HistoryService::shared().saveHistory({}, false); },
        [database](qint64 userId) {
            database->dropUserData(QString::number(userId), QStringLiteral("users/%1").arg(userId));
        },
    });
    // Created now, so that it hears the first sign-in.
    (void)shared();
}

FirebaseSyncService::FirebaseSyncService(SyncDefaults& userDefaults, SyncSession session, FavoriteService& favorites,
                                         HistoryService& history, DatabaseFactory makeDatabase,
                                         ShowDetailFetcher fetchShowDetail)
    : d_(std::make_unique<Private>(userDefaults, favorites, history)) {
    d_->q = this;
    d_->session = std::move(session);
    d_->databaseFactory = std::move(makeDatabase);
    d_->showDetailFetcher = std::move(fetchShowDetail);
    d_->worker = std::make_unique<SerialQueue>(QStringLiteral("FirebaseSyncService"));
    // From any sender, for the service's life; the tokens unregister the observers when it goes.
    d_->loginObserver = NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("userDidLogin"), nullptr, [this](const Notification&) { handleUserLogin(); });
    d_->logoutObserver = NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("userDidLogout"), nullptr, [this](const Notification&) { handleUserLogout(); });
    setupUserReference();
}

FirebaseSyncService::~FirebaseSyncService() {
    d_->loginObserver.remove();
    d_->logoutObserver.remove();
    *d_->shuttingDown = true;
    {
        std::lock_guard lock(d_->mutex);
        d_->initialFullSyncTask.reset();
    }
    // Running tasks see the flag at their next step; queued ones end at once.
    d_->worker.reset();
}

void FirebaseSyncService::post(std::function<void(const Task&)> block, std::shared_ptr<std::atomic<bool>> cancelled) {
    Task task;
    task.cancelled_ = std::move(cancelled);
    task.shuttingDown_ = d_->shuttingDown;
    task.generation_ = &d_->generation;
    task.startGeneration_ = d_->generation.load();
    d_->worker->async([task, block = std::move(block)] { block(task); });
}

std::optional<QString> FirebaseSyncService::currentUserId() const {
    const auto id = d_->session.userId();
    return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
}

std::shared_ptr<RealtimeDatabase> FirebaseSyncService::makeDatabase() {
    std::lock_guard lock(d_->mutex);
    if (!d_->database && d_->databaseFactory)
        d_->database = d_->databaseFactory();
    return d_->database;
}

bool FirebaseSyncService::isSyncSwitchOn() const {
    const auto value = d_->defaults.boolean(kSyncSwitchKey);
    if (!value) {
        Log::line(QStringLiteral("📊 [FirebaseSyncService] 同步开关未设置，等待用户选择，暂不启动同步"));
        return false;
    }
    Log::line(QStringLiteral("📊 [FirebaseSyncService] 同步开关状态: ") +
              (*value ? QStringLiteral("开启") : QStringLiteral("关闭")));
    return *value;
}

qint64 FirebaseSyncService::bumpLocalFavoritesVersion() {
    const auto now = QDateTime::currentSecsSinceEpoch();
    d_->defaults.set(kFavoritesVersionKey, now);
    return now;
}

qint64 FirebaseSyncService::bumpLocalHistoryVersion() {
    const auto now = QDateTime::currentSecsSinceEpoch();
    d_->defaults.set(kHistoryVersionKey, now);
    return now;
}

std::optional<DatabaseReference> FirebaseSyncService::userRef() const {
    return d_->currentRef();
}

bool FirebaseSyncService::isInitialFullSyncRunning() const {
    std::lock_guard lock(d_->mutex);
    return d_->initialFullSyncTask.has_value();
}

QString FirebaseSyncService::strategyName(SyncStrategy strategy) {
    switch (strategy) {
    case SyncStrategy::merge:
        return QStringLiteral("merge");
    case SyncStrategy::keepLocal:
        return QStringLiteral("keepLocal");
    case SyncStrategy::keepServer:
        return QStringLiteral("keepServer");
    }
    return {};
}

void FirebaseSyncService::setupUserReference() {
    const auto id = currentUserId();
    if (!id) {
        std::lock_guard lock(d_->mutex);
        d_->userRef.reset();
        return;
    }
    auto database = makeDatabase();
    std::lock_guard lock(d_->mutex);
    if (database)
        d_->userRef = database->reference().child(QStringLiteral("users")).child(*id);
    else
        d_->userRef.reset();
}

void FirebaseSyncService::handleUserLogin() {
    Log::line(QStringLiteral("📱 用户登录，检查同步开关"));
    ++d_->generation;
    setupUserReference();
    if (isSyncSwitchOn()) {
        Log::line(QStringLiteral("✅ 同步开关已开启，开始同步"));
        startSync();
        runInitialFullSync();
    } else {
        Log::line(QStringLiteral("⚠️ 同步开关已关闭，跳过同步"));
    }
}

void FirebaseSyncService::handleUserLogout() {
    Log::line(QStringLiteral("📱 用户登出，停止同步"));
    // Every task of the ending session stops at its next step and writes nothing more to the stores.
    ++d_->generation;
    std::optional<AnyCancellable> initial;
    {
        std::lock_guard lock(d_->mutex);
        initial.swap(d_->initialFullSyncTask);
    }
    initial.reset();
    stopSync();
    Log::line(QStringLiteral("⏹️ 多设备同步已停止"));
    std::lock_guard lock(d_->mutex);
    d_->userRef.reset();
}

void FirebaseSyncService::runInitialFullSync() {
    std::lock_guard lock(d_->mutex);
    if (d_->initialFullSyncTask)
        return;
    const auto id = ++d_->initialFullSyncId;
    auto* data = d_.get();
    // The completion runs on the main queue; the shutting-down flag keeps it from touching a service that is gone.
    auto shuttingDown = d_->shuttingDown;
    auto finish = [data, id, shuttingDown] {
        if (*shuttingDown)
            return;
        std::lock_guard lock(data->mutex);
        if (data->initialFullSyncId == id)
            data->initialFullSyncTask.reset();
    };
    d_->initialFullSyncTask.emplace();
    *d_->initialFullSyncTask =
        fullSync(SyncStrategy::merge)
            .sink(
                [finish](Completion c) {
                    if (c.isFailure()) {
                        const auto* db = c.error->as<RealtimeDatabaseError>();
                        if (db && db->isOffline())
                            Log::line(
                                QStringLiteral("ℹ️ [FirebaseSyncService] 初次同步跳过（客户端离线）"));
                        else if (!c.error->is<SyncCancelledError>())
                            Log::line(QStringLiteral("❌ [FirebaseSyncService] 初次完整同步失败: ") +
                                      c.error->localizedDescription());
                    }
                    MainQueue::async(finish);
                },
                [](std::monostate) {});
}

void FirebaseSyncService::startSync() {
    if (!currentUserId()) {
        Log::line(QStringLiteral("⚠️ 用户未登录，无法开始同步"));
        return;
    }
    if (!isSyncSwitchOn()) {
        Log::line(QStringLiteral("⚠️ 同步开关已关闭，无法开始同步"));
        return;
    }
    if (userRef()) {
        Log::line(QStringLiteral("✅ 多设备同步已启动"));
        return;
    }
    setupUserReference();
    Log::line(userRef() ? QStringLiteral("✅ 多设备同步已启动") : QStringLiteral("⚠️ 无法设置用户引用"));
}

void FirebaseSyncService::stopSync() {
    std::lock_guard lock(d_->mutex);
    if (!d_->userRef)
        return;
    for (const auto handle : d_->listeners)
        d_->userRef->removeObserver(handle);
    d_->listeners.clear();
}

void FirebaseSyncService::syncFavoriteChange(const QString& showId, bool added) {
    if (!isSyncSwitchOn()) {
        Log::line(QStringLiteral("⚠️ 同步开关已关闭，跳过收藏同步"));
        return;
    }
    // The user node is taken once: the data and its version go to the user the change was made for.
    const auto ref = userRef();
    if (!ref)
        return;
    Log::line(QStringLiteral("✅ 同步收藏"));
    const qint64 addedAt = QDateTime::currentSecsSinceEpoch();
    // On the service's queue, behind any whole-list upload already queued or running, so that a list read before
    // this change never overwrites it afterwards: the viewer's last action is the last write.
    auto* data = d_.get();
    post(
        [data, ref = *ref, showId, added, addedAt](const Task& task) {
            const auto node = ref.child(QStringLiteral("favorites")).child(showId);
            std::optional<Error> error;
            if (added) {
                const QJsonObject object{{QStringLiteral("videoId"), showId}, {QStringLiteral("addedAt"), addedAt}};
                error = data->write(task, node, object);
            } else {
                error = data->await<bool>(task,
                                          [node](std::function<void(Result<bool>)> done) {
                                              node.removeValue([done](std::optional<Error> e) {
                                                  done(e ? failure<bool>(*e) : ok(true));
                                              });
                                          })
                            .second;
            }
            if (error) {
                if (!error->is<SyncCancelledError>())
                    Log::line((added ? QStringLiteral("❌ 同步收藏失败: ") : QStringLiteral("❌ 同步取消收藏失败: ")) +
                              error->localizedDescription());
                return;
            }
            Log::line(
                (added ? QStringLiteral("✅ 同步收藏成功: videoId=") : QStringLiteral("✅ 同步取消收藏成功: videoId=")) +
                maskedIdForLog(showId));
            if (data->currentRef() != std::optional<DatabaseReference>(ref))
                return;
            const auto version = data->q->bumpLocalFavoritesVersion();
            // A failed version write is not reported: the next full sync sees the versions differ.
            (void)data->write(task, ref.child(QStringLiteral("meta/favoritesVersion")), version);
        },
        std::make_shared<std::atomic<bool>>(false));
}

std::pair<std::optional<FirebaseSyncService::WriteOutcome>, std::optional<Error>>
FirebaseSyncService::uploadHistoryInTask(const Task& task, const QString& showId, qint64 lastEpisodeId,
                                         qint64 lastEpisodeIndex, double position, double duration) {
    return d_->uploadHistoryEntry(task, showId, lastEpisodeId, lastEpisodeIndex, position, duration);
}

Publisher<FirebaseSyncService::WriteOutcome> FirebaseSyncService::uploadHistory(const QString& showId,
                                                                                qint64 lastEpisodeId,
                                                                                qint64 lastEpisodeIndex,
                                                                                double position, double duration) {
    return enqueue<WriteOutcome>([this, showId, lastEpisodeId, lastEpisodeIndex, position, duration](const Task& t) {
        return d_->uploadHistoryEntry(t, showId, lastEpisodeId, lastEpisodeIndex, position, duration);
    });
}

Publisher<FirebaseSyncService::WriteOutcome> FirebaseSyncService::uploadAllFavorites() {
    return enqueue<WriteOutcome>([this](const Task& t) { return d_->uploadFavorites(t, true); });
}

Publisher<FirebaseSyncService::WriteOutcome> FirebaseSyncService::uploadAllHistory() {
    return enqueue<WriteOutcome>([this](const Task& t) { return d_->uploadHistoryList(t, true); });
}

Publisher<FirebaseSyncService::WriteOutcome> FirebaseSyncService::deleteHistory(const QString& showId) {
    return enqueue<WriteOutcome>([this, showId](const Task& t) { return d_->removeHistoryNode(t, showId); });
}

Publisher<FirebaseSyncService::WriteOutcome> FirebaseSyncService::clearHistory() {
    return enqueue<WriteOutcome>([this](const Task& t) { return d_->removeHistoryNode(t, std::nullopt); });
}

Publisher<DataSnapshot> FirebaseSyncService::readSnapshot(const DatabaseReference& reference) {
    return enqueue<DataSnapshot>([this, reference](const Task& t) { return d_->read(t, reference); });
}

Publisher<std::monostate> FirebaseSyncService::fullSync(SyncStrategy strategy) {
    return enqueue<std::monostate>([this, strategy](const Task& t) { return d_->fullSync(t, strategy); });
}

Publisher<std::monostate> FirebaseSyncService::syncHistory() {
    return enqueue<std::monostate>([this](const Task& t) { return d_->mergeHistory(t, true, nullptr); });
}

Publisher<std::monostate> FirebaseSyncService::syncFavorites() {
    return enqueue<std::monostate>([this](const Task& t) { return d_->mergeFavorites(t, true, nullptr); });
}

Publisher<std::monostate> FirebaseSyncService::syncFavoritesKeepServer() {
    return enqueue<std::monostate>([this](const Task& t) { return d_->favoritesKeepServer(t); });
}

Publisher<std::monostate> FirebaseSyncService::syncHistoryKeepServer() {
    return enqueue<std::monostate>([this](const Task& t) { return d_->historyKeepServer(t); });
}

Publisher<QJsonObject> FirebaseSyncService::fetchShowDetailForSync(qint64 showId) {
    return d_->showDetailFetcher ? d_->showDetailFetcher(showId)
                                 : Publisher<QJsonObject>::fail(Error::make(QStringLiteral("FirebaseSyncService"), -4,
                                                                            QStringLiteral("show detail unavailable")));
}

} // namespace corvale
