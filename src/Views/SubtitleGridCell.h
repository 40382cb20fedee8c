#pragma once

#include "platform/ui/CollectionViewCell.h"

#include <QList>

#include <utility>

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

    // The size every language name of one grid is written in: the full size when each name fits its cell on one
    // line, else 80 % of it for all of them (a name still too wide wraps), so that the grid reads as one. `names`
    // pairs each name with the width its cell leaves it (nameWidth of the cell's kind).
    [[nodiscard]] static qreal nameFontSize(const QList<std::pair<QString, qreal>>& names);
    // The width a cell of `cellWidth` leaves its name.
    [[nodiscard]] static qreal nameWidth(qreal cellWidth);

    void configure(const QString& title, bool isSelected);
    // The grid's size for names (nameFontSize); the full size until told.
    void setNameFontSize(qreal size);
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
    qreal nameFontSize_;
};

} // namespace corvale
