#include "platform/data/RealtimeDatabase.h"

#include "platform/core/AppPaths.h"
#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/SharedInstances.h"
#include "platform/data/RealtimeDatabaseError.h"
#include "platform/data/RealtimeRestTransport.h"
#include "platform/data/RealtimeTree.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace corvale {

namespace {

struct Op {
    quint64 id = 0;
    bool isWrite = false;
    QStringList path;
    QJsonValue value; // stored form of a write; null removes
    QString owner;    // a write's user (empty: nobody signed in); replayed only while that user is signed in
    DatabaseReference::Completion completion;
    DatabaseReference::ValueBlock onValue;
    DatabaseReference::CancelBlock onCancel;
    bool dropped = false; // on its way when its user's data was cleared: its answer changes nothing
};

// Whether one path lies within the other: a read of either holds (some of) the other's data.
bool realtimePathsOverlap(const QStringList& a, const QStringList& b) {
    const auto common = std::min(a.size(), b.size());
    return a.mid(0, common) == b.mid(0, common);
}

Error makeError(RealtimeDatabaseError::Code code, QString detail = {}) {
    return Error::from(RealtimeDatabaseError{code, std::move(detail)});
}

// The REST answer's JSON, which may be any JSON value ("null" for a missing node).
std::optional<QJsonValue> parseBody(const QByteArray& body) {
    QJsonParseError error{};
    const auto doc = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

Error errorForStatus(int status, const QByteArray& body) {
    if (status == 401 || status == 403)
        return makeError(RealtimeDatabaseError::Code::permissionDenied);
    QString detail = QStringLiteral("HTTP %1").arg(status);
    if (const auto json = parseBody(body); json && json->isObject()) {
        const auto message = json->toObject().value(QStringLiteral("error")).toString();
        if (!message.isEmpty())
            detail += QStringLiteral(" (%1)").arg(message);
    }
    return makeError(RealtimeDatabaseError::Code::serverError, detail);
}

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::map<QString, std::shared_ptr<RealtimeDatabase>>& registry() {
    static std::map<QString, std::shared_ptr<RealtimeDatabase>> all;
    return all;
}
bool& registryResetRegistered() {
    static bool registered = false;
    return registered;
}
void ensureRegistryReset() {
    if (registryResetRegistered())
        return;
    registryResetRegistered() = true;
    SharedInstances::registerReset([] {
        std::map<QString, std::shared_ptr<RealtimeDatabase>> gone;
        {
            std::lock_guard lock(registryMutex());
            gone.swap(registry());
        }
    });
}

} // namespace

struct RealtimeDatabase::Private {
    RealtimeDatabase* q = nullptr;
    QUrl url;
    std::unique_ptr<RealtimeTransport> transport;
    QPointer<QObject> context; // lives on the main thread; owns timers and queued blocks
    std::function<QString()> tokenProvider;
    std::function<QString()> userProvider;
    std::function<void()> writeRefusedAsUnauthorised;

    std::deque<Op> queue; // writes (the journal) and reads, in the order asked
    quint64 nextId = 1;
    bool inFlight = false;
    quint64 inFlightId = 0;
    bool offline = false;
    bool loaded = true;
    bool retryScheduled = false;
    bool saveScheduled = false;
    int retryMs = 5000;

    QJsonValue mirror = QJsonValue(QJsonValue::Null);
    QSet<QString> known; // paths whose whole subtree the mirror holds

    QString stateFile;
    std::unique_ptr<SerialQueue> persistQueue;

    [[nodiscard]] std::weak_ptr<RealtimeDatabase> weak() const { return q->weak_from_this(); }

    template <typename F>
    void onMain(F&& block) {
        if (MainQueue::isMainThread()) {
            block();
            return;
        }
        auto w = weak();
        MainQueue::async(context.data(), [w, block = std::forward<F>(block)]() mutable {
            if (auto self = w.lock())
                block();
        });
    }

    [[nodiscard]] bool isKnown(const QStringList& path) const {
        for (qsizetype i = 0; i <= path.size(); ++i) {
            if (known.contains(path.mid(0, i).join(QLatin1Char('/'))))
                return true;
        }
        return false;
    }

