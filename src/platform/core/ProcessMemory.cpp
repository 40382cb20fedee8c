#include "platform/core/ProcessMemory.h"

#include <QtGlobal>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace corvale {

namespace {
constexpr int kAllocatorArenas = 1;
constexpr int kMmapThreshold = 32 * 1024 * 1024;
constexpr int kTrimThreshold = 64 * 1024 * 1024;
// The blocks stay well below the mapping threshold, so they come from the heap whatever it is set to.
constexpr std::size_t kPreFaultBlock = 4 * 1024 * 1024;
constexpr std::size_t kPageSize = 4096;
} // namespace

void configureAllocator() {
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX")) {
        mallopt(M_ARENA_MAX, kAllocatorArenas);
    }
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_")) {
        mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    }
    if (qEnvironmentVariableIsEmpty("MALLOC_TRIM_THRESHOLD_")) {
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    }
}

void preFaultAllocatorMemory(std::size_t bytes) {
    std::vector<char*> blocks;
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t size = std::min(left, kPreFaultBlock);
        auto* block = static_cast<char*>(std::malloc(size));
        if (!block) {
            break;
        }
        // Through a volatile pointer: a write the compiler could prove unread would be dropped with the allocation.
        volatile char* pages = block;
        for (std::size_t offset = 0; offset < size; offset += kPageSize) {
            pages[offset] = 0;
        }
        blocks.push_back(block);
        left -= size;
    }
    for (char* block : blocks) {
        std::free(block);
    }
}

} // namespace corvale
