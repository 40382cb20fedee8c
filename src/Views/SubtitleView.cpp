/*
 * Shows the current cue in one label laid over the picture and keeps its text, look and place in
 * step with the manager and the shared style. bind() brings cue text and visibility in on the main
 * thread. A new text fills the label, places it and asks the host for height through
 * onPreferredHeightNeeded; the resize that follows returns through layoutSubviews, which places
 * the label again. bottomConstant_ is the distance these steps share, so it has to be updated
 * before placeLabel() runs.
 */
#include "Views/SubtitleView.h"

#include "Services/SubtitleManager.h"
#include "Services/SubtitleStyleService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColor.h"

#include <QGraphicsDropShadowEffect>

#include <cmath>

namespace corvale {

namespace {
constexpr qreal minimumOverlayHeight = 30;
constexpr qreal sideInset = 16;
constexpr qreal fixedBottom = 10;
constexpr int subtitleFadeMs = 200;
} // namespace

SubtitleView::SubtitleView(QWidget* parent)
    : View(parent) {
    // Presses fall through to what lies beneath, so the overlay can cover the picture without
    // taking its taps and drags.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    label_ = new Label(this);
    label_->setTextColor(SystemColor::white());
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label_->setNumberOfLines(0);
    label_->setFont(Font::bold(16));
    auto* shadow = new QGraphicsDropShadowEffect(label_);
    shadow->setColor(Qt::black);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    label_->setGraphicsEffect(shadow);
    label_->hide();
    bottomConstant_ = bottomOffset();
}

SubtitleView::~SubtitleView() = default;

bool SubtitleView::isLandscape() const {
    if (const QWidget* w = window(); w && w != this) {
        return w->width() > w->height();
    }
    return Screen::isLandscape();
}

// The cap counts when it is set, not negative and below the style's own offset: with an offset of
// 60, a cap of 40 gives 40, while a cap of 80 or of -5 leaves 60.
qreal SubtitleView::bottomOffset() const {
    qreal offset = SubtitleStyleService::shared().bottomOffset(isLandscape());
    if (maxBottomOffset && *maxBottomOffset >= 0 && *maxBottomOffset < offset) {
        offset = *maxBottomOffset;
    }
    return offset;
}

// Blank text, spaces included, answers the minimum of 30. Otherwise the label is measured at the
// view's width less both insets: a view 320 wide measures at 288, and a text 37.2 tall answers 38
// + 2 = 40.
qreal SubtitleView::preferredHeight() const {
    if (subtitleText_.trimmed().isEmpty()) {
        return minimumOverlayHeight;
    }
    const qreal width = std::max<qreal>(1, bounds().width() - 2 * sideInset);
    return std::ceil(label_->sizeThatFits(width).height()) + 2;
}

void SubtitleView::requestHeight() {
    if (!onPreferredHeightNeeded) {
        return;
    }
    // With the fixed offset too: a cue of several lines needs the room, or the label cuts it to one.
    const qreal offset = ignoreBottomOffset ? fixedBottom : bottomOffset();
    // Noted before the callback, because a layout the callback brings about compares its width
    // with this one and would otherwise ask for the same height again.
    requestedForWidth_ = bounds().width();
    onPreferredHeightNeeded(offset + std::max(preferredHeight(), minimumOverlayHeight));
}

// Call it once, after subtitleManager is set: without a manager it subscribes to nothing, and a
// second call adds a second pair of subscriptions beside the first.
void SubtitleView::bind() {
    if (!subtitleManager) {
        return;
    }
    QPointer<SubtitleView> self(this);
    cancellables_.push_back(
        subtitleManager->currentSubtitleText.publisher().receiveOnMain().sink([self](const QString& text) {
            if (self) {
                self->subtitleText_ = text;
                self->updateText();
            }
        }));
    cancellables_.push_back(subtitleManager->isSubtitleVisible.publisher().receiveOnMain().sink([self](bool visible) {
        if (self) {
            self->isVisible_ = visible;
            self->updateVisibility();
        }
    }));
}

void SubtitleView::fadeLabel() {
    Animator::animate(subtitleFadeMs, {{label_, "alpha", isVisible_ ? 1.0 : 0.0}});
}

// An empty cue hides the label at once, without a fade and without asking for a new height, so the
// overlay keeps the room of the cue before it.
void SubtitleView::updateText() {
    if (subtitleText_.isEmpty()) {
        label_->hide();
        return;
    }
    label_->setText(subtitleText_);
    label_->setVisible(isVisible_);
    placeLabel();
    requestHeight();
    fadeLabel();
}

void SubtitleView::updateVisibility() {
    label_->setVisible(isVisible_ && !subtitleText_.isEmpty());
    fadeLabel();
}

void SubtitleView::applyStyle() {
    const auto& style = SubtitleStyleService::shared();
    label_->setFont(Font::bold(style.fontSize()));
    label_->setTextColor(DynamicColor(style.textColor()));
    label_->setBackgroundColor(DynamicColor(style.backgroundColor()));
    if (ignoreBottomOffset) {
        bottomConstant_ = fixedBottom;
        placeLabel();
        requestHeight();
        return;
    }
    bottomConstant_ = bottomOffset();
    placeLabel();
    requestHeight();
}

// Centres the label and stands it on the line bottomConstant_ above the view's bottom. In a view
// of 320 by 50 with a constant of 10, a text of 100.3 by 19.2 gets a frame 103 wide and 20 high at
// x 108.5, y 20. A text taller than the room above that line is cut to it.
void SubtitleView::placeLabel() {
    const qreal maxWidth = std::max<qreal>(1, bounds().width() - 2 * sideInset);
    const QSizeF size = label_->sizeThatFits(maxWidth);
    const qreal width = std::min(maxWidth, std::ceil(size.width()) + 2);
    const qreal height = std::min(std::ceil(size.height()), std::max<qreal>(0, bounds().height() - bottomConstant_));
    const qreal bottom = bounds().height() - bottomConstant_;
    label_->setFrame(QRectF((bounds().width() - width) / 2, bottom - height, width, height));
}

void SubtitleView::paintEvent(QPaintEvent* event) {
    // The overlay is clear: only its label shows, and the label paints itself. Over a playing picture it is painted
    // on every frame, so with nothing of its own to show it takes no painter.
    if (resolvedBackgroundColor().alpha() == 0 && borderWidth() <= 0 && label_->shadow().opacity <= 0) {
        return;
    }
    View::paintEvent(event);
}

void SubtitleView::layoutSubviews() {
    placeLabel();
    // The lines a cue takes follow the width: a new width asks again for the height it needs.
    if (!subtitleText_.isEmpty() && bounds().width() != requestedForWidth_) {
        requestHeight();
    }
    if (ignoreBottomOffset || !parentWidget() || parentWidget()->height() <= 0) {
        return;
    }
    // The parent's height stands for a resize or a rotation, after which another offset may apply.
    // An unchanged height ends here, so the layout that answers a height request does not start
    // the next request.
    const qreal height = parentWidget()->height();
    if (height == lastSuperviewHeight_) {
        return;
    }
    lastSuperviewHeight_ = height;
    bottomConstant_ = bottomOffset();
    placeLabel();
    requestHeight();
}

} // namespace corvale
