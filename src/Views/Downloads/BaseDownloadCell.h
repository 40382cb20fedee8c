#pragma once

#include "Views/Base/BaseTableViewCell.h"

#include <memory>

namespace corvale {

class EditSelectionMarks;
class ImageView;
class Label;

// The card of a downloads row: a rounded card inset in the row with the cover on the left, a title and a detail
// line, and a hairline under the card (hidden on the last row). Subclasses add their own views in setupSubviews()
// and place them in layoutCard(); in edit mode they show the selection marks over the card. GUI thread only.
class BaseDownloadCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit BaseDownloadCell(QWidget* parent = nullptr);
    ~BaseDownloadCell() override;

    // A byte count as the rows show it: megabytes with one decimal below 1024 MB, else gigabytes.
    [[nodiscard]] static QString sizeText(qint64 bytes);

    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] View* separatorView() const { return separatorView_; }
    [[nodiscard]] ImageView* coverImageView() const { return coverImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* detailLabel() const { return detailLabel_; }
    [[nodiscard]] EditSelectionMarks* selectionMarks() const { return marks_.get(); }
    [[nodiscard]] bool isEditingMode() const { return isEditingMode_; }

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;

protected:
    void setupUI() override;
    virtual void setupSubviews() {}
    // Places the subclass's views inside the card (`card` is the card's bounds).
    virtual void layoutCard(const QRectF& card);
    void layoutSubviews() override;
    // An empty text shows the "photo" symbol and loads nothing.
    void loadCover(const QString& cover);
    // Stores the mode; the marks are redrawn only when it changed.
    void setEditingMode(bool editing);
    void updateSelectionAppearance();

private:
    View* containerView_ = nullptr;
    View* separatorView_ = nullptr;
    ImageView* coverImageView_ = nullptr;
    Label* titleLabel_ = nullptr;
    Label* detailLabel_ = nullptr;
    std::unique_ptr<EditSelectionMarks> marks_;
    bool isEditingMode_ = false;
};

} // namespace corvale
