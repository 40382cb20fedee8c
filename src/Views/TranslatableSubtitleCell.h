#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

class ActivityIndicatorView;
class ImageView;
class Label;
class ShapeLayer;

// A language the subtitles can be machine-translated into: an orange tile with a dashed border and a sparkles mark,
// which turns into a spinner while its translation runs. GUI thread only.
class TranslatableSubtitleCell final : public CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("TranslatableSubtitleCell");

    explicit TranslatableSubtitleCell(QWidget* parent = nullptr);

    // The width a cell of `cellWidth` leaves its name, beside the sparkles mark.
    [[nodiscard]] static qreal nameWidth(qreal cellWidth);

    void configure(const QString& languageName, bool isBusy);
    // The grid's size for names (SubtitleGridCell::nameFontSize); the full size until told.
    void setNameFontSize(qreal size);
    void prepareForReuse() override;

    [[nodiscard]] Label* languageLabel() const { return languageLabel_; }
    [[nodiscard]] ImageView* aiIcon() const { return aiIcon_; }
    [[nodiscard]] ActivityIndicatorView* activityIndicator() const { return activityIndicator_; }
    [[nodiscard]] ShapeLayer* dashedBorderLayer() const { return dashedBorderLayer_; }
    [[nodiscard]] bool isBusy() const { return busy_; }

protected:
    void layoutSubviews() override;

private:
    void applyLook();

    Label* languageLabel_;
    ImageView* aiIcon_;
    ActivityIndicatorView* activityIndicator_;
    ShapeLayer* dashedBorderLayer_;
    bool busy_ = false;
    qreal nameFontSize_ = 13;
};

} // namespace corvale
