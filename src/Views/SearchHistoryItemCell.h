#pragma once

#include "platform/ui/TableViewCell.h"

#include <functional>

namespace corvale {

class Button;
class ImageView;
class Label;

// A row of the search history: a clock, the keyword and a button that deletes the entry. GUI thread only.
class SearchHistoryItemCell final : public TableViewCell {
    Q_OBJECT
public:
    explicit SearchHistoryItemCell(QWidget* parent = nullptr);

    std::function<void()> deleteAction;

    void configure(const QString& keyword);
    void prepareForReuse() override;
    void deleteButtonTapped();

    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Button* deleteButton() const { return deleteButton_; }

protected:
    void layoutSubviews() override;

private:
    View* containerView_;
    ImageView* iconView_;
    Label* titleLabel_;
    Button* deleteButton_;
};

} // namespace corvale
