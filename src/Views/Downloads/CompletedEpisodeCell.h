#pragma once

#include "Models/DownloadTask.h"
#include "platform/ui/TableViewCell.h"

#include <memory>

namespace corvale {

class EditSelectionMarks;
class ImageView;
class Label;

// One downloaded episode at one resolution: the cover, the episode title, a resolution badge, the size and a play
// symbol, which edit mode hides in favour of the selection marks. GUI thread only.
class CompletedEpisodeCell final : public TableViewCell {
    Q_OBJECT
public:
    explicit CompletedEpisodeCell(QWidget* parent = nullptr);
    ~CompletedEpisodeCell() override;

    void configure(const DownloadTask& task, bool isEditing);
    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] ImageView* coverImageView() const { return coverImageView_; }
    [[nodiscard]] Label* episodeLabel() const { return episodeLabel_; }
    [[nodiscard]] Label* resolutionLabel() const { return resolutionLabel_; }
    [[nodiscard]] Label* sizeLabel() const { return sizeLabel_; }
    [[nodiscard]] ImageView* playIconImageView() const { return playIconImageView_; }
    [[nodiscard]] EditSelectionMarks* selectionMarks() const { return marks_.get(); }
    [[nodiscard]] bool isEditingMode() const { return isEditingMode_; }

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    void updateSelectionAppearance();

    View* containerView_;
    ImageView* coverImageView_;
    Label* episodeLabel_;
    View* resolutionBadge_;
    Label* resolutionLabel_;
    Label* sizeLabel_;
    ImageView* playIconImageView_;
    std::unique_ptr<EditSelectionMarks> marks_;
    bool isEditingMode_ = false;
};

} // namespace corvale
