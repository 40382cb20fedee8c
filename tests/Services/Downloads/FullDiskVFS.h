#pragma once

#include <QString>

namespace corvale::test {

// A disk that can fill up under SQLite: while it is full, a write that would make a file below `folder` longer
// fails with SQLITE_FULL, as on a real full disk (rewriting space a file already holds still succeeds). Installed as
// SQLite's default file system while it lives, so a store opened after it reaches its files through it; files
// elsewhere pass straight through. One at a time.
class FullDiskVFS final {
public:
    explicit FullDiskVFS(const QString& folder);
    ~FullDiskVFS();
    FullDiskVFS(const FullDiskVFS&) = delete;
    FullDiskVFS& operator=(const FullDiskVFS&) = delete;

    void setFull(bool full);
    // How many writes the full disk refused so far.
    [[nodiscard]] int refusedWrites() const;
};

} // namespace corvale::test
