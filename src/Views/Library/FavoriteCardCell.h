#pragma once

#include "Models/LocalFavoriteVideo.h"
#include "platform/ui/CollectionViewCell.h"

#include <QDateTime>

#include <memory>

namespace corvale {

class EditSelectionMarks;
class ImageView;
class Label;

// A card of the favourites grid: the 16:9 thumbnail with a heart badge, the title in up to two lines and the time
// since it became a favourite. In edit mode the card gets a rounded background with a shadow, its contents move
// `editInset` inwards and the selection marks show. GUI thread only.
class FavoriteCardCell final : public CollectionViewCell {
    Q_OBJECT
public:
    static constexpr qreal editInset = 12;

    explicit FavoriteCardCell(QWidget* parent = nullptr);
    ~FavoriteCardCell() override;

    // The card's height for a column `width` wide (the grid reserves exactly this).
    [[nodiscard]] static qreal heightForWidth(qreal width, bool editing);

    void configure(const LocalFavoriteVideo& favorite, bool isEditing,
                   const QDateTime& now = QDateTime::currentDateTimeUtc());
    [[nodiscard]] View* cardView() const { return cardView_; }
    [[nodiscard]] ImageView* thumbnailImageView() const { return thumbnailImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* dateLabel() const { return dateLabel_; }
    [[nodiscard]] EditSelectionMarks* selectionMarks() const { return marks_.get(); }
    [[nodiscard]] bool isEditingMode() const { return isEditingMode_; }

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void updateLayoutForEditMode();
    void updateSelectionAppearance();

    View* cardView_;
    ImageView* thumbnailImageView_;
    Label* titleLabel_;
    Label* dateLabel_;
    ImageView* heartIcon_;
    std::unique_ptr<EditSelectionMarks> marks_;
    bool isEditingMode_ = false;
};

} // namespace corvale
