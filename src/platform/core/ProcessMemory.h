#pragma once

#include <cstddef>

namespace corvale {

// Sets the C library's allocator up for the app. Called first thing in main, before any thread exists.
// - One allocation arena. By default every thread that allocates may get an arena of its own (up to eight per core);
//   the media framework's many short-lived threads (one set per player) left their arenas' memory behind, so the
//   process grew with every show page and feed page opened. With more than one, threads take the arenas in turn, so
//   memory an earlier player freed was often in the arena the next one did not use. MALLOC_ARENA_MAX, when set, still
//   decides.
// - Freed memory is kept for the next allocation rather than handed back to the system at once: blocks of up to
//   32 MB come from the heap (not a mapping of their own, unmapped when freed) and the heap's free top is given back
//   only past 64 MB. Memory the system hands out anew costs a page fault on every 4 KB first written (tens of
//   microseconds each on a busy machine), and each episode's decoder allocates tens of megabytes: memory an earlier
//   one freed is already in place. MALLOC_MMAP_THRESHOLD_ and MALLOC_TRIM_THRESHOLD_, when set, still decide.
void configureAllocator();

// Allocates `bytes`, writes every page of it and frees it again: with the allocator set up as above, the memory stays
// with the process, written, for whatever allocates next. Meant for a worker thread at start-up, so that the first
// large user (the first episode's decoder) does not take every page's first fault on its own time.
void preFaultAllocatorMemory(std::size_t bytes);

} // namespace corvale
