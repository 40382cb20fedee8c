#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

// A row of a list: content on the left, an accessory (disclosure arrow or check mark) on the right, and a grey
// highlight while pressed unless the selection style is none. Lists are collection views with full-width rows.
// GUI thread only.
class TableViewCell : public CollectionViewCell {
    Q_OBJECT
public:
    enum class AccessoryType { none, disclosureIndicator, checkmark };
    enum class SelectionStyle { none, standard };
    static constexpr qreal accessoryWidth = 34;

    explicit TableViewCell(QWidget* parent = nullptr);

    void setAccessoryType(AccessoryType type);
    [[nodiscard]] AccessoryType accessoryType() const { return accessory_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }
    [[nodiscard]] SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setHighlighted(bool highlighted) override;
    // The row's natural height for `width` (subclasses with wrapping text override it).
    [[nodiscard]] virtual qreal preferredHeight(qreal width) const;

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    AccessoryType accessory_ = AccessoryType::none;
    SelectionStyle selectionStyle_ = SelectionStyle::standard;
};

} // namespace corvale
