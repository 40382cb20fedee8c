#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

class ImageView;
class Label;

// A language of the subtitle panels' grid (a track, or the switch that turns subtitles off), marked with a blue
// border and a check mark while it is the one in use. GUI thread only.
class SubtitleGridCell final : public CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("SubtitleGridCell");

    explicit SubtitleGridCell(QWidget* parent = nullptr);

    void configure(const QString& title, bool isSelected);
    void prepareForReuse() override;

    [[nodiscard]] Label* languageLabel() const { return languageLabel_; }
    [[nodiscard]] ImageView* checkmarkImageView() const { return checkmarkImageView_; }
    [[nodiscard]] bool isMarked() const { return marked_; }

protected:
    void layoutSubviews() override;

private:
    void applyLook();

    Label* languageLabel_;
    ImageView* checkmarkImageView_;
    bool marked_ = false;
};

} // namespace corvale
