#pragma once

#include <QStringList>

namespace corvale::test {

// Records, while it lives, every file and folder this process syncs to disk (fsync and fdatasync, by path, in
// order), so that a test can tell what was on disk at a given moment. One at a time.
class SyncSpy final {
public:
    SyncSpy();
    ~SyncSpy();
    SyncSpy(const SyncSpy&) = delete;
    SyncSpy& operator=(const SyncSpy&) = delete;

    [[nodiscard]] QStringList synced() const;
};

} // namespace corvale::test
