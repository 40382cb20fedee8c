#pragma once

#include <QString>

#include <functional>

class QObject;

namespace corvale {

class NavigationItem;
class ViewController;

// The navigation items the library lists share in edit mode: "commonCancel" on the left; on the right, from the
// edge inwards, a red delete button carrying the selected count (enabled only with a selection) and
// "favoritesSelectAll". Actions are bound to `owner` and do nothing once it is gone. GUI thread only.
namespace LibraryEditBar {

// "commonDelete", or "commonDelete (n)" once something is selected.
[[nodiscard]] QString deleteTitle(int selectedCount);
void applyEditingItems(NavigationItem* item, QObject* owner, int selectedCount, std::function<void()> cancel,
                       std::function<void()> selectAll, std::function<void()> deleteSelected);
// The bar of a list pushed below the show page (which hides it) is shown again; the tab bar is hidden.
void showNavigationBar(ViewController* screen, bool animated);
void setTabBarHidden(ViewController* screen, bool hidden);
// The tab bar comes back only when `screen` leaves its stack: a show page pushed above hides it itself.
void showTabBarIfLeavingStack(ViewController* screen);

} // namespace LibraryEditBar
} // namespace corvale

namespace corvale {

class CollectionView;
struct IndexPath;

namespace LibraryEditBar {

// A long press or a right click (or the context-menu key) on an item of `view` runs `handler` with that item.
void installContextMenu(CollectionView* view, std::function<void(const IndexPath&)> handler);

} // namespace LibraryEditBar
} // namespace corvale
