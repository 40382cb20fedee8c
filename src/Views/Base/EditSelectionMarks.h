#pragma once

#include <QObject>
#include <QRectF>

class QWidget;

namespace corvale {

class ImageView;
class View;

// The edit-mode marks of a list card: a frame over the card and a check circle in its top-trailing corner. Outside
// edit mode both are hidden; in edit mode a selected card gets a blue frame on a faint blue fill and a filled blue
// check, an unselected one a grey frame and an empty grey circle. The owner places them over its card.
// GUI thread only.
class EditSelectionMarks final {
public:
    // Both views are made children of `parent` (the cell's content view), above what it already holds.
    EditSelectionMarks(QWidget* parent, qreal cornerRadius);

    void apply(bool editing, bool selected);
    // The frame covers `card`; the check circle sits `inset` inside its top and trailing edges.
    void place(const QRectF& card, qreal inset = 8);
    [[nodiscard]] View* selectionOverlay() const { return overlay_; }
    [[nodiscard]] ImageView* checkmarkView() const { return checkmark_; }
    [[nodiscard]] bool showsSelected() const { return selected_; }

private:
    View* overlay_;
    ImageView* checkmark_;
    bool selected_ = false;
};

} // namespace corvale
