#pragma once

namespace corvale {

// Keeps the C library to a few allocation arenas. By default every thread that allocates may get an arena of its
// own (up to eight per core); the media framework's many short-lived threads (one set per player) left their arenas'
// memory behind, so the process grew with every show page and feed page opened. MALLOC_ARENA_MAX, when set, still
// decides. Called first thing in main, before any thread exists.
void limitAllocatorArenas();

} // namespace corvale