    void forget(const QStringList& path) {
        const auto joined = path.join(QLatin1Char('/'));
        QSet<QString> kept;
        for (const auto& k : std::as_const(known)) {
            const bool ancestor = k.isEmpty() || joined == k || joined.startsWith(k + QLatin1Char('/'));
            const bool descendant = k.startsWith(joined + QLatin1Char('/'));
            if (!ancestor && !descendant)
                kept.insert(k);
        }
        known = kept;
    }

    void applyPendingWrites() {
        for (const auto& op : queue) {
            if (op.isWrite && !op.dropped)
                mirror = RealtimeTree::withValueAt(mirror, op.path, op.value);
        }
    }

    static void deliverCompletion(const DatabaseReference::Completion& completion, std::optional<Error> error) {
        if (completion)
            MainQueue::async([completion, error] { completion(error); });
    }
    static void deliverCancel(const DatabaseReference::CancelBlock& onCancel, Error error) {
        if (onCancel)
            MainQueue::async([onCancel, error] { onCancel(error); });
    }
    void deliverMirror(const Op& op) {
        if (op.onValue) {
            DataSnapshot snapshot(op.path.isEmpty() ? QString() : op.path.last(),
                                  RealtimeTree::valueAt(mirror, op.path));
            MainQueue::async([onValue = op.onValue, snapshot] { onValue(snapshot); });
        }
    }
    void answerOffline(const Op& op) {
        if (isKnown(op.path))
            deliverMirror(op);
        else
            deliverCancel(op.onCancel, makeError(RealtimeDatabaseError::Code::offline));
    }

    [[nodiscard]] QString currentUser() const { return userProvider ? userProvider() : QString(); }

    void write(const QStringList& path, const QJsonValue& value, const std::optional<QString>& writer,
               DatabaseReference::Completion completion) {
        const auto signedIn = currentUser();
        // Made for a user whose session has ended since: it would leave with another session's token, or stay
        // in the mirror and the journal after that user cleared the device.
        if (writer && userProvider && *writer != signedIn) {
            deliverCompletion(completion, makeError(RealtimeDatabaseError::Code::cancelled));
            return;
        }
        Op op;
        op.id = nextId++;
        op.isWrite = true;
        // The writer, when one was named: a write made for a user is only ever accepted while that user is in.
        op.owner = signedIn;
        op.path = path;
        op.value = RealtimeTree::storedForm(value);
        mirror = RealtimeTree::withValueAt(mirror, path, op.value);
        known.insert(path.join(QLatin1Char('/')));
        if (offline)
            deliverCompletion(completion, makeError(RealtimeDatabaseError::Code::offline));
        else
            op.completion = std::move(completion);
        queue.push_back(std::move(op));
        scheduleSave();
        pump();
    }

    void read(quint64 id, const QStringList& path, DatabaseReference::ValueBlock onValue,
              DatabaseReference::CancelBlock onCancel) {
        Op op;
        op.id = id;
        op.path = path;
        op.onValue = std::move(onValue);
        op.onCancel = std::move(onCancel);
        if (offline) {
            answerOffline(op);
            return;
        }
        queue.push_back(std::move(op));
        pump();
    }

    void drop(quint64 handle) {
        for (auto& op : queue) {
            if (op.id == handle && !op.isWrite) {
                op.onValue = nullptr;
                op.onCancel = nullptr;
            }
        }
    }

