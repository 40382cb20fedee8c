/*
 * Shows the subtitle controls in one scrolling column, with a grid whose height can change and a
 * sample subtitle floating above it all. The sample is drawn in the navigation controller when
 * there is one, so it is placed against the whole screen and does not scroll with the controls. It
 * is redrawn after each layout pass and whenever the base class calls updatePreview following a
 * style change. Size, colour and height are read straight from the controls and the current
 * colour, so the stored style has to be loaded before the first drawing.
 */
#include "Controllers/SubtitleStyleViewController.h"

#include "Views/Base/NavigationBarAppearance.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"

#include <QGraphicsDropShadowEffect>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace corvale {

// The order matters: the grid gets a starting height before it is updated, and the preview label
// is created before updatePreview, which does nothing without it.
void SubtitleStyleViewController::viewDidLoad() {
    SubtitleStyleBaseViewController::viewDidLoad();
    setupUI();
    gridHeightConstraint_ = initialGridHeight;
    loadCurrentStyle();
    updateSubtitleGridHeight();
    setupPreviewLabel();
    updatePreview();
}

// Meant to run once, from viewDidLoad, since a second run would connect the font slider twice.
void SubtitleStyleViewController::setupUI() {
    setBackgroundColor(SystemColor::systemBackground());
    setTitle(qtTrId("subtitleStyleTitle"));
    navigationItem()->setTitle(title());
    // The shared look first; of it only the removed hairline stays.
    applyNavigationBarAppearance(this);
    if (NavigationController* navigation = navigationController()) {
        NavigationBar* bar = navigation->navigationBar();
        bar->setBackgroundColor(DynamicColor::clear());
        bar->setTitleTextColor(SystemColor::label());
        bar->setLargeTitleTextColor(SystemColor::label());
        bar->setTintColor(SystemColor::label());
    }
    // Back points to the side where a line of text starts, so the arrow is mirrored in
    // right-to-left layouts.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const Image chevron = Image::systemNamed(
        rightToLeft ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), 18, Font::Weight::bold);
    QPointer<SubtitleStyleViewController> self(this);
    // The standard back button would bypass cancelTapped, and with it the end of a running
    // translation and the host's dismiss callback.
    navigationItem()->setHidesBackButton(true);
    navigationItem()->setLeftBarButtonItem(new BarButtonItem(chevron, [self] {
        if (self) {
            self->cancelTapped();
        }
    }));

    scrollView_->setBackgroundColor(DynamicColor::clear());
    scrollView_->setShowsHorizontalScrollIndicator(false);
    const QList<QPair<Label*, const char*>> titles = {
        {fontSizeLabel_, "subtitleStyleFontSize"},
        {heightLabel_, "subtitleStyleHeight"},
        {textColorLabel_, "subtitleStyleTextColor"},
        {subtitleSelectionLabel_, "subtitleStyleLanguage"},
    };
    for (const auto& [label, key] : titles) {
        label->setText(qtTrId(key));
        label->setFont(Font::system(16, Font::Weight::medium));
        label->setTextColor(SystemColor::label());
    }
    for (Label* label : {fontSizeValueLabel_, heightValueLabel_}) {
        label->setFont(Font::system(14));
        label->setTextColor(SystemColor::secondaryLabel());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fontSizeSlider_->setMinimumValue(12);
    fontSizeSlider_->setMaximumValue(32);
    // Connected after the limits are set, so an adjustment they cause does not count as a font
    // size change.
    connect(fontSizeSlider_, &Slider::valueChanged, this, [this] { fontSizeChanged(); });
    setupTextColorButtons();
    separatorView_->setBackgroundColor(SystemColor::separator());
    // Hiding is half of it: layoutContent also skips this row, so no gap is left where it would
    // stand.
    heightLabel_->setVisible(showHeightControl());
    heightSlider_->setVisible(showHeightControl());
    heightValueLabel_->setVisible(showHeightControl());
    if (showHeightControl()) {
        configureHeightSlider();
    }
    if (hasSyncControls()) {
        setupSyncControls(SystemColor::label());
        syncLabel_->setText(qtTrId("subtitleStyleSync"));
        syncLabel_->setFont(Font::system(16, Font::Weight::medium));
        syncLabel_->setTextColor(SystemColor::label());
    }
}

// The grid height is refreshed before layoutContent reads it, and the preview comes last because
// its place depends on the host's size.
void SubtitleStyleViewController::viewDidLayoutSubviews() {
    SubtitleStyleBaseViewController::viewDidLayoutSubviews();
    const qreal top = safeAreaInsets().top();
    scrollView_->setFrame(QRectF(0, top, width(), std::max<qreal>(0, height() - top)));
    updateSubtitleGridHeight();
    layoutContent();
    updatePreview();
}

