#pragma once

class QKeyEvent;
class QWidget;

namespace corvale {

class ViewController;

// The keyboard as a desktop user expects it in the phone window: Tab and Shift+Tab move the focus through the
// controls of the front-most screen in reading order (never behind a presented screen), a focused control shows a
// ring in the accent colour and is scrolled into view, and keys that no focused widget took (nothing focused,
// or a focused control that does not scroll) reach the front screen: Esc closes it, the scroll keys move its
// scroll view. GUI thread only.
namespace KeyboardNavigation {

// Sets the window up once: focus ring, scrolling the focused control into view.
void install(QWidget* window);
// Moves the focus to the next (or previous) control of the front-most screen; false when there is none.
bool focusNext(QWidget* window, bool forward);
// Delivers a key that reached the window unhandled to the front screen; returns whether something took it.
bool routeUnhandledKey(QWidget* window, QKeyEvent* event);
// The screen the user works in: the top presented screen (or the root), down to its visible innermost screen.
[[nodiscard]] ViewController* frontScreen(QWidget* window);
// Whether `widget` can show the focus ring (a control reached by Tab).
[[nodiscard]] bool showsFocusRing(const QWidget* widget);
// Focuses `widget` as the keyboard does: the ring shows around it. (A click, the window's activation or a plain
// setFocus() moves the focus without a ring, as desktop systems do.)
void setFocusFromKeyboard(QWidget* widget);
// Whether the ring shows in `window` now.
[[nodiscard]] bool isFocusRingVisible(const QWidget* window);
// Whether `widget` has the focus and the ring shows it: only then do Space and Return press it (a key must never
// press a control the user cannot see is chosen; the key then scrolls or goes to the screen instead).
[[nodiscard]] bool hasVisibleFocus(const QWidget* widget);

} // namespace KeyboardNavigation
} // namespace corvale
