/*
 * Builds a page sheet from two fixed texts, a title in a header and a description in a scroll
 * view, and lays both out by hand. The constructor only creates the view tree; loading styles and
 * fills it and sets the sheet's height. Each layout pass measures the title, derives the header's
 * height from it and gives the scroll view the space left. It ends in updateContentSize, which
 * places the text and sets the scroll range, and which runs once more when the sheet has appeared.
 */
#include "Controllers/DescriptionViewController.h"

#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"

#include <algorithm>

namespace corvale {

namespace {
constexpr qreal kDescriptionInset = 20;
constexpr qreal kDescriptionHeaderMin = 60;
constexpr qreal kDescriptionHeaderMax = 120;
// Equals the tallest header less its padding: 120 - 16 - 16 = 88.
constexpr qreal kDescriptionTitleMaxHeight = 88;

void styleDescriptionLabel(Label* label, const QFont& font) {
    label->setFont(font);
    label->setTextColor(SystemColor::label());
    label->setNumberOfLines(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setBackgroundColor(SystemColor::clear());
}
} // namespace

// Members are initialised in the order the class declares them, and that order matters here:
// headerView_ and scrollView_ must exist before the views parented to them.
DescriptionViewController::DescriptionViewController(QString videoName, QString descriptionText, QWidget* parent)
    : ViewController(parent)
    , videoName_(std::move(videoName))
    , descriptionText_(std::move(descriptionText))
    , headerView_(new View(this))
    , separatorView_(new View(headerView_))
    , titleLabel_(new Label(headerView_))
    , closeButton_(new Button(headerView_))
    , scrollView_(new ScrollView(this))
    , descriptionLabel_(new Label(scrollView_->contentView())) {
    setModalPresentationStyle(ModalPresentationStyle::pageSheet);
}

void DescriptionViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    configureSheet();
}

void DescriptionViewController::setupUI() {
    setBackgroundColor(SystemColor::systemBackground());
    headerView_->setBackgroundColor(SystemColor::systemBackground());
    separatorView_->setBackgroundColor(DynamicColor(QColor(255, 255, 255, 51)));
    styleDescriptionLabel(titleLabel_, Font::bold(18));
    styleDescriptionLabel(descriptionLabel_, Font::system(16));
    titleLabel_->setText(videoName_.isEmpty() ? Localization::text("videoDetailDescription") : videoName_);
    descriptionLabel_->setText(descriptionText_.isEmpty() ? Localization::text("videoDetailNoDescription")
                                                          : descriptionText_);
    closeButton_->setImage(Image::systemNamed(QStringLiteral("xmark.circle.fill"), 28, Font::Weight::medium));
    closeButton_->setTintColor(SystemColor::secondaryLabel());
    closeButton_->setBackgroundColor(SystemColor::clear());
    closeButton_->setContentInsets(QMarginsF());
    closeButton_->setAccessibleName(Localization::text("commonClose"));
    connect(closeButton_, &Button::clicked, this, &DescriptionViewController::closeButtonTapped);
    scrollView_->setShowsVerticalScrollIndicator(true);
    scrollView_->setShowsHorizontalScrollIndicator(false);
}

void DescriptionViewController::configureSheet() {
    // Nine tenths of the screen, as it is when the sheet is made: the page shows a little above it.
    setSheetDetents({Detent::custom(0.9 * Screen::bounds().height())});
    setPrefersGrabberVisible(true);
}

void DescriptionViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    updateContentSize();
}

void DescriptionViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const QMarginsF safe = safeAreaInsets();
    const qreal w = width();
    // The header grows with a long title (up to four lines), between 60 and 120 points.
    const qreal titleWidth = std::max<qreal>(0, w - kDescriptionInset - 12 - 36 - kDescriptionInset);
    const qreal titleHeight = std::min(kDescriptionTitleMaxHeight, titleLabel_->sizeThatFits(titleWidth).height());
    // A title 22 high gives 16 + 22 + 16 = 54, which is raised to 60; one cut off at 88 gives
    // exactly 120.
    const qreal headerHeight = std::clamp(16 + titleHeight + 16, kDescriptionHeaderMin, kDescriptionHeaderMax);
    headerView_->setFrame(QRectF(0, safe.top(), w, headerHeight));
    // Placed in the header's own coordinates, so the safe area's top is not added again.
    separatorView_->setFrame(QRectF(0, headerHeight - 0.5, w, 0.5));
    closeButton_->setFrame(QRectF(w - kDescriptionInset - 36, (headerHeight - 36) / 2, 36, 36));
    titleLabel_->setFrame(QRectF(kDescriptionInset, 16, titleWidth, titleHeight));
    const qreal scrollTop = safe.top() + headerHeight;
    scrollView_->setFrame(QRectF(0, scrollTop, w, std::max<qreal>(0, height() - safe.bottom() - scrollTop)));
    updateContentSize();
}

void DescriptionViewController::updateContentSize() {
    QRectF area = scrollView_->bounds();
    // Before the scroll view has a frame its width is zero, so the sheet's own bounds stand in; if
    // those are empty too, nothing is changed.
    if (area.width() <= 0)
        area = bounds();
    const qreal w = area.width();
    if (w <= 0)
        return;
    // The inset applies on both sides: a width of 390 leaves 350 for the text.
    const qreal textWidth = std::max<qreal>(0, w - 2 * kDescriptionInset);
    // The stored text is measured, not a stand-in shown for an empty one.
    const qreal measured = Label::textHeight(descriptionText_, descriptionLabel_->labelFont(), textWidth);
    const qreal shownHeight = descriptionLabel_->sizeThatFits(textWidth).height();
    descriptionLabel_->setFrame(QRectF(kDescriptionInset, kDescriptionInset, textWidth, shownHeight));
    const qreal visible = scrollView_->height() > 0 ? scrollView_->height() : 100;
    // The 20 above and below the text count towards the range. Text 300 high needs 340, so in a
    // visible height of 500 the range stays 500; text 600 high gives 640 and scrolls.
    scrollView_->setContentSize(QSizeF(w, std::max(measured + 2 * kDescriptionInset, visible)));
}

void DescriptionViewController::closeButtonTapped() {
    dismiss(true);
}

} // namespace corvale
