/*
 * Builds two rows of a form: a grid in which one issue type is picked, and a text field with a
 * placeholder. The grid's row is its own data source and delegate: a tap goes through
 * didSelectItem to selectItem, which stores selectedIndex, reloads the tiles so that they take
 * their colours from it, and then reports the index. The text row keeps its placeholder as
 * ordinary text inside the field, and two flags tell the viewer's typing from text the code wrote.
 * Code that sets selectedIndex itself has to call reloadGrid() for the tiles to follow.
 */
#include "Views/SupportFormCells.h"

#include "Views/Base/UIColor.h"
#include "platform/core/Localization.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TextView.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace corvale {

namespace {

// The two 12-point gaps between three columns are the 24 that sizeForItem takes off the width;
// change them together or the third tile no longer fits its line.
CollectionViewFlowLayout issueGridLayout() {
    CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = 12;
    layout.minimumLineSpacing = 12;
    return layout;
}

} // namespace

// The cases follow the order of SupportIssueTypes::all. The fifth entry, index 4, takes its purple
// from the default, and so does an index outside the table.
DynamicColor SupportIssueTypes::color(int index) {
    switch (index) {
    case 0:
        return SystemColor::systemRed();
    case 1:
        return SystemColor::systemYellow();
    case 2:
        return SystemColor::systemBlue();
    case 3:
        return SystemColor::systemGreen();
    default:
        return SystemColor::systemPurple();
    }
}

IssueTypeButtonCell::IssueTypeButtonCell(QWidget* parent)
    : CollectionViewCell(parent)
    , cardView_(new View(contentView()))
    , iconImageView_(new ImageView(cardView_))
    , titleLabel_(new Label(cardView_)) {
    cardView_->setBackgroundColor(UIColor::appFill());
    cardView_->setCornerRadius(12);
    cardView_->setBorder(1, UIColor::appBorder());
    iconImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    titleLabel_->setFont(Font::system(13, Font::Weight::medium));
    titleLabel_->setTextColor(SystemColor::label());
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setNumberOfLines(2);
}

// Both branches set the same five properties, because a dequeued tile may still wear the look of
// the item it showed before.
void IssueTypeButtonCell::updateAppearance(bool selected, const DynamicColor& typeColor) {
    if (selected) {
        cardView_->setBackgroundColor(typeColor);
        cardView_->setBorder(1, typeColor);
        iconImageView_->setTintColor(QColor(Qt::white));
        titleLabel_->setTextColor(QColor(Qt::white));
        titleLabel_->setFont(Font::system(13, Font::Weight::bold));
    } else {
        cardView_->setBackgroundColor(UIColor::appFill());
        cardView_->setBorder(1, UIColor::appBorder());
        iconImageView_->setTintColor(typeColor);
        titleLabel_->setTextColor(SystemColor::label());
        titleLabel_->setFont(Font::system(13, Font::Weight::medium));
    }
    setSelected(selected);
}

void IssueTypeButtonCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    const QRectF card = contentView()->bounds().adjusted(4, 4, -4, -4);
    cardView_->setFrame(card);
    // The icon and a two-line title share the 76-point card.
    iconImageView_->setFrame(QRectF((card.width() - 28) / 2, 9, 28, 28));
    // The title starts below the icon at 9 + 28 + 4 = 41 and ends 4 above the card's bottom, which
    // leaves it 31 points in a card 76 high. A card too small for that gives a height of 0, not a
    // negative one.
    titleLabel_->setFrame(
        QRectF(8, 9 + 28 + 4, qMax<qreal>(0, card.width() - 16), qMax<qreal>(0, card.height() - 4 - (9 + 28 + 4))));
}

