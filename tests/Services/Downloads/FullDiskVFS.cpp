#include "FullDiskVFS.h"

#include <QDir>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace corvale::test {

namespace {

struct WrappedFile {
    sqlite3_file base;
    sqlite3_file* real; // the underlying file system's file, allocated right after this struct
    bool watched;
};

std::atomic<bool> diskFull{false};
std::atomic<int> refused{0};
QByteArray watchedFolder; // written only while no file is being opened (install and remove)

sqlite3_vfs* underlying() {
    static sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<WrappedFile*>(file)->real;
}

int wrappedClose(sqlite3_file* file) {
    auto* real = realOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int wrappedRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    auto* real = realOf(file);
    return real->pMethods->xRead(real, buffer, amount, offset);
}
int wrappedWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    auto* real = wrapped->real;
    if (wrapped->watched && diskFull.load()) {
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK || offset + amount > size) {
            ++refused;
            return SQLITE_FULL;
        }
    }
    return real->pMethods->xWrite(real, buffer, amount, offset);
}
int wrappedTruncate(sqlite3_file* file, sqlite3_int64 size) {
    auto* real = realOf(file);
    return real->pMethods->xTruncate(real, size);
}
int wrappedSync(sqlite3_file* file, int flags) {
    auto* real = realOf(file);
    return real->pMethods->xSync(real, flags);
}
int wrappedFileSize(sqlite3_file* file, sqlite3_int64* size) {
    auto* real = realOf(file);
    return real->pMethods->xFileSize(real, size);
}
int wrappedLock(sqlite3_file* file, int level) {
    auto* real = realOf(file);
    return real->pMethods->xLock(real, level);
}
int wrappedUnlock(sqlite3_file* file, int level) {
    auto* real = realOf(file);
    return real->pMethods->xUnlock(real, level);
}
int wrappedCheckReservedLock(sqlite3_file* file, int* out) {
    auto* real = realOf(file);
    return real->pMethods->xCheckReservedLock(real, out);
}
int wrappedFileControl(sqlite3_file* file, int op, void* argument) {
    auto* real = realOf(file);
    return real->pMethods->xFileControl(real, op, argument);
}
int wrappedSectorSize(sqlite3_file* file) {
    auto* real = realOf(file);
    return real->pMethods->xSectorSize(real);
}
int wrappedDeviceCharacteristics(sqlite3_file* file) {
    auto* real = realOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}
int wrappedShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    auto* real = realOf(file);
    return real->pMethods->xShmMap(real, region, size, extend, out);
}
int wrappedShmLock(sqlite3_file* file, int offset, int n, int flags) {
    auto* real = realOf(file);
    return real->pMethods->xShmLock(real, offset, n, flags);
}
void wrappedShmBarrier(sqlite3_file* file) {
    auto* real = realOf(file);
    real->pMethods->xShmBarrier(real);
}
int wrappedShmUnmap(sqlite3_file* file, int deleteFlag) {
    auto* real = realOf(file);
    return real->pMethods->xShmUnmap(real, deleteFlag);
}
int wrappedFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    auto* real = realOf(file);
    return real->pMethods->xFetch(real, offset, amount, out);
}
int wrappedUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    auto* real = realOf(file);
    return real->pMethods->xUnfetch(real, offset, pointer);
}

const sqlite3_io_methods wrappedMethods = {
    3,
    wrappedClose,
    wrappedRead,
    wrappedWrite,
    wrappedTruncate,
    wrappedSync,
    wrappedFileSize,
    wrappedLock,
    wrappedUnlock,
    wrappedCheckReservedLock,
    wrappedFileControl,
    wrappedSectorSize,
    wrappedDeviceCharacteristics,
    wrappedShmMap,
    wrappedShmLock,
    wrappedShmBarrier,
    wrappedShmUnmap,
    wrappedFetch,
    wrappedUnfetch,
};

int wrappedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    wrapped->watched = name && !watchedFolder.isEmpty() &&
                       std::strncmp(name, watchedFolder.constData(), static_cast<size_t>(watchedFolder.size())) == 0;
    const int rc = underlying()->xOpen(underlying(), name, wrapped->real, flags, outFlags);
    // The underlying file system's methods must be the ones these forward to: version 3, as the unix one is.
    file->pMethods = rc == SQLITE_OK && wrapped->real->pMethods ? &wrappedMethods : nullptr;
    return rc;
}
int wrappedDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return underlying()->xDelete(underlying(), name, syncDir);
}
int wrappedAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return underlying()->xAccess(underlying(), name, flags, out);
}
int wrappedFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return underlying()->xFullPathname(underlying(), name, size, out);
}

sqlite3_vfs& wrappedVFS() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs copy = *underlying();
        copy.pNext = nullptr;
        copy.zName = "corvale-full-disk";
        copy.szOsFile = static_cast<int>(sizeof(WrappedFile)) + underlying()->szOsFile;
        copy.xOpen = wrappedOpen;
        copy.xDelete = wrappedDelete;
        copy.xAccess = wrappedAccess;
        copy.xFullPathname = wrappedFullPathname;
        return copy;
    }();
    return vfs;
}

} // namespace

FullDiskVFS::FullDiskVFS(const QString& folder) {
    (void)underlying(); // taken before this one becomes the default
    watchedFolder = QDir(folder).absolutePath().toUtf8();
    diskFull = false;
    refused = 0;
    sqlite3_vfs_register(&wrappedVFS(), 1);
}

FullDiskVFS::~FullDiskVFS() {
    sqlite3_vfs_unregister(&wrappedVFS());
    sqlite3_vfs_register(underlying(), 1);
    diskFull = false;
}

void FullDiskVFS::setFull(bool full) {
    diskFull = full;
}

int FullDiskVFS::refusedWrites() const {
    return refused.load();
}

} // namespace corvale::test
