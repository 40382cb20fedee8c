#include "Views/Base/MenuGridSheetViewController.h"

#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColor.h"

#include <cmath>

namespace corvale {

namespace {
const QString kCellIdentifier = QStringLiteral("MenuGridCell");
constexpr qreal kGridSideInset = 20;
constexpr qreal kBottomInset = 30;
constexpr qreal kMinimumPanelHeight = 300;
constexpr qreal kMenuTileHeight = 80;
constexpr qreal kMenuIconTop = 12;
constexpr qreal kMenuIconSize = 36;
constexpr qreal kMenuCaptionGap = 8;
constexpr qreal kMenuCaptionBottom = 6;

QFont menuCaptionFont() {
    return Font::system(13, Font::Weight::medium);
}

// Three tiles to a row, 80 high unless a caption needs more lines than one: "Playback speed" or "Picture in
// picture" wrap on a narrow tile, and in some languages every caption does; the row grows rather than cut them.
QSizeF menuTileSize(const std::vector<MenuGridSheetViewController::MenuItem>& items) {
    const qreal width = (Screen::bounds().width() - 60) * 0.25;
    qreal height = kMenuTileHeight;
    Label measure;
    measure.setFont(menuCaptionFont());
    measure.setNumberOfLines(0);
    for (const auto& item : items) {
        measure.setText(item.title);
        const qreal caption = measure.sizeThatFits(qMax<qreal>(0, width - 16)).height();
        height = qMax(height, kMenuIconTop + kMenuIconSize + kMenuCaptionGap + caption + kMenuCaptionBottom);
    }
    return {width, std::ceil(height)};
}
} // namespace

MenuGridCell::MenuGridCell(QWidget* parent)
    : CollectionViewCell(parent)
    , imageView_(new ImageView)
    , titleLabel_(new Label) {
    imageView_->setContentMode(ImageView::ContentMode::aspectFit);
    imageView_->setTintColor(SystemColor::label());
    titleLabel_->setFont(menuCaptionFont());
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setNumberOfLines(0);
    setupUI();
}

void MenuGridCell::setupUI() {
    contentView()->setBackgroundColor(SystemColor::systemGray6());
    contentView()->setCornerRadius(12);
    imageView_->setParent(contentView());
    titleLabel_->setParent(contentView());
    imageView_->show();
    titleLabel_->show();
}

void MenuGridCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const qreal w = width();
    imageView_->setFrame(QRectF((w - kMenuIconSize) / 2, kMenuIconTop, kMenuIconSize, kMenuIconSize));
    // The caption hangs from the icon (8 below it) and keeps 8 from the sides and 6 from the bottom.
    const qreal top = imageView_->frame().bottom() + kMenuCaptionGap;
    titleLabel_->setFrame(QRectF(8, top, qMax<qreal>(0, w - 16), qMax<qreal>(0, height() - kMenuCaptionBottom - top)));
}

MenuGridSheetViewController::MenuGridSheetViewController(std::vector<MenuItem> menuItems, QWidget* parent)
    : BaseSheetViewController(parent)
    , menuItems_(std::move(menuItems)) {}

void MenuGridSheetViewController::viewDidLoad() {
    BaseSheetViewController::viewDidLoad();
    titleLabel()->setText(QString());
    setupCollectionView();
}

void MenuGridSheetViewController::setupCollectionView() {
    CollectionViewFlowLayout layout;
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::vertical;
    layout.itemSize = menuTileSize(menuItems_);
    layout.minimumInteritemSpacing = 10;
    layout.minimumLineSpacing = 20;
    collectionView_ = new CollectionView(layout, containerView());
    collectionView_->setCollectionDelegate(this);
    collectionView_->setDataSource(this);
    collectionView_->registerCell<MenuGridCell>(kCellIdentifier);
    collectionView_->setBackgroundColor(DynamicColor::clear());
    collectionView_->setScrollEnabled(true);
    collectionView_->show();
    collectionView_->reloadData();
}

qreal MenuGridSheetViewController::preferredPanelHeight(qreal width) const {
    CollectionViewFlowLayout layout;
    layout.itemSize = menuTileSize(menuItems_);
    layout.minimumInteritemSpacing = 10;
    layout.minimumLineSpacing = 20;
    CollectionViewFlowLayout::Source source;
    source.itemCounts = {int(menuItems_.size())};
    layout.prepare(source, QSizeF(width - 2 * kGridSideInset, 0), {});
    // The grid hangs 20 under the handle and ends 30 above the bottom; the panel is at least 300 high.
    const qreal natural = 12 + 5 + 20 + layout.contentSize().height() + kBottomInset;
    return qMax(kMinimumPanelHeight, natural);
}

void MenuGridSheetViewController::layoutPanelContent() {
    if (!collectionView_) {
        return;
    }
    const qreal top = handleView()->frame().bottom() + 20;
    const QRectF panel = containerView()->frame();
    collectionView_->setFrame(QRectF(kGridSideInset, top, qMax<qreal>(0, panel.width() - 2 * kGridSideInset),
                                     qMax<qreal>(0, panel.height() - kBottomInset - top)));
    collectionView_->raise();
}

int MenuGridSheetViewController::numberOfItems(CollectionView*, int) {
    return int(menuItems_.size());
}

CollectionViewCell* MenuGridSheetViewController::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    auto* cell = static_cast<MenuGridCell*>(collectionView->dequeueReusableCell(kCellIdentifier, path));
    if (path.item < 0 || size_t(path.item) >= menuItems_.size()) {
        return cell;
    }
    const MenuItem& item = menuItems_[size_t(path.item)];
    // Without an image the icon's place stays empty (hidden, not removed).
    cell->imageView()->setImage(item.image.value_or(Image()));
    cell->imageView()->setHidden(!item.image.has_value() || item.image->isNull());
    cell->titleLabel()->setText(item.title);
    cell->imageView()->setAccessibleName(item.title);
    return cell;
}

void MenuGridSheetViewController::didSelectItem(CollectionView*, const IndexPath& path) {
    if (path.item < 0 || size_t(path.item) >= menuItems_.size()) {
        return;
    }
    const MenuItem item = menuItems_[size_t(path.item)];
    dismiss(item.animated, [action = item.action] {
        if (action) {
            action();
        }
    });
}

} // namespace corvale
