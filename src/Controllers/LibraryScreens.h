#pragma once

namespace corvale {

class ViewController;

// The library screens the profile tab opens (favourites, watch history, downloads), each made with its plain
// initialiser.
[[nodiscard]] ViewController* makeFavoritesViewController();
[[nodiscard]] ViewController* makeHistoryViewController();
[[nodiscard]] ViewController* makeDownloadsViewController();

} // namespace corvale
