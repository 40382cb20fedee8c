#pragma once

#include <QtGlobal>

// What other routes may change in the realtime-database tree. Thread-safe.
namespace devserver::RealtimeStore {

// Removes users/<id> and everything below it.
void removeUserNode(qint64 userId);

} // namespace devserver::RealtimeStore