    void pump() {
        if (!loaded || inFlight || offline || queue.empty())
            return;
        // Another user's queued writes wait for that user: they never go out with the current session's token.
        const auto user = currentUser();
        const auto next =
            std::find_if(queue.begin(), queue.end(), [&](const Op& op) { return !op.isWrite || op.owner == user; });
        if (next == queue.end())
            return;
        const Op& op = *next;
        RealtimeRequest request;
        request.path = op.path;
        if (op.isWrite) {
            request.method = op.value.isNull() ? RealtimeRequest::Method::remove : RealtimeRequest::Method::put;
            if (!op.value.isNull())
                request.body = QJsonDocument(QJsonArray{op.value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        }
        request.authToken = tokenProvider ? tokenProvider() : QString();
        inFlight = true;
        inFlightId = op.id;
        auto w = weak();
        const auto id = op.id;
        transport->send(request, [w, id](RealtimeResponse response) {
            if (auto self = w.lock())
                self->d_->finished(id, response);
        });
    }

    void finished(quint64 id, const RealtimeResponse& response) {
        inFlight = false;
        inFlightId = 0;
        const auto found = std::find_if(queue.begin(), queue.end(), [id](const Op& op) { return op.id == id; });
        if (found == queue.end())
            return;
        const auto position = found - queue.begin();
        Op op = std::move(*found);
        queue.erase(found);
        if (op.dropped) {
            // Neither retried nor mirrored: the user it belonged to has cleared the device. A write says what became
            // of it on the server; a read's answer is the cleared data and is not delivered.
            const bool written = response.reachedServer && response.status >= 200 && response.status < 300;
            deliverCompletion(op.completion, written
                                                 ? std::nullopt
                                                 : std::optional(makeError(RealtimeDatabaseError::Code::cancelled)));
            deliverCancel(op.onCancel, makeError(RealtimeDatabaseError::Code::cancelled));
            scheduleSave();
            pump();
            return;
        }
        if (!response.reachedServer) {
            if (op.isWrite) {
                auto completion = std::exchange(op.completion, nullptr);
                queue.insert(queue.begin() + position, std::move(op));
                deliverCompletion(completion, makeError(RealtimeDatabaseError::Code::offline));
            } else {
                answerOffline(op);
            }
            goOffline();
            return;
        }
        const bool ok = response.status >= 200 && response.status < 300;
        if (op.isWrite) {
            if (ok) {
                deliverCompletion(op.completion, std::nullopt);
            } else {
                if (!op.completion)
                    Log::line(
                        QStringLiteral("⚠️ [RealtimeDatabase] a queued write was refused (HTTP %1) and dropped")
                            .arg(response.status));
                forget(op.path);
                deliverCompletion(op.completion, errorForStatus(response.status, response.body));
                if ((response.status == 401 || response.status == 403) && writeRefusedAsUnauthorised)
                    writeRefusedAsUnauthorised();
            }
            scheduleSave();
        } else if (ok) {
            const auto value = parseBody(response.body);
            if (!value) {
                deliverCancel(op.onCancel, makeError(RealtimeDatabaseError::Code::malformedResponse));
            } else {
                mirror = RealtimeTree::withValueAt(mirror, op.path, *value);
                applyPendingWrites();
                known.insert(op.path.join(QLatin1Char('/')));
                deliverMirror(op);
                scheduleSave();
            }
        } else {
            deliverCancel(op.onCancel, errorForStatus(response.status, response.body));
        }
        pump();
    }

    void goOffline() {
        offline = true;
        std::deque<Op> kept;
        for (auto& op : queue) {
            if (op.isWrite) {
                deliverCompletion(op.completion, makeError(RealtimeDatabaseError::Code::offline));
                op.completion = nullptr;
                kept.push_back(std::move(op));
            } else {
                answerOffline(op);
            }
        }
        queue = std::move(kept);
        scheduleRetry();
    }

    void scheduleRetry() {
        if (retryScheduled)
            return;
        retryScheduled = true;
        auto w = weak();
        MainQueue::after(retryMs, context.data(), [w] {
            auto self = w.lock();
            if (!self)
                return;
            auto* d = self->d_.get();
            d->retryScheduled = false;
            d->offline = false;
            d->pump();
        });
    }

    void scheduleSave() {
        if (stateFile.isEmpty() || saveScheduled || !loaded)
            return;
        saveScheduled = true;
        auto w = weak();
        MainQueue::async(context.data(), [w] {
            if (auto self = w.lock())
                self->d_->save();
        });
    }

    void save() {
        saveScheduled = false;
        QJsonArray journal;
        for (const auto& op : queue) {
            if (op.isWrite && !op.dropped)
                journal.append(QJsonObject{{QStringLiteral("path"), op.path.join(QLatin1Char('/'))},
                                           {QStringLiteral("value"), op.value},
                                           {QStringLiteral("owner"), op.owner}});
        }
        QJsonArray knownPaths;
        for (const auto& k : std::as_const(known))
            knownPaths.append(k);
        QJsonObject state{{QStringLiteral("journal"), journal},
                          {QStringLiteral("mirror"), mirror},
                          {QStringLiteral("known"), knownPaths}};
        const auto bytes = QJsonDocument(state).toJson(QJsonDocument::Compact);
        persistQueue->async([file = stateFile, bytes] {
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (DurableFile::write(file, bytes))
                Log::line(QStringLiteral("❌ [RealtimeDatabase] could not save the offline journal"));
        });
    }

    void dropUserData(const QString& user, const QStringList& path) {
        std::deque<Op> kept;
        for (auto& op : queue) {
            // Everything the user left behind goes: their writes, and reads of the cleared data (an answer would
            // put it back into the mirror). The one on its way stays until it is answered, marked to change nothing:
            // neither the mirror, nor the journal, nor a retry.
            const bool theirs = op.isWrite ? op.owner == user : realtimePathsOverlap(op.path, path);
            if (theirs && inFlight && op.id == inFlightId) {
                op.dropped = true;
            } else if (theirs) {
                deliverCompletion(op.completion, makeError(RealtimeDatabaseError::Code::cancelled));
                deliverCancel(op.onCancel, makeError(RealtimeDatabaseError::Code::cancelled));
                continue;
            }
            kept.push_back(std::move(op));
        }
        queue = std::move(kept);
        mirror = RealtimeTree::withValueAt(mirror, path, QJsonValue(QJsonValue::Null));
        forget(path);
        applyPendingWrites();
        scheduleSave();
        pump();
    }

    void restore(const QByteArray& bytes) {
        const auto doc = QJsonDocument::fromJson(bytes);
        if (doc.isObject()) {
            const auto state = doc.object();
            std::deque<Op> restored;
            for (const auto& entry : state.value(QStringLiteral("journal")).toArray()) {
                const auto object = entry.toObject();
                const auto path = RealtimeTree::parsePath(object.value(QStringLiteral("path")).toString());
                if (!path)
                    continue;
                Op op;
                op.id = nextId++;
                op.isWrite = true;
                op.path = *path;
                op.value = RealtimeTree::storedForm(object.value(QStringLiteral("value")));
                op.owner = object.value(QStringLiteral("owner")).toString();
                restored.push_back(std::move(op));
            }
            mirror = state.value(QStringLiteral("mirror"));
            for (const auto& k : state.value(QStringLiteral("known")).toArray())
                known.insert(k.toString());
            // Writes from the last run go first; what was asked for while the file was read follows them.
            for (auto it = restored.rbegin(); it != restored.rend(); ++it)
                queue.push_front(std::move(*it));
            applyPendingWrites();
        }
        loaded = true;
        scheduleSave();
        pump();
    }
};

RealtimeDatabase::RealtimeDatabase(QUrl url, std::unique_ptr<RealtimeTransport> transport)
    : d_(std::make_unique<Private>()) {
    d_->q = this;
    d_->url = std::move(url);
    d_->transport = std::move(transport);
    auto* context = new QObject;
    if (auto* app = QCoreApplication::instance(); app && context->thread() != app->thread())
        context->moveToThread(app->thread());
    d_->context = context;
}

RealtimeDatabase::~RealtimeDatabase() {
    // A save still waiting for its turn of the event loop is written now, so the journal is never lost.
    if (d_->saveScheduled && d_->persistQueue && MainQueue::isMainThread())
        d_->save();
    if (d_->context) {
        if (MainQueue::isMainThread())
            delete d_->context.data();
        else
            d_->context->deleteLater();
    }
    // Finishes the saves already queued before the queue's thread goes.
    d_->persistQueue.reset();
}

std::shared_ptr<RealtimeDatabase> RealtimeDatabase::database(const QUrl& url) {
    std::lock_guard lock(registryMutex());
    ensureRegistryReset();
    auto& slot = registry()[url.toString(QUrl::StripTrailingSlash)];
    if (!slot)
        slot = std::make_shared<RealtimeDatabase>(url, std::make_unique<RealtimeRestTransport>(url));
    return slot;
}

void RealtimeDatabase::registerDatabase(const QUrl& url, std::shared_ptr<RealtimeDatabase> database) {
    std::lock_guard lock(registryMutex());
    ensureRegistryReset();
    registry()[url.toString(QUrl::StripTrailingSlash)] = std::move(database);
}

DatabaseReference RealtimeDatabase::reference() {
    return DatabaseReference(shared_from_this(), {});
}

const QUrl& RealtimeDatabase::url() const {
    return d_->url;
}

void RealtimeDatabase::setPersistenceEnabled(bool enabled) {
    d_->onMain([this, enabled] {
        if (!enabled || !d_->stateFile.isEmpty())
            return;
        const auto hash =
            QCryptographicHash::hash(d_->url.toString(QUrl::StripTrailingSlash).toUtf8(), QCryptographicHash::Sha1)
                .toHex();
        d_->stateFile = AppPaths::documentsDirectory() + QStringLiteral("/RealtimeDatabase/") +
                        QString::fromLatin1(hash) + QStringLiteral(".json");
        d_->persistQueue = std::make_unique<SerialQueue>(QStringLiteral("RealtimeDatabase.persistence"));
        d_->loaded = false;
        auto w = d_->weak();
        // The read may finish while the database is being destroyed, its context already gone: the block holds
        // nothing of it but the weak reference, which the GUI thread checks.
        d_->persistQueue->async([w, file = d_->stateFile] {
            QFile in(file);
            QByteArray bytes;
            if (in.open(QIODevice::ReadOnly))
                bytes = in.readAll();
            MainQueue::async([w, bytes] {
                if (auto self = w.lock())
                    self->d_->restore(bytes);
            });
        });
    });
}

void RealtimeDatabase::setAuthTokenProvider(std::function<QString()> provider) {
    d_->onMain([this, provider = std::move(provider)]() mutable { d_->tokenProvider = std::move(provider); });
}

void RealtimeDatabase::setUserProvider(std::function<QString()> provider) {
    d_->onMain([this, provider = std::move(provider)]() mutable { d_->userProvider = std::move(provider); });
}

void RealtimeDatabase::setWriteRefusedHandler(std::function<void()> handler) {
    d_->onMain([this, handler = std::move(handler)]() mutable { d_->writeRefusedAsUnauthorised = std::move(handler); });
}

void RealtimeDatabase::dropUserData(const QString& user, const QString& path) {
    const auto parsed = RealtimeTree::parsePath(path);
    if (!parsed)
        return;
    d_->onMain([this, user, path = *parsed] { d_->dropUserData(user, path); });
}

void RealtimeDatabase::setRetryInterval(int ms) {
    d_->onMain([this, ms] { d_->retryMs = ms; });
}

bool RealtimeDatabase::isOffline() const {
    return d_->offline;
}

int RealtimeDatabase::pendingWriteCount() const {
    int count = 0;
    for (const auto& op : d_->queue)
        count += op.isWrite && !op.dropped ? 1 : 0;
    return count;
}

QJsonValue RealtimeDatabase::mirroredValue(const QString& path) const {
    const auto parsed = RealtimeTree::parsePath(path);
    if (!parsed || !d_->isKnown(*parsed))
        return QJsonValue(QJsonValue::Null);
    return RealtimeTree::readForm(RealtimeTree::valueAt(d_->mirror, *parsed));
}

void RealtimeDatabase::enqueueWrite(const QStringList& path, const QJsonValue& value,
                                    const std::optional<QString>& writer, DatabaseReference::Completion completion) {
    d_->onMain([this, path, value, writer, completion = std::move(completion)]() mutable {
        d_->write(path, value, writer, std::move(completion));
    });
}

quint64 RealtimeDatabase::enqueueRead(const QStringList& path, DatabaseReference::ValueBlock onValue,
                                      DatabaseReference::CancelBlock onCancel) {
    static std::atomic<quint64> readIds{1ULL << 32};
    const auto id = readIds++;
    d_->onMain([this, id, path, onValue = std::move(onValue), onCancel = std::move(onCancel)]() mutable {
        d_->read(id, path, std::move(onValue), std::move(onCancel));
    });
    return id;
}

void RealtimeDatabase::dropRead(quint64 handle) {
    d_->onMain([this, handle] { d_->drop(handle); });
}

} // namespace corvale
