#pragma once

#include "Views/Base/VideoCardView.h"
#include "platform/ui/CollectionViewCell.h"

#if __has_include("Models/ShowItem.h")
#include "Models/ShowItem.h"
#define CORVALE_VIDEO_CARDS_HAVE_SHOW_ITEM 1
#endif

#include <memory>

namespace corvale {

// The landscape show card of the grids (cover 0.5625 times as high as wide), filled from a show card, with the
// score as the first item of its tag row.
class VideoGridCollectionViewCell final : public CollectionViewCell {
    Q_OBJECT
public:
    static constexpr qreal coverRatio = 0.5625;

    explicit VideoGridCollectionViewCell(QWidget* parent = nullptr);
    ~VideoGridCollectionViewCell() override;

#ifdef CORVALE_VIDEO_CARDS_HAVE_SHOW_ITEM
    void configure(const ShowItem& show) {
        card_->fill(show);
    }
#endif
    template <typename Show>
    void fill(const Show& show) {
        card_->fill(show);
    }

    [[nodiscard]] VideoCardView& card() const {
        return *card_;
    }
    void prepareForReuse() override;

protected:
    void setupUI();
    void layoutSubviews() override;

private:
    std::unique_ptr<VideoCardView> card_;
};

} // namespace corvale