// Unlike in the landscape panel, the height row comes below the separator, next to the sync row.
// Both are optional, so the gaps after the separator depend on which of them are present.
void SubtitleStyleViewController::layoutContent() {
    const qreal width = scrollView_->width();
    qreal y = placeTitle(fontSizeLabel_, 20, width);
    y = placeSliderRow(fontSizeSlider_, fontSizeValueLabel_, y + 12, width);
    y = placeTitle(textColorLabel_, y + 32, width);
    y = placeStack(textColorStackView_, y + 12, 32);
    separatorView_->setFrame(QRectF(20, y + 32, std::max<qreal>(0, width - 40), 1));
    y += 32 + 1;
    // A title directly under the separator gets 20, one under a row of controls gets 32. Without
    // height and sync rows the language title therefore stays at 20.
    qreal gapBeforeLanguages = 20;
    if (showHeightControl()) {
        y = placeTitle(heightLabel_, y + 20, width);
        y = placeSliderRow(heightSlider_, heightValueLabel_, y + 12, width);
        gapBeforeLanguages = 32;
    }
    if (syncStackView_) {
        y = placeTitle(syncLabel_, y + (showHeightControl() ? 32 : 20), width);
        y = placeStack(syncStackView_, y + 8, syncStackView_->sizeHint().height());
        gapBeforeLanguages = 32;
    }
    y = placeTitle(subtitleSelectionLabel_, y + gapBeforeLanguages, width);
    // This local hides the base class's static gridHeight() within the method.
    const qreal gridHeight = gridHeightConstraint_.value_or(initialGridHeight);
    collectionView_->setFrame(QRectF(20, y + 12, std::max<qreal>(0, width - 40), gridHeight));
    y += 12 + gridHeight + 20;
    scrollView_->setContentSize(QSizeF(width, y));
}

// The label is parented to this screen once but positioned against it on each update, so both
// calls need to return the same screen.
ViewController* SubtitleStyleViewController::previewHost() {
    if (NavigationController* navigation = navigationController()) {
        return navigation;
    }
    return this;
}

// Creates the label at most once and gives it no frame; updatePreview sets text, font and
// position.
void SubtitleStyleViewController::setupPreviewLabel() {
    if (!showsPreview() || subtitlePreviewLabel_) {
        return;
    }
    subtitlePreviewLabel_ = new Label(previewHost());
    subtitlePreviewLabel_->setAlignment(Qt::AlignCenter);
    subtitlePreviewLabel_->setNumberOfLines(2);
    // The label floats above the controls and would otherwise swallow taps and drags meant for
    // them.
    subtitlePreviewLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The text itself casts the shadow, so the preview reads on any background as the overlay does on video.
    auto* shadow = new QGraphicsDropShadowEffect(subtitlePreviewLabel_);
    shadow->setColor(Qt::black);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    subtitlePreviewLabel_->setGraphicsEffect(shadow);
    subtitlePreviewLabel_->show();
    subtitlePreviewLabel_->raise();
}

// Measures the label only after text and font are set, since both decide its size. The slider
// value is the distance above the bottom margin: in a host 800 high, a value of 100 that fits puts
// the label's bottom edge at 700 minus previewBottomMargin.
void SubtitleStyleViewController::updatePreview() {
    if (!showsPreview() || !subtitlePreviewLabel_) {
        return;
    }
    const QString trimmed = previewSubtitleText().value_or(QString()).trimmed();
    // Blank or missing text falls back to a short sample, so size and colour can still be judged.
    subtitlePreviewLabel_->setText(trimmed.isEmpty() ? QStringLiteral("Aa") : trimmed);
    ViewController* host = previewHost();
    const qreal hostWidth = host->width();
    const qreal hostHeight = host->height();
    const qreal available = hostHeight - (host->safeAreaInsets().top() + 60) - 30 - previewBottomMargin;
    const double value = heightSlider_->value();
    // Caps the offset so that a high slider value does not push the text up under the bar. A host
    // too short for the reserved space gives a negative `available`, and the offset becomes 0.
    const qreal offset = available >= 0 ? std::min<qreal>(value, available) : 0;
    subtitlePreviewLabel_->setFont(Font::bold(fontSizeSlider_->value()));
    subtitlePreviewLabel_->setTextColor(currentTextColor());
    previewBottom_ = -(offset + previewBottomMargin);

    const qreal maxWidth = std::max<qreal>(0, hostWidth - 48);
    // Width comes first, then the height at that width, because capped text may wrap. In a host
    // 390 wide the cap is 342, and text 100 wide starts at x = 145. Rounding up keeps a fraction
    // of a point from forcing a wrap.
    const qreal labelWidth = std::min(std::ceil(subtitlePreviewLabel_->sizeThatFits(-1).width()), maxWidth);
    const qreal labelHeight = std::ceil(subtitlePreviewLabel_->sizeThatFits(labelWidth).height());
    subtitlePreviewLabel_->setFrame(
        QRectF((hostWidth - labelWidth) / 2, hostHeight + *previewBottom_ - labelHeight, labelWidth, labelHeight));
    subtitlePreviewLabel_->raise();
}

// Ends the translation first so that it cannot report into a closing sheet. The host's callback is
// copied into the completion, which does not rely on the sheet still existing and runs after the
// animated dismissal.
void SubtitleStyleViewController::cancelTapped() {
    cancelTranslation();
    auto onDismiss = dismissCallback();
    // Inside a navigation controller the presented screen is the controller, not this sheet.
    ViewController* presented = navigationController() ? static_cast<ViewController*>(navigationController()) : this;
    presented->dismiss(true, [onDismiss] {
        if (onDismiss) {
            onDismiss();
        }
    });
}

} // namespace corvale
