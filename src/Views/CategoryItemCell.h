#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

class Label;

// One value in the filter value picker's grid; the chosen value is drawn in the accent on a faint accent. A name too
// wide for the cell shrinks down to 0.8 of its font size. GUI thread only.
class CategoryItemCell final : public CollectionViewCell {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 13;
    static constexpr qreal minimumScaleFactor = 0.8;

    explicit CategoryItemCell(QWidget* parent = nullptr);

    void configure(const QString& name, bool selected);
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] bool isShownSelected() const { return selected_; }

protected:
    void layoutSubviews() override;

private:
    void fitFont();

    Label* titleLabel_;
    bool selected_ = false;
};

} // namespace corvale
