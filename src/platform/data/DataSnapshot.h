#pragma once

#include <QJsonValue>
#include <QString>

namespace corvale {

// The value of one node as read once. Objects whose keys are exactly "0" … "n-1" read back as arrays.
class DataSnapshot final {
public:
    DataSnapshot() = default;
    DataSnapshot(QString key, const QJsonValue& storedValue);

    [[nodiscard]] const QString& key() const { return key_; }
    [[nodiscard]] bool exists() const { return !value_.isNull() && !value_.isUndefined(); }
    // The node's value; null when it does not exist.
    [[nodiscard]] const QJsonValue& value() const { return value_; }

private:
    QString key_;
    QJsonValue value_ = QJsonValue(QJsonValue::Null);
};

} // namespace corvale
