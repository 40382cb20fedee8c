#include "Controllers/LibraryEditBar.h"

#include "platform/core/Localization.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>

namespace corvale::LibraryEditBar {

QString deleteTitle(int selectedCount) {
    const QString title = Localization::text("commonDelete");
    return selectedCount > 0 ? QStringLiteral("%1 (%2)").arg(title).arg(selectedCount) : title;
}

namespace {

std::function<void()> boundTo(QObject* owner, std::function<void()> action) {
    QPointer<QObject> target(owner);
    return [target, action = std::move(action)] {
        if (target && action)
            action();
    };
}

} // namespace

void applyEditingItems(NavigationItem* item, QObject* owner, int selectedCount, std::function<void()> cancel,
                       std::function<void()> selectAll, std::function<void()> deleteSelected) {
    item->setLeftBarButtonItem(new BarButtonItem(Localization::text("commonCancel"), boundTo(owner, cancel)));
    auto* remove = new BarButtonItem(deleteTitle(selectedCount), boundTo(owner, deleteSelected));
    remove->setTintColor(SystemColor::systemRed());
    remove->setEnabled(selectedCount > 0);
    auto* all = new BarButtonItem(Localization::text("favoritesSelectAll"), boundTo(owner, selectAll));
    item->setRightBarButtonItems({remove, all});
}

void showNavigationBar(ViewController* screen, bool animated) {
    if (auto* navigation = screen->navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void setTabBarHidden(ViewController* screen, bool hidden) {
    if (auto* tabs = screen->tabBarController())
        tabs->setTabBarHidden(hidden);
}

void showTabBarIfLeavingStack(ViewController* screen) {
    if (auto* navigation = screen->navigationController();
        navigation && !navigation->viewControllers().contains(screen))
        setTabBarHidden(screen, false);
}

} // namespace corvale::LibraryEditBar

#include "platform/ui/CollectionView.h"
#include "platform/ui/LongPressGestureRecognizer.h"

namespace corvale::LibraryEditBar {

void installContextMenu(CollectionView* view, std::function<void(const IndexPath&)> handler) {
    QPointer<CollectionView> target(view);
    auto* press = new LongPressGestureRecognizer(view);
    press->setAction([target, handler](GestureRecognizer& recognizer) {
        if (!target || recognizer.state() != GestureRecognizer::State::began)
            return;
        if (const auto path = target->indexPathForItem(recognizer.location(target->contentView())))
            handler(*path);
    });
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view, [target, handler](const QPoint& at) {
        if (!target)
            return;
        const QPointF inContent = target->contentView()->mapFrom(target.data(), at);
        if (const auto path = target->indexPathForItem(inContent))
            handler(*path);
    });
}

} // namespace corvale::LibraryEditBar
