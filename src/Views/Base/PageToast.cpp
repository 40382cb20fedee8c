#include "Views/Base/PageToast.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace corvale::PageToast {

namespace {
constexpr qreal kBottomOffset = 120;
constexpr qreal kSideMargin = 60;
constexpr qreal kHorizontalPadding = 16;
constexpr qreal kVerticalPadding = 10;
const char* const kPageToastName = "pageToast";
} // namespace

View* show(View* host, const QString& text) {
    auto* container = new View(host);
    container->setObjectName(QLatin1String(kPageToastName));
    container->setBackgroundColor(DynamicColor(QColor::fromRgbF(0, 0, 0, 0.8)));
    container->setCornerRadius(20);
    container->setClipsToBounds(true);
    container->setUserInteractionEnabled(false);
    auto* label = new Label(container);
    label->setText(text);
    label->setTextColor(SystemColor::white());
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Font::system(14));
    label->setNumberOfLines(0);
    const qreal maxLabelWidth = std::max<qreal>(1, host->bounds().width() - 2 * kSideMargin - 2 * kHorizontalPadding);
    const QSizeF size = label->sizeThatFits(maxLabelWidth);
    const qreal labelWidth = std::min(maxLabelWidth, std::ceil(size.width()) + 1);
    const qreal labelHeight = std::ceil(size.height());
    label->setFrame(QRectF(kHorizontalPadding, kVerticalPadding, labelWidth, labelHeight));
    const QSizeF box(labelWidth + 2 * kHorizontalPadding, labelHeight + 2 * kVerticalPadding);
    container->setFrame(QRectF((host->bounds().width() - box.width()) / 2,
                               host->bounds().height() - kBottomOffset - box.height(), box.width(), box.height()));
    container->setAlpha(0);
    container->show();
    container->raise();
    QPointer<View> toast(container);
    Animator::animate(fadeMs, {{container, "alpha", 1.0}}, Animator::Curve::easeInOut, [toast](bool finished) {
        if (!toast || !finished)
            return;
        Animator::animate(
            fadeMs, {{toast.data(), "alpha", 0.0}}, Animator::Curve::easeInOut,
            [toast](bool) {
                // With animations off (tests) the toast is kept, faded out, so that what was said can be read.
                if (toast && Animator::isEnabled())
                    toast->deleteLater();
            },
            visibleMs);
    });
    return container;
}

QString currentText(const QWidget* host) {
    if (!host)
        return {};
    const auto toasts = host->findChildren<View*>(QLatin1String(kPageToastName), Qt::FindDirectChildrenOnly);
    auto* label = toasts.isEmpty() ? nullptr : toasts.last()->findChild<Label*>();
    return label ? label->text() : QString();
}

} // namespace corvale::PageToast
