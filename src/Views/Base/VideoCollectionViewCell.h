#pragma once

#include "Views/Base/BaseCollectionViewCell.h"
#include "Views/Base/VideoCardView.h"

#if __has_include("Models/ShowItem.h")
#include "Models/ShowItem.h"
#define CORVALE_VIDEO_CARDS_HAVE_SHOW_ITEM 1
#endif

#include <memory>

namespace corvale {

// The portrait show card of the home tab's rows (cover 1.4 times as high as wide), filled from a show dictionary.
class VideoCollectionViewCell final : public BaseCollectionViewCell {
    Q_OBJECT
public:
    static constexpr qreal coverRatio = 1.4;

    explicit VideoCollectionViewCell(QWidget* parent = nullptr);
    ~VideoCollectionViewCell() override;

#ifdef CORVALE_VIDEO_CARDS_HAVE_SHOW_ITEM
    // Parses the show card and fills the card without a score.
    void configure(const QVariantMap& show) {
        card().fill(ShowItem::fromDictionary(show));
    }
#endif
    // Fills the card from a parsed show card.
    template <typename Show>
    void fill(const Show& show) {
        card().fill(show);
    }

    [[nodiscard]] VideoCardView& card() const {
        return *card_;
    }
    void prepareForReuse() override;

protected:
    void setupUI() override;
    void layoutSubviews() override;

private:
    std::unique_ptr<VideoCardView> card_;
};

} // namespace corvale
