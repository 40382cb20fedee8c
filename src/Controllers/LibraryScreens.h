#pragma once

namespace corvale {

class ViewController;

// The library screens the profile tab opens (favourites, watch history, downloads), each made with its plain
// initialiser. Until a screen of its own lands, each is a placeholder with the row's title and symbol.
[[nodiscard]] ViewController* makeFavoritesViewController();
[[nodiscard]] ViewController* makeHistoryViewController();
[[nodiscard]] ViewController* makeDownloadsViewController();

} // namespace corvale
