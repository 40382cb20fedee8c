#include "platform/data/DatabaseReference.h"

#include "platform/core/MainQueue.h"
#include "platform/data/RealtimeDatabase.h"
#include "platform/data/RealtimeDatabaseError.h"
#include "platform/data/RealtimeTree.h"

namespace corvale {

DatabaseReference::DatabaseReference(std::shared_ptr<RealtimeDatabase> database, QStringList segments)
    : database_(std::move(database))
    , segments_(std::move(segments)) {}

DatabaseReference DatabaseReference::child(const QString& path) const {
    DatabaseReference ref = *this;
    if (!isValid())
        return ref;
    const auto parsed = RealtimeTree::parsePath(path);
    if (!parsed || parsed->isEmpty()) {
        ref.invalidPath_ = path.isEmpty() ? QStringLiteral("(empty)") : path;
        return ref;
    }
    ref.segments_ += *parsed;
    return ref;
}

DatabaseReference DatabaseReference::root() const {
    DatabaseReference ref(database_, {});
    ref.writer_ = writer_;
    return ref;
}

DatabaseReference DatabaseReference::writingFor(const QString& user) const {
    DatabaseReference ref = *this;
    ref.writer_ = user;
    return ref;
}

QString DatabaseReference::key() const {
    return segments_.isEmpty() ? QString() : segments_.last();
}

namespace {
Error invalidPathError(const QString& path) {
    return Error::from(RealtimeDatabaseError{RealtimeDatabaseError::Code::invalidPath, path});
}
} // namespace

void DatabaseReference::setValue(const QJsonValue& value, Completion completion) const {
    if (!isValid()) {
        const auto error = invalidPathError(invalidPath_);
        if (completion)
            MainQueue::async([completion, error] { completion(error); });
        return;
    }
    if (RealtimeTree::hasInvalidKeys(value)) {
        const auto error = invalidPathError(path());
        if (completion)
            MainQueue::async([completion, error] { completion(error); });
        return;
    }
    database_->enqueueWrite(segments_, value, writer_, std::move(completion));
}

void DatabaseReference::removeValue(Completion completion) const {
    setValue(QJsonValue(QJsonValue::Null), std::move(completion));
}

quint64 DatabaseReference::observeSingleEvent(ValueBlock onValue, CancelBlock onCancel) const {
    if (!isValid()) {
        const auto error = invalidPathError(invalidPath_);
        if (onCancel)
            MainQueue::async([onCancel, error] { onCancel(error); });
        return 0;
    }
    return database_->enqueueRead(segments_, std::move(onValue), std::move(onCancel));
}

void DatabaseReference::removeObserver(quint64 handle) const {
    if (database_ && handle != 0)
        database_->dropRead(handle);
}

} // namespace corvale
