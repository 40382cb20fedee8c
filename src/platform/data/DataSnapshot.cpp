#include "platform/data/DataSnapshot.h"

#include "platform/data/RealtimeTree.h"

namespace corvale {

DataSnapshot::DataSnapshot(QString key, const QJsonValue& storedValue)
    : key_(std::move(key))
    , value_(RealtimeTree::readForm(RealtimeTree::storedForm(storedValue))) {}

} // namespace corvale
