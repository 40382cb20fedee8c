#pragma once

#include "platform/ui/CollectionViewCell.h"

#include <QSizeF>

namespace corvale {

class Label;

// One chip of the category tab's open filter row, in three looks: plain, selected (filled with the accent) and
// action (the "more" and "clear" chips, accent text on a faint accent). GUI thread only.
class FilterChipCell final : public CollectionViewCell {
    Q_OBJECT
public:
    static constexpr qreal chipHeight = 32;

    explicit FilterChipCell(QWidget* parent = nullptr);

    void configure(const QString& title, bool selected, bool action);
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    void prepareForReuse() override;

    // The size a chip with this title takes: its text on one line with the chip's padding.
    [[nodiscard]] static QSizeF sizeForTitle(const QString& title);

protected:
    void layoutSubviews() override;

private:
    Label* titleLabel_;
};

} // namespace corvale
