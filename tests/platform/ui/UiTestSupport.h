#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextBreakChecks.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for the Qt values the UI tests compare.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}
QT_END_NAMESPACE

namespace corvale {
inline void PrintTo(const IndexPath& path, std::ostream* out) {
    *out << '[' << path.section << ", " << path.item << ']';
}
} // namespace corvale

namespace corvale::test {

// Whether `text` is a text key (lower camel case, as "commonRefresh" or its truncated "commonRefre…") rather
// than words: what a viewer sees when a table is missing or a key has no entry.
inline bool looksLikeTextKey(QString text) {
    static const QRegularExpression key(QStringLiteral("^[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*$"));
    if (text.endsWith(QStringLiteral("…"))) {
        text.chop(1);
    }
    return key.match(text).hasMatch();
}

// Every text on screen in `root` (labels and button titles, as drawn) that is a raw key.
inline QStringList rawKeysShown(QWidget* root) {
    QStringList keys;
    for (auto* label : root->findChildren<Label*>()) {
        if (!label->isVisibleTo(root)) {
            continue;
        }
        for (const QString& line : label->displayedLines()) {
            if (looksLikeTextKey(line)) {
                keys << line;
            }
        }
    }
    for (auto* button : root->findChildren<Button*>()) {
        if (button->isVisibleTo(root) && looksLikeTextKey(button->title())) {
            keys << button->title();
        }
    }
    return keys;
}

// The controls, cells and pictures on screen in `root` that a screen reader could not name (or that have no role
// of their kind), described for the failure message.
inline QStringList unnamedControls(QWidget* root) {
    QStringList missing;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) {
            continue;
        }
        QAccessible::Role expected = QAccessible::NoRole;
        if (qobject_cast<Button*>(w)) {
            expected = QAccessible::Button;
        } else if (qobject_cast<Switch*>(w)) {
            expected = QAccessible::CheckBox;
        } else if (qobject_cast<Slider*>(w)) {
            expected = QAccessible::Slider;
        } else if (qobject_cast<CollectionViewCell*>(w)) {
            expected = QAccessible::Cell;
        } else if (auto* image = qobject_cast<ImageView*>(w); image && !image->image().isNull()) {
            expected = QAccessible::Graphic;
        }
        if (expected == QAccessible::NoRole) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->role() != expected || iface->text(QAccessible::Name).trimmed().isEmpty()) {
            missing << QString::fromLatin1(w->metaObject()->className());
        }
    }
    return missing;
}

// Writes `widget` as <name>.png into $CORVALE_SCREENSHOTS when it is set (the look of a component, for people).
// Whether or not pictures are kept, a raw text key on screen, or a control a screen reader cannot name, fails the
// test.
inline void saveScreenshot(QWidget* widget, const QString& name) {
    const QStringList keys = rawKeysShown(widget);
    EXPECT_TRUE(keys.isEmpty()) << name.toStdString() << " shows raw text keys: " << keys.join(", ").toStdString();
    const QStringList unnamed = unnamedControls(widget);
    EXPECT_TRUE(unnamed.isEmpty()) << name.toStdString()
                                   << " has controls without a name: " << unnamed.join(", ").toStdString();
    const QString dir = screenshotsDirectory();
    if (dir.isEmpty()) {
        return;
    }
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Mouse input as the window would deliver it: to the deepest widget under the point, through the application's
// event filters, climbing to the parents while ignored.
class Finger final {
public:
    explicit Finger(QWidget* window)
        : window_(window) {}

    void press(const QPointF& at) {
        target_ = window_->childAt(at.toPoint());
        if (!target_) {
            target_ = window_;
        }
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    void move(const QPointF& at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF& at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void tap(const QPointF& at) {
        press(at);
        release(at);
    }
    void drag(const QPointF& from, const QPointF& to, int steps = 8) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (qreal(i) / steps));
        }
        release(to);
    }

private:
    void send(QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* target = target_ ? target_.data() : window_;
        const QPointF local = QPointF(target->mapFrom(window_, at.toPoint())) + (at - QPointF(at.toPoint()));
        QMouseEvent event(type, local, window_->mapToGlobal(at), button, buttons, Qt::NoModifier);
        event.setTimestamp(++stamp_);
        QApplication::sendEvent(target, &event);
        if (type == QEvent::MouseButtonRelease) {
            target_ = nullptr;
        }
    }

    QWidget* window_;
    QPointer<QWidget> target_;
    static inline quint64 stamp_ = 1000;
};

} // namespace corvale::test
