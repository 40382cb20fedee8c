/*
 * Gives assistive technology a role, a name, a state and a press action for the kit's views. Once
 * ensureInstalled() has registered the factory, Qt calls it for an object and gets a
 * ViewAccessible if the object is a View. That wrapper fixes its role when it is made, but reads
 * name, value and state from the live widget at each query. Names come from nameOf(), which can
 * also be called directly without any wrapper.
 */
#include "platform/ui/Accessibility.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/ViewController.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace corvale {

namespace {

// A symbol's name read as words: "arrow.down.circle" -> "arrow down circle".
QString spoken(QString name) {
    return name.replace(QLatin1Char('.'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
}

// A symbol's name wins over an asset's, so an asset called "empty_box" is read as "empty box". An
// image with neither gives an empty name.
QString imageName(const Image& image) {
    if (image.isSymbol()) {
        return spoken(image.symbolName());
    }
    if (!image.assetName().isEmpty()) {
        return spoken(image.assetName());
    }
    return {};
}

// A cell is read as the texts it shows, in reading order.
QString cellText(const QWidget* cell) {
    QStringList parts;
    // findChildren searches the whole subtree, so labels nested in inner containers are read too.
    auto labels = cell->findChildren<Label*>();
    // Positions are mapped into the cell because labels may have different parents. Labels at
    // (60,10), (10,40) and (10,10) are read third, first, second: the top row from left to right,
    // then the lower one. Labels at the same point keep the order in which they were found.
    std::stable_sort(labels.begin(), labels.end(), [cell](const Label* a, const Label* b) {
        const QPoint pa = a->mapTo(cell, QPoint(0, 0));
        const QPoint pb = b->mapTo(cell, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (const Label* label : labels) {
        // Visibility is asked relative to the cell, so a cell that is itself not on screen still
        // has a text, while labels hidden inside it are left out.
        if (label->isVisibleTo(cell) && !label->text().trimmed().isEmpty()) {
            parts << label->text().trimmed();
        }
    }
    return parts.join(QStringLiteral(", "));
}

QAccessible::Role roleOf(const QWidget* w) {
    if (qobject_cast<const Button*>(w)) {
        return QAccessible::Button;
    }
    if (qobject_cast<const Switch*>(w)) {
        return QAccessible::CheckBox;
    }
    if (qobject_cast<const Slider*>(w)) {
        return QAccessible::Slider;
    }
    if (qobject_cast<const Label*>(w)) {
        return QAccessible::StaticText;
    }
    if (qobject_cast<const ImageView*>(w)) {
        return QAccessible::Graphic;
    }
    if (qobject_cast<const CollectionViewCell*>(w)) {
        return QAccessible::Cell;
    }
    if (qobject_cast<const PageControl*>(w)) {
        return QAccessible::Indicator;
    }
    if (qobject_cast<const CollectionView*>(w)) {
        return QAccessible::List;
    }
    // An AlertController is also a ViewController, so it must be tested before the pane case below
    // or it would be reported as a plain pane.
    if (qobject_cast<const AlertController*>(w)) {
        return QAccessible::AlertMessage;
    }
    if (qobject_cast<const ScrollView*>(w) || qobject_cast<const ViewController*>(w)) {
        return QAccessible::Pane;
    }
    return QAccessible::Client;
}

class ViewAccessible final : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* widget)
        : QAccessibleWidget(widget, roleOf(widget)) {}

    // The name is whatever nameOf() returns, even when empty; other kinds of text, and the value
    // of a view that is not a slider, fall back to Qt's widget.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Accessibility::nameOf(widget());
        }
        if (t == QAccessible::Value) {
            if (const auto* slider = qobject_cast<const Slider*>(widget())) {
                return QString::number(slider->value());
            }
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* toggle = qobject_cast<const Switch*>(widget())) {
            s.checkable = true;
            s.checked = toggle->isOn();
        }
        if (const auto* button = qobject_cast<const Button*>(widget())) {
            s.pressed = button->isHighlighted();
            s.checked = button->isSelected();
        }
        if (const auto* cell = qobject_cast<const CollectionViewCell*>(widget())) {
            s.selectable = true;
            s.selected = cell->isSelected();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    // Handles a press for the three pressable kinds and passes other actions, such as taking the
    // focus, to Qt's widget.
    void doAction(const QString& name) override {
        if (name != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (auto* button = qobject_cast<Button*>(widget())) {
            button->sendActions();
        } else if (auto* toggle = qobject_cast<Switch*>(widget())) {
            // This press does not arrive as an input event, which Qt withholds from disabled
            // widgets, so the switch's enabled state is checked here.
            if (toggle->isEnabled()) {
                toggle->toggle();
            }
        } else if (auto* cell = qobject_cast<CollectionViewCell*>(widget())) {
            // A cell does not select itself: the nearest enclosing collection does it by index
            // path. If the collection has no path for the cell, nothing happens.
            for (QWidget* w = cell->parentWidget(); w; w = w->parentWidget()) {
                if (auto* collection = qobject_cast<CollectionView*>(w)) {
                    if (const auto path = collection->indexPathForCell(cell)) {
                        collection->selectItem(*path);
                    }
                    break;
                }
            }
        }
    }

private:
    // Used both to offer the press and to carry it out, so the two agree; a new pressable kind
    // also needs its own branch in doAction().
    [[nodiscard]] bool pressable() const {
        return qobject_cast<Button*>(widget()) || qobject_cast<Switch*>(widget()) ||
               qobject_cast<CollectionViewCell*>(widget());
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* view = qobject_cast<View*>(object);
    // A null result tells Qt that this factory does not handle the object, which leaves it to
    // other factories.
    return view ? new ViewAccessible(view) : nullptr;
}

} // namespace

namespace Accessibility {

void ensureInstalled() {
    // The initialiser of a local static runs on the first call only, so each View can call this at
    // no real cost.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

QString nameOf(const QWidget* widget) {
    if (!widget) {
        return {};
    }
    // The owner's explicit name comes first, so it overrides a title or text the view shows.
    if (!widget->accessibleName().isEmpty()) {
        return widget->accessibleName();
    }
    if (const auto* button = qobject_cast<const Button*>(widget)) {
        return button->title().isEmpty() ? imageName(button->image()) : button->title();
    }
    if (const auto* label = qobject_cast<const Label*>(widget)) {
        return label->text();
    }
    if (const auto* image = qobject_cast<const ImageView*>(widget)) {
        return imageName(image->image());
    }
    if (qobject_cast<const CollectionViewCell*>(widget)) {
        return cellText(widget);
    }
    if (const auto* alert = qobject_cast<const AlertController*>(widget)) {
        return alert->alertTitle().isEmpty() ? alert->message() : alert->alertTitle();
    }
    if (const auto* screen = qobject_cast<const ViewController*>(widget)) {
        return screen->title();
    }
    return {};
}

} // namespace Accessibility
} // namespace corvale
