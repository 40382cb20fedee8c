#include "Controllers/CategoryItemsSelectionViewController.h"

#include "Views/Base/UIColor.h"
#include "Views/CategoryItemCell.h"
#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

namespace {

const QString kItemCellIdentifier = QStringLiteral("CategoryItemCell");
constexpr qreal kPickerMargin = 16;
constexpr qreal kPickerSpacing = 12;
constexpr qreal kPickerCellHeight = 40;

} // namespace

CategoryItemsSelectionViewController::CategoryItemsSelectionViewController(QString titleText, QList<Entry> items,
                                                                           std::optional<qint64> selectedId,
                                                                           std::function<void(qint64)> onItemSelected,
                                                                           QWidget* parent)
    : ViewController(parent)
    , titleText_(std::move(titleText))
    , items_(std::move(items))
    , selectedId_(selectedId)
    , onItemSelected_(std::move(onItemSelected))
    , titleLabel_(new Label(this))
    , doneButton_(new Button(this)) {}

void CategoryItemsSelectionViewController::viewDidLoad() {
    setupUI();
}

void CategoryItemsSelectionViewController::setupUI() {
    setBackgroundColor(DynamicColor(DynamicColor::white(0.97), DynamicColor::white(0.08)));

    titleLabel_->setText(titleText_);
    titleLabel_->setFont(Font::bold(20));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = kPickerSpacing;
    layout.minimumLineSpacing = kPickerSpacing;
    layout.sectionInset = QMarginsF(kPickerMargin, kPickerMargin, kPickerMargin, kPickerMargin);
    collectionView_ = new CollectionView(layout, this);
    collectionView_->setBackgroundColor(SystemColor::clear());
    collectionView_->registerCell<CategoryItemCell>(kItemCellIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setCollectionDelegate(this);

    doneButton_->setTitle(Localization::text("commonDone"));
    doneButton_->setTitleColor(UIColor::appPrimary());
    doneButton_->setTitleFont(Font::system(16, Font::Weight::semibold));
    doneButton_->setFocusPolicy(Qt::StrongFocus);
    connect(doneButton_, &Button::clicked, this, &CategoryItemsSelectionViewController::doneButtonTapped);

    collectionView_->reloadData();
    viewDidLayoutSubviews();
}

void CategoryItemsSelectionViewController::viewDidLayoutSubviews() {
    if (!collectionView_)
        return;
    const QMarginsF safe = safeAreaInsets();
    const qreal top = safe.top() + kPickerMargin;
    const QRectF done(width() - kPickerMargin - 60, top, 60, 44);
    doneButton_->setFrame(done);
    const qreal titleRight = done.left() - kPickerMargin;
    titleLabel_->setFrame(QRectF(kPickerMargin, top, qMax<qreal>(0, titleRight - kPickerMargin), 44));
    const qreal gridTop = done.bottom() + 8;
    collectionView_->setFrame(QRectF(0, gridTop, width(), qMax<qreal>(0, height() - safe.bottom() - gridTop)));
    collectionView_->invalidateLayout();
}

void CategoryItemsSelectionViewController::doneButtonTapped() {
    dismiss(true);
}

int CategoryItemsSelectionViewController::numberOfItems(CollectionView*, int) {
    return int(items_.size());
}

CollectionViewCell* CategoryItemsSelectionViewController::cellForItem(CollectionView* collectionView,
                                                                      const IndexPath& path) {
    auto* cell = static_cast<CategoryItemCell*>(collectionView->dequeueReusableCell(kItemCellIdentifier, path));
    if (path.item >= 0 && path.item < items_.size()) {
        const Entry& entry = items_[path.item];
        cell->configure(entry.name, selectedId_ && *selectedId_ == entry.id);
    }
    return cell;
}

void CategoryItemsSelectionViewController::didSelectItem(CollectionView*, const IndexPath& path) {
    if (path.item < 0 || path.item >= items_.size())
        return;
    const qint64 id = items_[path.item].id;
    if (onItemSelected_)
        onItemSelected_(id);
    dismiss(true);
}

std::optional<QSizeF> CategoryItemsSelectionViewController::sizeForItem(CollectionView*, const IndexPath&) {
    // Four values a row: the width less the two margins and three gaps, in quarters.
    const qreal w = width() > 0 ? width() : Screen::bounds().width();
    return QSizeF((w - 2 * kPickerMargin - 3 * kPickerSpacing) * 0.25, kPickerCellHeight);
}

} // namespace corvale
