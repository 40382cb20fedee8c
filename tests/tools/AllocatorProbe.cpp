// Started by ProcessMemoryTest: a process that sets its allocator up as the app's main does, first thing, and then
// does what a start-up and two episodes do to the heap. Prints the page faults that each episode's decoder-shaped
// allocations took while their pages were written, and how many pages they wrote:
//   first <faults> again <faults> pages <pages>
// With `--library-defaults`, the allocator keeps the C library's defaults and nothing is written in advance.
#include "platform/core/ProcessMemory.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kPageSize = 4096;
// At start-up, what the app writes in advance for the first decoder.
constexpr std::size_t kPreFaulted = 32 * 1024 * 1024;

struct Episode {
    long faults = 0;
    std::size_t pages = 0;
};

// What a 720p decoder allocates before its first picture, in shape: a pool of frames (1.4 MB each), per-thread
// contexts and tables in tens of kilobytes, and many small objects; about 24 MB in all. Runs on a thread of its own,
// as a player's streaming thread does; the faults counted are that thread's own.
Episode decodeAnEpisode() {
    Episode episode;
    std::thread thread([&episode] {
        std::vector<std::size_t> sizes(12, 1280 * 720 * 3 / 2);
        sizes.insert(sizes.end(), 96, 48 * 1024);
        sizes.insert(sizes.end(), 4000, 256);
        rusage before{};
        getrusage(RUSAGE_THREAD, &before);
        std::vector<char*> blocks;
        for (const std::size_t size : sizes) {
            auto* block = static_cast<char*>(std::malloc(size));
            std::memset(block, 1, size);
            blocks.push_back(block);
            episode.pages += (size + kPageSize - 1) / kPageSize;
        }
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        episode.faults = after.ru_minflt - before.ru_minflt;
        for (char* block : blocks) {
            std::free(block);
        }
    });
    thread.join();
    return episode;
}

} // namespace

int main(int argc, char** argv) {
    const bool asBefore = argc > 1 && std::strcmp(argv[1], "--library-defaults") == 0;
    if (!asBefore) {
        corvale::configureAllocator();
    }
    // The main thread and a few others allocate before the first episode, as the GUI thread and Qt's do.
    std::vector<char*> small;
    for (int i = 0; i < 1000; ++i) {
        small.push_back(static_cast<char*>(std::malloc(64)));
    }
    std::thread([] { std::free(std::malloc(128)); }).join();
    if (!asBefore) {
        // On a worker, as the media warm-up does.
        std::thread([] { corvale::preFaultAllocatorMemory(kPreFaulted); }).join();
    }
    std::thread([] { std::free(std::malloc(128)); }).join();
    const Episode first = decodeAnEpisode();
    const Episode again = decodeAnEpisode();
    std::printf("first %ld again %ld pages %zu\n", first.faults, again.faults, first.pages);
    for (char* block : small) {
        std::free(block);
    }
    return 0;
}
