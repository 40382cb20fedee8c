/*
 * Keeps just enough cells and headers alive to cover the visible part of the content. reloadData()
 * reads the counts, prepareLayout() turns them and the delegate's sizes into frames, and
 * updateVisibleCells() compares the frames in the visible area with visible_, moving views between
 * that map and pool_. Scrolling and resizing re-enter through contentOffsetDidChange() and
 * layoutSubviews(). The updating_ flag keeps a pass from starting inside another. Identifiers must
 * be registered before the data source dequeues with them, and nothing appears until reloadData()
 * has filled the counts.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>

namespace corvale {

CollectionView::CollectionView(const CollectionViewFlowLayout& layout, QWidget* parent)
    : ScrollView(parent)
    , layout_(layout) {
    tap_ = new TapGestureRecognizer(this, [this](GestureRecognizer& recognizer) {
        if (recognizer.state() != GestureRecognizer::State::ended) {
            return;
        }
        // The location is taken in the content view's coordinates, so it already includes the
        // scroll offset. A tap in a gap or an inset finds no path and selects nothing.
        if (const auto path = indexPathForItem(recognizer.location(contentView()))) {
            selectItem(*path);
        }
    });
    tap_->setShouldReceiveTouch([this](QWidget* hit) {
        // Controls inside cells keep their own taps; a press on a nested list belongs to that list.
        for (QWidget* w = hit; w && w != this; w = w->parentWidget()) {
            if (qobject_cast<Button*>(w) || qobject_cast<Switch*>(w) || qobject_cast<CollectionView*>(w)) {
                return false;
            }
        }
        return true;
    });
}

CollectionView::~CollectionView() = default;

// The same object also goes to the scroll view, so one delegate receives both the scroll events
// and the collection events.
void CollectionView::setCollectionDelegate(CollectionViewDelegate* delegate) {
    collectionDelegate_ = delegate;
    setDelegate(delegate);
}

// Registering an identifier again replaces its factory, but views already pooled under it are
// still handed out first.
void CollectionView::registerCell(const QString& reuseIdentifier, CellFactory factory) {
    cellFactories_.insert(reuseIdentifier, std::move(factory));
}

void CollectionView::registerHeader(const QString& reuseIdentifier, CellFactory factory) {
    headerFactories_.insert(reuseIdentifier, std::move(factory));
}

// Takes the view pooled last, or makes one when the pool is empty. Cells and headers share pool_,
// keyed by the identifier alone, so a cell and a header must not use the same identifier.
CollectionReusableView* CollectionView::dequeue(const QString& reuseIdentifier, bool header) {
    auto& pool = pool_[reuseIdentifier];
    if (!pool.isEmpty()) {
        return pool.takeLast();
    }
    const auto& factories = header ? headerFactories_ : cellFactories_;
    const auto it = factories.find(reuseIdentifier);
    if (it == factories.end()) {
        qFatal("could not dequeue a view with identifier %s - register a class for it first",
               qPrintable(reuseIdentifier));
    }
    CollectionReusableView* view = (*it)();
    // The content view becomes the Qt parent and so owns the view, pooled or not. Setting a parent
    // also hides a widget, which is why the code that places a view calls show() on it.
    view->setParent(contentView());
    // Set before the view can reach enqueue(), which finds the pool by this identifier.
    view->reuseIdentifier_ = reuseIdentifier;
    view->awakeFromCreation();
    ++created_;
    return view;
}

// The path and frame are set before the data source gets the cell, so it can fill the cell knowing
// its item and size. The factory behind a cell identifier has to make a CollectionViewCell; the
// assertion checks this in debug builds.
CollectionViewCell* CollectionView::dequeueReusableCell(const QString& reuseIdentifier, const IndexPath& path) {
    auto* cell = qobject_cast<CollectionViewCell*>(dequeue(reuseIdentifier, false));
    Q_ASSERT(cell);
    cell->indexPath_ = path;
    cell->setFrame(layout_.frameForItem(path));
    return cell;
}

CollectionReusableView* CollectionView::dequeueReusableHeader(const QString& reuseIdentifier, const IndexPath& path) {
    CollectionReusableView* view = dequeue(reuseIdentifier, true);
    view->indexPath_ = path;
    view->setFrame(layout_.frameForHeader(path.section));
    return view;
}

// A view is blanked as it enters the pool, not as it leaves, so dequeue() hands it out without
// another prepareForReuse(). With `hide` false the caller must hide the view itself if nothing
// takes it.
void CollectionView::enqueue(CollectionReusableView* view, bool hide) {
    if (hide) {
        view->hide();
    }
    view->prepareForReuse();
    pool_[view->reuseIdentifier_].append(view);
}

int CollectionView::numberOfItems(int section) const {
    return section >= 0 && size_t(section) < counts_.size() ? counts_[size_t(section)] : 0;
}

// Recomputes all frames from counts_. Without a delegate the callbacks stay empty and the layout
// uses its own settings for everything. The lambdas capture `this`, but the layout calls them only
// during prepare() and does not keep them.
void CollectionView::prepareLayout() {
    CollectionViewFlowLayout::Source source;
    source.itemCounts = counts_;
    if (collectionDelegate_) {
        source.sizeForItem = [this](const IndexPath& path) { return collectionDelegate_->sizeForItem(this, path); };
        source.headerSize = [this](int section) { return collectionDelegate_->sizeForHeader(this, section); };
        source.insetForSection = [this](int section) { return collectionDelegate_->insetForSection(this, section); };
        source.lineSpacingForSection = [this](int section) {
            return collectionDelegate_->minimumLineSpacingForSection(this, section);
        };
        source.interitemSpacingForSection = [this](int section) {
            return collectionDelegate_->minimumInteritemSpacingForSection(this, section);
        };
    }
    layout_.prepare(source, QSizeF(size()), contentInset());
    // Remembered so that layoutSubviews() can tell a real size change from other layout passes.
    preparedFor_ = QSizeF(size());
    setContentSize(layout_.contentSize());
}

// The cells on screen are moved here because updateVisibleCells() leaves a cell that stays visible
// where it is.
void CollectionView::invalidateLayout() {
    prepareLayout();
    for (auto it = visible_.begin(); it != visible_.end(); ++it) {
        it->cell->setFrame(layout_.frameForItem(it.key()));
    }
    updateVisibleCells();
}

// Rebuilds everything from the data source. Cells either go back to the pool or, with
// `keepIdentities`, wait in `kept` until the new layout shows where their items are now. A kept
// cell is not filled again, so changed content needs reconfigureItems().
void CollectionView::reloadData(bool keepIdentities) {
    counts_.clear();
    if (dataSource_) {
        const int sections = dataSource_->numberOfSections(this);
        for (int s = 0; s < sections; ++s) {
            // A negative count would become a huge size when the layout converts it to size_t.
            counts_.push_back(qMax(0, dataSource_->numberOfItems(this, s)));
        }
    }
    // Every visible cell goes back to the pool unless it keeps showing the same item.
    QHash<QString, CollectionViewCell*> kept;
    // The loop walks a copy, so visible_ is already empty when the delegate is called and can be
    // refilled from scratch below.
    const auto old = visible_;
    visible_.clear();
    for (auto it = old.begin(); it != old.end(); ++it) {
        if (keepIdentities && !it->identifier.isEmpty()) {
            // One cell is held per identifier, so identifiers have to be unique among the items.
            kept.insert(it->identifier, it->cell);
        } else {
            if (collectionDelegate_) {
                collectionDelegate_->didEndDisplayingCell(this, it->cell, it.key());
            }
            enqueue(it->cell);
        }
    }
    for (CollectionReusableView* header : std::as_const(visibleHeaders_)) {
        enqueue(header);
    }
    visibleHeaders_.clear();
    nearEndArmed_ = true;
    // -1 means that nearEnd() has not fired for the present content.
    nearEndContentLength_ = -1;
    // Cells are placed below, once the kept ones are known; the size change must not place them first.
    updating_ = true;
    prepareLayout();
    updating_ = false;
    if (!kept.isEmpty() && dataSource_) {
        // Kept cells move to their item's new place without being filled again.
        const QRectF area = visibleRect();
        for (const IndexPath& path : layout_.itemsIn(area)) {
            const QString identifier = dataSource_->itemIdentifier(path);
            auto it = kept.find(identifier);
            if (identifier.isEmpty() || it == kept.end()) {
                continue;
            }
            CollectionViewCell* cell = *it;
            // Taking matched cells out leaves in `kept` those whose item is gone or no longer in
            // the visible area.
            kept.erase(it);
            cell->indexPath_ = path;
            cell->setFrame(layout_.frameForItem(path));
            visible_.insert(path, Visible{cell, identifier});
        }
    }
    // These cells were given no new path, so indexPath() still names the place they had before the
    // reload. The delegate hears of it before enqueue() blanks the cell.
    for (CollectionViewCell* cell : std::as_const(kept)) {
        if (collectionDelegate_) {
            collectionDelegate_->didEndDisplayingCell(this, cell, cell->indexPath());
        }
        enqueue(cell);
    }
    // The content may have shrunk: with an offset of 900 and a new maximum of 400, the view moves
    // to 400 instead of showing empty space.
    setContentOffset(QPointF(qBound(minimumContentOffset().x(), contentOffset().x(), maximumContentOffset().x()),
                             qBound(minimumContentOffset().y(), contentOffset().y(), maximumContentOffset().y())));
    updateVisibleCells();
}

// Paths that are not on screen are skipped, since their cells are filled when they scroll in. The
// delegate gets no display events for the exchange.
void CollectionView::reconfigureItems(const QList<IndexPath>& paths) {
    if (!dataSource_) {
        return;
    }
    for (const IndexPath& path : paths) {
        auto it = visible_.find(path);
        if (it == visible_.end()) {
            continue;
        }
        CollectionViewCell* old = it->cell;
        visible_.erase(it);
        // Pooled before the data source is asked: the pool hands out its last view first, so the
        // same cell normally comes back when the identifier is unchanged.
        enqueue(old);
        CollectionViewCell* cell = dataSource_->cellForItem(this, path);
        if (!cell) {
            // The item now has no entry in visible_, so the next updateVisibleCells() asks for it
            // again.
            continue;
        }
        cell->setFrame(layout_.frameForItem(path));
        cell->show();
        visible_.insert(path, Visible{cell, dataSource_->itemIdentifier(path)});
    }
}

// Applies the difference between what is shown and what the layout puts in the visible area. The
// order matters: leaving cells are pooled first, so arriving items can take them. When a row of
// three scrolls out and another of three with the same identifier scrolls in, the same three cells
// are refilled and no new ones are made.
void CollectionView::updateVisibleCells() {
    // Callbacks below run in the middle of the pass and may scroll or resize; a nested pass would
    // change visible_ while it is being walked.
    if (updating_ || !dataSource_) {
        return;
    }
    updating_ = true;
    const QRectF area = visibleRect();
    const std::vector<IndexPath> paths = layout_.itemsIn(area);
    // The set makes the membership test quick, while `paths` keeps the section and item order in
    // which new cells are requested.
    QSet<IndexPath> wanted;
    wanted.reserve(qsizetype(paths.size()));
    for (const IndexPath& path : paths) {
        wanted.insert(path);
    }
    // Cells that leave go back to the pool shown, and are hidden only if no new item takes them: a cell handed out
    // again in this pass skips hiding and showing every view inside it (what a scroll step spent most on after
    // painting). One that holds the focus or a press is hidden at once, so neither follows it to another item.
    QList<CollectionViewCell*> leaving;
    const bool pressed = QGuiApplication::mouseButtons() != Qt::NoButton;
    QWidget* const focused = QApplication::focusWidget();
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (!wanted.contains(it.key())) {
            // Copied out first, because the erase destroys the entry they come from.
            CollectionViewCell* cell = it->cell;
            const IndexPath path = it.key();
            it = visible_.erase(it);
            if (collectionDelegate_) {
                collectionDelegate_->didEndDisplayingCell(this, cell, path);
            }
            const bool inUse = (pressed && cell->underMouse()) || (focused && cell->isAncestorOf(focused));
            enqueue(cell, inUse);
            if (!inUse) {
                leaving << cell;
            }
        } else {
            ++it;
        }
    }
    for (const IndexPath& path : paths) {
        if (visible_.contains(path)) {
            continue;
        }
        CollectionViewCell* cell = dataSource_->cellForItem(this, path);
        if (!cell) {
            continue;
        }
        // Set again here, so a cell the data source dequeued for another path still ends up with
        // this one.
        cell->indexPath_ = path;
        cell->setFrame(layout_.frameForItem(path));
        cell->show();
        visible_.insert(path, Visible{cell, dataSource_->itemIdentifier(path)});
        // Sent once the cell is placed, shown and recorded, so cellForItem() already finds it from
        // within the callback.
        if (collectionDelegate_) {
            collectionDelegate_->willDisplayCell(this, cell, path);
        }
    }
    // A leaving cell that was taken again is now back in visible_; the others sit in the pool
    // still shown and are hidden here.
    if (!leaving.isEmpty()) {
        QSet<const CollectionViewCell*> shown;
        for (const Visible& visible : std::as_const(visible_)) {
            shown.insert(visible.cell);
        }
        for (CollectionViewCell* cell : std::as_const(leaving)) {
            if (!shown.contains(cell)) {
                cell->hide();
            }
        }
    }
    const std::vector<int> headers = layout_.headersIn(area);
    for (auto it = visibleHeaders_.begin(); it != visibleHeaders_.end();) {
        if (std::find(headers.begin(), headers.end(), it.key()) == headers.end()) {
            enqueue(*it);
            it = visibleHeaders_.erase(it);
        } else {
            ++it;
        }
    }
    for (int section : headers) {
        if (visibleHeaders_.contains(section)) {
            continue;
        }
        // A null header is allowed, and is the data source's default. The layout still reserves
        // its space, and the next pass asks again.
        if (CollectionReusableView* header = dataSource_->viewForHeader(this, {section, 0})) {
            header->setFrame(layout_.frameForHeader(section));
            header->show();
            visibleHeaders_.insert(section, header);
        }
    }
    // Cleared before checkNearEnd(), because a slot on nearEnd() may scroll or call
    // invalidateLayout(), and updateVisibleCells() would return at once with the flag still set.
    updating_ = false;
    checkNearEnd();
}

// Measures along the scrolling axis. With a threshold of 200 and content 1000 long, the signal
// fires once the visible end reaches 800. It then stays silent until the length passes 1000 or a
// reload arms it again. A negative threshold turns the check off.
void CollectionView::checkNearEnd() {
    if (nearEndThreshold_ < 0) {
        return;
    }
    const bool vertical = layout_.scrollDirection == CollectionViewFlowLayout::ScrollDirection::vertical;
    const qreal length = vertical ? contentSize().height() : contentSize().width();
    if (length <= 0) {
        return;
    }
    if (length > nearEndContentLength_ && nearEndContentLength_ >= 0) {
        nearEndArmed_ = true;
    }
    const QRectF area = visibleRect();
    const qreal visibleEnd = vertical ? area.bottom() : area.right();
    if (nearEndArmed_ && length - visibleEnd <= nearEndThreshold_) {
        // Disarmed before the signal, so a slot that leads back here with the same content does
        // not fire it a second time, unless it reloads.
        nearEndArmed_ = false;
        nearEndContentLength_ = length;
        emit nearEnd();
    }
}

// Frames are in content coordinates, so scrolling changes which cells are needed but not the
// layout.
void CollectionView::contentOffsetDidChange() {
    updateVisibleCells();
}

// Line breaks depend on the size, so a new size needs new frames. Only the size is compared;
// changed layout settings need an explicit invalidateLayout().
void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    if (QSizeF(size()) != preparedFor_) {
        invalidateLayout();
    }
}

// The cells come in hash order, not in item order.
QList<CollectionViewCell*> CollectionView::visibleCells() const {
    QList<CollectionViewCell*> result;
    for (const auto& v : visible_) {
        result << v.cell;
    }
    return result;
}

QList<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    QList<IndexPath> result = visible_.keys();
    // The keys of a QHash have no useful order, so they are sorted into item order.
    std::sort(result.begin(), result.end());
    return result;
}

CollectionViewCell* CollectionView::cellForItem(const IndexPath& path) const {
    const auto it = visible_.find(path);
    return it == visible_.end() ? nullptr : it->cell;
}

CollectionReusableView* CollectionView::headerForSection(int section) const {
    return visibleHeaders_.value(section);
}

std::optional<IndexPath> CollectionView::indexPathForItem(const QPointF& pointInContentView) const {
    // The layout measures from the leading edge; a mirrored grid draws its first column on the right.
    return layout_.itemAt(contentPoint(pointInContentView));
}

// Changes one axis and keeps the other. For an item from 1000 to 1100 in a view 600 high, top
// gives 1000, centeredVertically 750 and bottom 500; with a maximum offset of 700 the first two
// both end at 700.
void CollectionView::scrollToItem(const IndexPath& path, ScrollPosition position, bool animated) {
    const QRectF frame = layout_.frameForItem(path);
    // An unknown path has a null frame, and the view stays where it is.
    if (frame.isNull()) {
        return;
    }
    QPointF offset = contentOffset();
    switch (position) {
    case ScrollPosition::top:
        offset.setY(frame.top());
        break;
    case ScrollPosition::centeredVertically:
        offset.setY(frame.center().y() - height() / 2.0);
        break;
    case ScrollPosition::bottom:
        offset.setY(frame.bottom() - height());
        break;
    case ScrollPosition::left:
        offset.setX(frame.left());
        break;
    case ScrollPosition::centeredHorizontally:
        offset.setX(frame.center().x() - width() / 2.0);
        break;
    case ScrollPosition::right:
        offset.setX(frame.right() - width());
        break;
    }
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    setContentOffset(QPointF(qBound(min.x(), offset.x(), max.x()), qBound(min.y(), offset.y(), max.y())), animated);
}

// The path is checked against the counts of the last reload, so one left over from longer data is
// ignored. Only the delegate is told; the cell's own selected flag is not changed here.
void CollectionView::selectItem(const IndexPath& path) {
    if (collectionDelegate_ && path.section < numberOfSections() && path.item < numberOfItems(path.section)) {
        collectionDelegate_->didSelectItem(this, path);
    }
}

// Searches visible_ instead of reading the cell's own path, because a pooled cell still carries
// the path of its last item.
std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const {
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it->cell == cell) {
            return it.key();
        }
    }
    return std::nullopt;
}

void CollectionView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The key came up from the focused widget: the cell it sits in (a control in a cell handles its own).
        for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
            auto* cell = qobject_cast<CollectionViewCell*>(w);
            if (cell && KeyboardNavigation::hasVisibleFocus(cell)) {
                if (const auto path = indexPathForCell(cell)) {
                    // A held key selects once; its repeats are still accepted, so they do not
                    // reach the scroll view's key handling.
                    if (!event->isAutoRepeat()) {
                        selectItem(*path);
                    }
                    event->accept();
                    return;
                }
            }
        }
    }
    ScrollView::keyPressEvent(event);
}

} // namespace corvale
