#pragma once

#include "platform/core/Error.h"
#include "platform/data/DataSnapshot.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace corvale {

class RealtimeDatabase;

// A node of a realtime database, named by its path. A copyable value; any thread may use it. Completions and
// snapshots arrive on the main queue.
class DatabaseReference final {
public:
    using Completion = std::function<void(std::optional<Error>)>;
    using ValueBlock = std::function<void(DataSnapshot)>;
    using CancelBlock = std::function<void(Error)>;

    DatabaseReference() = default;
    DatabaseReference(std::shared_ptr<RealtimeDatabase> database, QStringList segments);

    // The node at `path` ("a/b/c") below this one. A path with an empty or forbidden segment gives a reference
    // whose every operation fails with `invalidPath`.
    [[nodiscard]] DatabaseReference child(const QString& path) const;
    [[nodiscard]] DatabaseReference root() const;
    // The last segment; empty for the root.
    [[nodiscard]] QString key() const;
    [[nodiscard]] QString path() const { return segments_.join(QLatin1Char('/')); }
    [[nodiscard]] const QStringList& segments() const { return segments_; }
    [[nodiscard]] bool isValid() const { return database_ != nullptr && invalidPath_.isEmpty(); }
    [[nodiscard]] const std::shared_ptr<RealtimeDatabase>& database() const { return database_; }
    // This node (and every child of it) with its writes belonging to `user`, who made them now: a write that
    // reaches the client once another user (or nobody) is signed in is refused, not sent with that session's token.
    // Without it a write belongs to whoever is signed in when it reaches the client.
    [[nodiscard]] DatabaseReference writingFor(const QString& user) const;
    [[nodiscard]] const std::optional<QString>& writer() const { return writer_; }

    // Replaces the node's value; null or an empty object removes it. The completion reports the server's answer,
    // or the offline error at once when the server cannot be reached (the write stays queued for it).
    void setValue(const QJsonValue& value, Completion completion = {}) const;
    void removeValue(Completion completion = {}) const;
    // Reads the node once: `onValue` with its snapshot, or `onCancel` with the error that ended the read.
    // Returns a handle that removeObserver() takes to drop the pending callbacks.
    quint64 observeSingleEvent(ValueBlock onValue, CancelBlock onCancel) const;
    void removeObserver(quint64 handle) const;

    friend bool operator==(const DatabaseReference& a, const DatabaseReference& b) {
        return a.database_ == b.database_ && a.segments_ == b.segments_ && a.invalidPath_ == b.invalidPath_ &&
               a.writer_ == b.writer_;
    }

private:
    std::shared_ptr<RealtimeDatabase> database_;
    QStringList segments_;
    QString invalidPath_;
    std::optional<QString> writer_;
};

} // namespace corvale
