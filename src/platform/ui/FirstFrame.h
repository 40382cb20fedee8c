#pragma once

#include <QObject>

#include <functional>

namespace corvale {

// The first picture of the app's window. Work the first screen does not need in order to show itself (warm-ups, a
// full list from the cache) waits for it, so that the window shows as early as it can, with its screens' loading
// states. GUI thread.
namespace FirstFrame {

// How long blocks wait at most for a window that never paints (started minimised, say).
constexpr int fallbackMs = 1000;

// The window is about to show: from here on, whenPainted() blocks wait for markPainted().
void expect();
// The window has painted (or will not): the waiting blocks run, each at a later turn of the event loop, never inside
// the paint that released them.
void markPainted();
// Runs `block` at a later turn of the event loop once the window's first picture is out, or at once (at the next
// turn) when no window is awaiting one; dropped when `context` dies first.
void whenPainted(QObject* context, std::function<void()> block);
// Whether a window's first picture is awaited.
[[nodiscard]] bool isPending();

} // namespace FirstFrame
} // namespace corvale
