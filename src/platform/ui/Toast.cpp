/*
 * Shows one toast at a time in a window, as a direct child of that window, and keeps no pointer to
 * it: find() looks it up by object name. A toast that is fading out or has been replaced carries
 * the "leaving" property, which makes find() pass over it. show() drops the old toast, measures
 * and places the new one, fades it in and starts the timer that leads to removeAnimated().
 */
#include "platform/ui/Toast.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

#include <QPointer>
#include <QTimer>

namespace corvale::Toast {

namespace {

constexpr qreal kMaxWidth = 300;
constexpr qreal kPadding = 16;
constexpr qreal kBottomOffset = 120;
constexpr int kToastFadeMs = 250;
const char* const kToastName = "corvaleToast";

class ToastView final : public View {
public:
    explicit ToastView(QWidget* parent)
        : View(parent)
        , label(new Label(this)) {
        setObjectName(QLatin1String(kToastName));
        setBackgroundColor(DynamicColor(QColor(0, 0, 0, 200), QColor(58, 58, 60, 235)));
        setCornerRadius(12);
        setUserInteractionEnabled(false);
        label->setFont(Font::system(15, Font::Weight::medium));
        label->setTextColor(DynamicColor(QColor(Qt::white)));
        label->setNumberOfLines(0);
        label->setAlignment(Qt::AlignCenter);
    }
    Label* label;
};

ToastView* find(QWidget* view) {
    if (!view || !view->window()) {
        return nullptr;
    }
    // ToastView declares no Q_OBJECT, so the type test goes by its base's meta object; the name is
    // what tells a toast from the window's other child views.
    const auto toasts = view->window()->findChildren<ToastView*>(QLatin1String(kToastName), Qt::FindDirectChildrenOnly);
    for (ToastView* toast : toasts) {
        if (!toast->property("leaving").toBool()) {
            return toast;
        }
    }
    return nullptr;
}

void removeAnimated(ToastView* toast) {
    // Marked before the fade starts, so a toast on its way out no longer counts as current.
    toast->setProperty("leaving", true);
    QPointer<ToastView> guard(toast);
    Animator::animate(kToastFadeMs, {{toast, "alpha", 0.0}}, Animator::Curve::easeIn, [guard](bool) {
        // The window may delete the toast during the fade; the guard is then null.
        if (guard) {
            guard->deleteLater();
        }
    });
}

} // namespace

void show(QWidget* view, const QString& text, int durationMs) {
    if (!view || !view->window()) {
        return;
    }
    QWidget* window = view->window();
    if (ToastView* old = find(view)) {
        old->setProperty("leaving", true);
        // deleteLater() waits for the event loop, so the old toast is hidden at once to keep the
        // two from overlapping.
        old->hide();
        old->deleteLater();
    }
    auto* toast = new ToastView(window);
    toast->label->setText(text);
    // The text wraps at 300 - 32 = 268. A text of 100 by 18 makes a toast of 132 by 42; in a
    // window 800 high with no bottom inset it spans 638 to 680.
    const QSizeF textSize = toast->label->sizeThatFits(kMaxWidth - 2 * kPadding);
    const QSizeF size(textSize.width() + 2 * kPadding, textSize.height() + 24);
    const qreal bottom = window->height() - Screen::safeAreaInsets().bottom() - kBottomOffset;
    toast->setFrame(QRectF((window->width() - size.width()) / 2, bottom - size.height(), size.width(), size.height()));
    toast->label->setFrame(QRectF(kPadding, 12, textSize.width(), textSize.height()));
    // Set before show(), so the toast does not flash at full strength before the fade.
    toast->setAlpha(0);
    toast->show();
    toast->raise();
    Animator::animate(kToastFadeMs, {{toast, "alpha", 1.0}}, Animator::Curve::easeOut);
    QPointer<ToastView> guard(toast);
    // With the toast as context, the timer dies with it when a newer one replaces it. The duration
    // includes the fade-in but not the fade-out: at 2000 the toast is gone after about 2250.
    QTimer::singleShot(durationMs, toast, [guard] {
        if (guard) {
            removeAnimated(guard);
        }
    });
}

QWidget* current(QWidget* view) {
    return find(view);
}

QString currentText(QWidget* view) {
    ToastView* toast = find(view);
    return toast ? toast->label->text() : QString();
}

} // namespace corvale::Toast
