#include "platform/core/ProcessMemory.h"

#include <QtGlobal>

#include <malloc.h>

namespace corvale {

namespace {
constexpr int kAllocatorArenas = 2;
}

void limitAllocatorArenas() {
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX")) {
        mallopt(M_ARENA_MAX, kAllocatorArenas);
    }
}

} // namespace corvale
