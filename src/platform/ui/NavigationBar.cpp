#include "platform/ui/NavigationBar.h"

#include "platform/core/Localization.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SystemColor.h"

#include <QFontMetricsF>
#include <QPainter>

namespace corvale {

namespace {

// The least room in which a bar shows its title cut short: in less, what is left ("Do…") says nothing.
constexpr qreal kMinimumCutTitleWidth = 160;

} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : View(parent)
    , back_(new Button(this))
    , left_(new Button(this))
    , right_(new Button(this))
    , title_(new Label(this))
    , titleColor_(SystemColor::label())
    , largeTitleColor_(SystemColor::label())
    , tint_(SystemColor::systemBlue()) {
    setBackgroundColor(SystemColor::systemBackground());
    back_->setObjectName(QStringLiteral("navigationBackButton"));
    left_->setObjectName(QStringLiteral("navigationLeftButton"));
    right_->setObjectName(QStringLiteral("navigationRightButton"));
    updateBackImage();
    back_->setTitleFont(Font::system(17));
    back_->setAccessibleName(Localization::text("commonBack"));
    connect(back_, &Button::clicked, this, &NavigationBar::backTapped);
    title_->setFont(Font::system(17, Font::Weight::semibold));
    title_->setAlignment(Qt::AlignCenter);
    for (Button* button : {left_, right_}) {
        button->setTitleFont(Font::system(17));
    }
    connect(left_, &Button::clicked, this, [this] {
        if (item_ && item_->leftBarButtonItem()) {
            item_->leftBarButtonItem()->trigger();
        }
    });
    connect(right_, &Button::clicked, this, [this] {
        if (item_ && item_->rightBarButtonItem()) {
            item_->rightBarButtonItem()->trigger();
        }
    });
    right_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(right_, &QWidget::customContextMenuRequested, this, [this](const QPoint&) {
        BarButtonItem* item = item_ ? item_->rightBarButtonItem() : nullptr;
        if (!item || item->menu().empty() || !item->isEnabled()) {
            return;
        }
        // The app's own action sheet inside the window, in its appearance: a desktop popup would be light and
        // could reach past the phone-shaped window.
        ViewController* presenter = nullptr;
        for (QWidget* w = parentWidget(); w && !presenter; w = w->parentWidget()) {
            presenter = qobject_cast<ViewController*>(w);
        }
        if (!presenter) {
            return;
        }
        while (presenter->presentedViewController()) {
            presenter = presenter->presentedViewController();
        }
        auto* sheet = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
        for (const auto& action : item->menu()) {
            AlertController::Action row{action.title,
                                        action.destructive ? AlertController::Action::Style::destructive
                                                           : AlertController::Action::Style::normal,
                                        action.handler};
            row.image = action.image;
            sheet->addAction(std::move(row));
        }
        sheet->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
        presenter->present(sheet, true);
    });
    refresh();
}

void NavigationBar::updateBackImage() {
    back_->setImage(
        Image::systemNamed(isRightToLeft() ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), 20,
                           Font::Weight::semibold));
}

void NavigationBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        updateBackImage();
    }
    View::changeEvent(event);
}

void NavigationBar::setItem(NavigationItem* item, bool showsBack) {
    if (item_) {
        disconnect(item_, nullptr, this, nullptr);
    }
    item_ = item;
    showsBack_ = showsBack;
    if (item) {
        connect(item, &NavigationItem::changed, this, &NavigationBar::refresh);
    }
    refresh();
}

void NavigationBar::setTitleTextColor(const DynamicColor& color) {
    titleColor_ = color;
    title_->setTextColor(color);
}

void NavigationBar::setTintColor(const DynamicColor& color) {
    tint_ = color;
    refresh();
}

void NavigationBar::setShadowHidden(bool hidden) {
    shadowHidden_ = hidden;
    update();
}

void NavigationBar::setTopInset(qreal inset) {
    topInset_ = inset;
    layoutSubviews();
}

