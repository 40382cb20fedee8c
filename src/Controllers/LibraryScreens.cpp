#include "Controllers/LibraryScreens.h"

#include "Controllers/DownloadsViewController.h"
#include "Controllers/FavoritesViewController.h"
#include "Controllers/HistoryViewController.h"

namespace corvale {

ViewController* makeFavoritesViewController() {
    return new FavoritesViewController;
}

ViewController* makeHistoryViewController() {
    return new HistoryViewController;
}

ViewController* makeDownloadsViewController() {
    return new DownloadsViewController;
}

} // namespace corvale
