#include "SyncSpy.h"

#include <QFile>

#include <mutex>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace corvale::test {

namespace {

std::mutex syncSpyMutex;
QStringList* activeSyncSpy = nullptr; // guarded by syncSpyMutex

void recordSync(int fd) {
    std::lock_guard lock(syncSpyMutex);
    if (!activeSyncSpy)
        return;
    char path[PATH_MAX];
    const auto link = "/proc/self/fd/" + std::to_string(fd);
    const auto length = ::readlink(link.c_str(), path, sizeof path - 1);
    if (length > 0)
        activeSyncSpy->append(QFile::decodeName(QByteArray(path, static_cast<int>(length))));
}

using SyncFunction = int (*)(int);

SyncFunction realSync(const char* name) {
    return reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, name));
}

} // namespace

SyncSpy::SyncSpy() {
    std::lock_guard lock(syncSpyMutex);
    activeSyncSpy = new QStringList;
}

SyncSpy::~SyncSpy() {
    std::lock_guard lock(syncSpyMutex);
    delete std::exchange(activeSyncSpy, nullptr);
}

QStringList SyncSpy::synced() const {
    std::lock_guard lock(syncSpyMutex);
    return activeSyncSpy ? *activeSyncSpy : QStringList();
}

} // namespace corvale::test

// The system's own calls, seen first by the spy. The whole test executable (SQLite included) goes through them.
extern "C" int fsync(int fd) {
    static const auto real = corvale::test::realSync("fsync");
    corvale::test::recordSync(fd);
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto real = corvale::test::realSync("fdatasync");
    corvale::test::recordSync(fd);
    return real(fd);
}
