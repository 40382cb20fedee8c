#pragma once

#include "Views/Base/BaseCollectionViewCell.h"

namespace corvale {

class Label;

// A square chip of the show page's episode strip: the episode's position number, and the blue highlighted look
// (lifted a little larger, with a blue glow) while it is the selected episode. The page works the highlight out
// from its selection each time it configures the chip. GUI thread only.
class EpisodeCell final : public BaseCollectionViewCell {
    Q_OBJECT
    Q_PROPERTY(qreal chipScale READ scale WRITE setScale)
public:
    static inline const QString reuseIdentifier = QStringLiteral("EpisodeCell");
    static constexpr qreal chipSize = 48;
    static constexpr qreal highlightedScale = 1.05;
    // The highlight lifts the chip (or lets it down) over this long, easing out.
    static constexpr int styleAnimationMs = 200;

    explicit EpisodeCell(QWidget* parent = nullptr);

    void configure(int number, bool highlighted);
    void prepareForReuse() override;

    [[nodiscard]] Label* numberLabel() const { return numberLabel_; }
    [[nodiscard]] bool isChipHighlighted() const { return highlighted_; }
    // The drawn scale of the chip about its centre (1 at rest).
    [[nodiscard]] qreal scale() const { return scale_; }

protected:
    void setupUI() override;
    void layoutSubviews() override;

private:
    void setScale(qreal scale);

    Label* numberLabel_;
    bool highlighted_ = false;
    qreal scale_ = 1;
};

} // namespace corvale