void NavigationBar::refresh() {
    title_->setText(item_ ? item_->title() : QString());
    title_->setTextColor(titleColor_);
    back_->setVisible(showsBack_ && !(item_ && item_->hidesBackButton()) && !(item_ && item_->leftBarButtonItem()));
    const auto apply = [this](Button* button, BarButtonItem* item) {
        button->setVisible(item != nullptr);
        if (!item) {
            return;
        }
        button->setTitle(item->title());
        button->setImage(item->image());
        button->setEnabled(item->isEnabled());
        // An item tinted on its own (a red Delete, an accent Send) keeps its colour.
        const DynamicColor tint = item->tintColor().value_or(tint_);
        button->setTitleColor(tint);
        button->setTintColor(tint);
    };
    apply(left_, item_ ? item_->leftBarButtonItem() : nullptr);
    apply(right_, item_ ? item_->rightBarButtonItem() : nullptr);
    const QList<BarButtonItem*> rightItems = item_ ? item_->rightBarButtonItems() : QList<BarButtonItem*>{};
    while (extraRight_.size() < rightItems.size() - 1) {
        auto* button = new Button(this);
        button->setTitleFont(Font::system(17));
        const qsizetype slot = extraRight_.size() + 1;
        button->setObjectName(QStringLiteral("navigationRightButton%1").arg(slot));
        connect(button, &Button::clicked, this, [this, slot] {
            const QList<BarButtonItem*> items = item_ ? item_->rightBarButtonItems() : QList<BarButtonItem*>{};
            if (slot < items.size()) {
                items[slot]->trigger();
            }
        });
        extraRight_.append(button);
    }
    for (qsizetype i = 0; i < extraRight_.size(); ++i) {
        apply(extraRight_[i], i + 1 < rightItems.size() ? rightItems[i + 1] : nullptr);
    }
    back_->setTintColor(tint_);
    back_->setTitleColor(tint_);
    layoutSubviews();
}

void NavigationBar::layoutSubviews() {
    const qreal w = width();
    const qreal top = topInset_;
    const auto place = [&](Button* button, bool leading) {
        const qreal bw = qMax<qreal>(44, button->sizeHint().width());
        button->setFrame(QRectF(leading ? 8 : w - 8 - bw, top, bw, barHeight));
    };
    place(back_, true);
    place(left_, true);
    place(right_, false);
    // Further right items line up leftwards from the first.
    qreal rightEdge = right_->isHidden() ? w - 8 : right_->frame().left();
    for (Button* button : extraRight_) {
        if (button->isHidden()) {
            continue;
        }
        const qreal bw = qMax<qreal>(44, button->sizeHint().width());
        button->setFrame(QRectF(rightEdge - bw, top, bw, barHeight));
        rightEdge -= bw;
    }
    qreal side = 16;
    for (Button* button : {back_, left_, right_}) {
        if (!button->isHidden()) {
            side = qMax(side, button->frame().width() + 16);
        }
    }
    side = qMax(side, w - rightEdge + 8);
    // Centred when it fits there; else in the room between the items; and when the items leave it too little
    // room to say anything (an edit bar's Cancel, Delete and Select All), no title at all rather than a stub.
    const qreal needed = QFontMetricsF(title_->font()).horizontalAdvance(title_->text()) + 2;
    qreal leadingEdge = 16;
    for (Button* button : {back_, left_}) {
        if (!button->isHidden()) {
            leadingEdge = qMax(leadingEdge, button->frame().right() + 8);
        }
    }
    const qreal trailingEdge = qMin(w - 16, rightEdge - 8);
    const qreal room = qMax<qreal>(0, trailingEdge - leadingEdge);
    if (w - 2 * side >= needed || title_->text().isEmpty()) {
        title_->setFrame(QRectF(side, top, qMax<qreal>(0, w - 2 * side), barHeight));
        title_->setVisible(true);
    } else {
        title_->setFrame(QRectF(leadingEdge, top, room, barHeight));
        title_->setVisible(room >= needed || room >= kMinimumCutTitleWidth);
    }
}

void NavigationBar::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    if (shadowHidden_) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), SystemColor::separator().resolved());
}

} // namespace corvale