IssueTypeCell::IssueTypeCell(QWidget* parent)
    : TableViewCell(parent)
    , collectionView_(new CollectionView(issueGridLayout(), contentView())) {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(DynamicColor::clear());
    // Two lines of 84-point tiles and the 12-point gap between them make 180, exactly rowHeight,
    // so the grid has nothing to scroll.
    collectionView_->setScrollEnabled(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    setAccessibleName(Localization::text("supportIssueType"));
    collectionView_->registerCell<IssueTypeButtonCell>(QStringLiteral("IssueTypeButtonCell"));
    collectionView_->setDataSource(this);
    collectionView_->setCollectionDelegate(this);
}

void IssueTypeCell::reloadGrid() {
    collectionView_->reloadData();
}

// A null from the grid passes through the cast as null, so callers have to check the result.
IssueTypeButtonCell* IssueTypeCell::tile(int index) const {
    return qobject_cast<IssueTypeButtonCell*>(collectionView_->cellForItem({0, index}));
}

int IssueTypeCell::numberOfItems(CollectionView*, int) {
    return SupportIssueTypes::count;
}

CollectionViewCell* IssueTypeCell::cellForItem(CollectionView* collectionView, const IndexPath& path) {
    auto* tile = static_cast<IssueTypeButtonCell*>(
        collectionView->dequeueReusableCell(QStringLiteral("IssueTypeButtonCell"), path));
    const auto& entry = SupportIssueTypes::all[qBound(0, path.item, SupportIssueTypes::count - 1)];
    const QString title = Localization::text(entry.titleKey);
    tile->iconImageView()->setImage(Image::systemNamed(QString::fromLatin1(entry.symbol), 32));
    tile->iconImageView()->setAccessibleName(title);
    tile->titleLabel()->setText(title);
    tile->setAccessibleName(title);
    // With no choice made yet the optional is empty and equals no index, so every tile is drawn
    // unselected.
    tile->updateAppearance(selectedIndex == path.item, SupportIssueTypes::color(path.item));
    return tile;
}

void IssueTypeCell::didSelectItem(CollectionView*, const IndexPath& path) {
    selectItem(path.item);
}

// An index outside the table is ignored without a report. The choice is stored and drawn before
// the callback runs, so a handler that reads selectedIndex sees the new value. Tapping the
// selected tile again reports it again.
void IssueTypeCell::selectItem(int index) {
    if (index < 0 || index >= SupportIssueTypes::count)
        return;
    selectedIndex = index;
    reloadGrid();
    if (onIssueTypeSelected)
        onIssueTypeSelected(index);
}

// Three tiles to a line: a grid 348 wide gives (348 - 24) / 3 = 108 for each, so the five types
// fall into a line of three and a line of two.
std::optional<QSizeF> IssueTypeCell::sizeForItem(CollectionView* collectionView, const IndexPath&) {
    return QSizeF(qMax<qreal>(0, (collectionView->width() - 24) / 3), 84);
}

void IssueTypeCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    collectionView_->setFrame(contentView()->bounds());
}

void IssueTypeCell::paintEvent(QPaintEvent*) {
    // The grid is the row: no highlight or separator of its own.
}

IssueDescriptionCell::IssueDescriptionCell(QWidget* parent)
    : TableViewCell(parent)
    , textView_(new TextView(contentView())) {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(DynamicColor::clear());
    textView_->setFont(Font::system(16));
    textView_->setBackgroundColor(UIColor::appFill());
    textView_->setCornerRadius(12);
    textView_->setBorder(1, UIColor::appBorder());
    textView_->setTextContainerInset(16);
    textView_->setTextColor(SystemColor::label());
    connect(textView_, &TextView::editingDidBegin, this, &IssueDescriptionCell::beginEditing);
    connect(textView_, &TextView::editingDidEnd, this, &IssueDescriptionCell::endEditing);
    // Text the code writes must not reach the form as the viewer's words: settingText_ covers the
    // moment of the write, showingPlaceholder_ the whole time the placeholder stands in the field.
    connect(textView_, &TextView::textChanged, this, [this](const QString& text) {
        if (!settingText_ && !showingPlaceholder_ && onTextChanged)
            onTextChanged(text);
    });
}

// No text and an empty text are treated alike: both put the placeholder in the field. A row
// configured again replaces whatever the field held, without reporting a change.
void IssueDescriptionCell::configure(const QString& placeholder, const std::optional<QString>& text) {
    placeholder_ = placeholder;
    setAccessibleName(placeholder);
    textView_->setAccessibleName(placeholder);
    textView_->editor()->setAccessibleName(placeholder);
    settingText_ = true;
    if (text && !text->isEmpty()) {
        showingPlaceholder_ = false;
        textView_->setText(*text);
        textView_->setTextColor(SystemColor::label());
    } else {
        showingPlaceholder_ = true;
        textView_->setText(placeholder);
        textView_->setTextColor(SystemColor::secondaryLabel());
    }
    settingText_ = false;
}

// The placeholder is emptied out under settingText_, so the clearing is not reported; once
// showingPlaceholder_ falls, the viewer's own edits are. onBeginEditing runs at every start of
// editing, with or without a placeholder.
void IssueDescriptionCell::beginEditing() {
    if (showingPlaceholder_) {
        settingText_ = true;
        textView_->setText(QString());
        settingText_ = false;
        showingPlaceholder_ = false;
        textView_->setTextColor(SystemColor::label());
    }
    if (onBeginEditing)
        onBeginEditing();
}

// A text of spaces or line breaks counts as empty and gives way to the placeholder. The swap is
// not reported through onTextChanged.
void IssueDescriptionCell::endEditing() {
    if (!textView_->text().trimmed().isEmpty())
        return;
    settingText_ = true;
    textView_->setText(placeholder_);
    settingText_ = false;
    showingPlaceholder_ = true;
    textView_->setTextColor(SystemColor::secondaryLabel());
}

void IssueDescriptionCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    textView_->setFrame(contentView()->bounds().adjusted(16, 8, -16, -8));
}

void IssueDescriptionCell::paintEvent(QPaintEvent*) {
    // The field is the row: no highlight or separator of its own.
}

} // namespace corvale
