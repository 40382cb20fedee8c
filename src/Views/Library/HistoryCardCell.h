#pragma once

#include "Models/LocalHistoryVideo.h"
#include "platform/ui/CollectionViewCell.h"

#include <QDateTime>

#include <memory>

namespace corvale {

class EditSelectionMarks;
class ImageView;
class Label;
class ProgressView;

// A row of the watch history: a rounded card with the thumbnail, the title, the episode (or category) line, the
// time since it was watched and a progress bar of the last episode, plus the edit-mode marks. GUI thread only.
class HistoryCardCell final : public CollectionViewCell {
    Q_OBJECT
public:
    explicit HistoryCardCell(QWidget* parent = nullptr);
    ~HistoryCardCell() override;

    void configure(const LocalHistoryVideo& entry, bool isEditing, bool isSelected,
                   const QDateTime& now = QDateTime::currentDateTimeUtc());
    [[nodiscard]] bool isEditingMode() const { return isEditingMode_; }
    void setEditingMode(bool editing);
    [[nodiscard]] bool isCellSelected() const { return isCellSelected_; }
    void setCellSelected(bool selected);

    [[nodiscard]] View* cardView() const { return cardView_; }
    [[nodiscard]] ImageView* thumbnailImageView() const { return thumbnailImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* metaLabel() const { return metaLabel_; }
    [[nodiscard]] Label* dateLabel() const { return dateLabel_; }
    [[nodiscard]] ProgressView* progressView() const { return progressView_; }
    [[nodiscard]] EditSelectionMarks* selectionMarks() const { return marks_.get(); }

    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void updateSelectionAppearance();

    View* cardView_;
    ImageView* thumbnailImageView_;
    Label* titleLabel_;
    Label* metaLabel_;
    Label* dateLabel_;
    ProgressView* progressView_;
    std::unique_ptr<EditSelectionMarks> marks_;
    bool isEditingMode_ = false;
    bool isCellSelected_ = false;
};

} // namespace corvale
