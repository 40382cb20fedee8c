#pragma once

namespace corvale {

// GStreamer's HTTP source works with libsoup 2 or 3 and takes whichever the process has loaded, else 3. With
// libsoup 3 it crashed now and then in its session thread while a player was let go mid-stream (a stream closed
// after its session), so libsoup 2 is loaded first where it is installed. Called before any player exists; any
// thread.
void preferLibsoup2();

// Starts the media framework once, on a worker thread: its plugin registry and the plugins an episode plays
// through (the HLS source and demuxers, the H.264 and AAC decoders) are loaded while the first screen loads, so the
// first tap on an episode costs what every later tap costs. Later calls do nothing; a player made before the
// warm-up has finished simply waits for GStreamer's own lock. GUI thread.
void warmUpMediaPlayback();

// Whether the worker has finished (tests and benchmarks).
[[nodiscard]] bool isMediaPlaybackWarm();

} // namespace corvale
