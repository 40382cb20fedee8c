#include "Controllers/LibraryScreens.h"

#include "App/TabPlaceholderViewController.h"

namespace corvale {

ViewController* makeFavoritesViewController() {
    return new TabPlaceholderViewController(QStringLiteral("profileFavorites"), QStringLiteral("heart.fill"));
}

ViewController* makeHistoryViewController() {
    return new TabPlaceholderViewController(QStringLiteral("profileHistory"), QStringLiteral("clock.fill"));
}

ViewController* makeDownloadsViewController() {
    return new TabPlaceholderViewController(QStringLiteral("profileDownloads"),
                                            QStringLiteral("arrow.down.circle.fill"));
}

} // namespace corvale
