#pragma once

#include "Models/LocalHistoryVideo.h"
#include "Models/Video.h"
#include "Services/HistoryUploadServiceProtocol.h"
#include "Services/SyncSession.h"
#include "platform/core/Publisher.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

namespace corvale {

class FirebaseSyncService;
class SyncDefaults;

// The viewer's watch history: one entry per show with the last episode, the position and an upload flag, kept in
// the defaults as one JSON array ("localHistoryVideos"), newest first, at most `maxHistoryCount` entries, with a
// local version stamp ("firebase_history_version"). Any thread; each operation is one read-modify-write of the
// defaults, serialised by a lock. `historyDidChange` is always delivered on the main thread.
class HistoryService : public HistoryUploadServiceProtocol {
public:
    using CloudMirror = std::function<FirebaseSyncService*()>;

    static HistoryService& shared();

    HistoryService(SyncDefaults& userDefaults, SyncSession session, CloudMirror cloud);
    ~HistoryService() override;
    HistoryService(const HistoryService&) = delete;
    HistoryService& operator=(const HistoryService&) = delete;

    const QString historyKey = QStringLiteral("localHistoryVideos");
    const QString historyVersionKey = QStringLiteral("firebase_history_version");
    static constexpr int maxHistoryCount = 100;

    [[nodiscard]] Publisher<std::monostate> historyDidChange() const { return historyDidChange_.publisher(); }

    // The stored list, latest `watchedAt` first (equal dates keep their stored order).
    [[nodiscard]] virtual QList<LocalHistoryVideo> loadHistory();
    // Removes every entry of `id`; saves (stamped with `sync`) even when none matched, and with `sync`, signed in
    // and sync on, deletes the cloud copy.
    virtual bool removeHistory(const QString& id, bool sync);
    [[nodiscard]] virtual std::optional<double> watchProgress(const QString& id);
    [[nodiscard]] virtual std::optional<std::pair<std::optional<qint64>, std::optional<qint64>>>
    lastEpisode(const QString& id);
    // Stores the position of a show that has an entry and moves it to the front, stamped and not uploaded.
    virtual bool updateProgress(const QString& id, std::optional<double> position, std::optional<double> duration,
                                double progress);
    virtual bool clearHistory(bool sync);
    // Replaces the stored list as given; `stamp` writes now as the local version.
    virtual bool saveHistory(const QList<LocalHistoryVideo>& history, bool stamp);
    [[nodiscard]] virtual QList<LocalHistoryVideo> pendingUploadHistory();
    virtual void markNotUploaded(const QString& id);
    virtual void markUploaded(const QString& id);
    Publisher<std::monostate> uploadPendingHistory() override;

    // An episode of show `showId` started playing (nothing happens without its `Video`). The same episode again
    // keeps the position; another one starts at 0 and, signed in, is uploaded at once. Completes after that
    // upload (or at once).
    Publisher<std::monostate> recordEpisodeStart(const std::optional<Video>& video, qint64 showId, qint64 episodeId,
                                                 qint64 episodeIndex);

    // Marks the entry uploaded only when it still holds the state that was uploaded; true when it did.
    bool markUploadedIfUnchanged(const LocalHistoryVideo& uploaded);
    // The server's position for an entry: like updateProgress, but the server's episode comes with it.
    bool applyServerProgress(const QString& id, double position, std::optional<double> duration, double progress,
                             std::optional<qint64> episodeId, std::optional<qint64> episodeIndex);

    // Where the viewer's removals stand now; removedSince() tells whether `id` was removed (or the whole list
    // cleared) after that mark. A merge that started before a removal must not bring the removed show back.
    [[nodiscard]] quint64 removalMark();
    [[nodiscard]] bool removedSince(const QString& id, quint64 mark);

    [[nodiscard]] std::recursive_mutex& lock() { return mutex_; }

private:
    bool setUploaded(const QString& id, bool uploaded, const LocalHistoryVideo* onlyIfSameAs);
    [[nodiscard]] bool isSyncSwitchOn() const;
    [[nodiscard]] bool mayMirror() const;

    SyncDefaults& userDefaults_;
    SyncSession session_;
    CloudMirror cloud_;
    PassthroughSubject<std::monostate> historyDidChange_;
    std::recursive_mutex mutex_;
    quint64 removals_ = 0;              // under mutex_, as the two below
    quint64 clearedAt_ = 0;             // the removal that cleared the list
    QHash<QString, quint64> removedAt_; // the last removal of each show since then
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace corvale
