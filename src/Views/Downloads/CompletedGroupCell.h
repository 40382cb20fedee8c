#pragma once

#include "Models/DownloadGroup.h"
#include "Views/Downloads/BaseDownloadCell.h"

namespace corvale {

// A downloaded show: its total size, a badge with the number of downloaded episodes and a disclosure arrow, which
// edit mode hides. GUI thread only.
class CompletedGroupCell final : public BaseDownloadCell {
    Q_OBJECT
public:
    explicit CompletedGroupCell(QWidget* parent = nullptr);

    void configure(const DownloadGroup& group, bool isLast, bool isEditing);
    [[nodiscard]] View* episodeCountBadge() const { return episodeCountBadge_; }
    [[nodiscard]] Label* episodeCountLabel() const { return episodeCountLabel_; }
    [[nodiscard]] ImageView* arrowImageView() const { return arrowImageView_; }

    void prepareForReuse() override;

protected:
    void setupSubviews() override;
    void layoutCard(const QRectF& card) override;

private:
    View* episodeCountBadge_ = nullptr;
    Label* episodeCountLabel_ = nullptr;
    ImageView* arrowImageView_ = nullptr;
};

} // namespace corvale
