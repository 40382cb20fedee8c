#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

class ImageView;
class Label;

// A square of the picker's episode grid: the episode number and a check mark, green when the episode is queued or
// downloaded at the chosen resolution, blue when selected, grey otherwise (downloaded wins over selected).
// GUI thread only.
class EpisodeDownloadCell final : public CollectionViewCell {
    Q_OBJECT
public:
    enum class State { normal, selected, downloaded };

    explicit EpisodeDownloadCell(QWidget* parent = nullptr);

    void configure(int episodeNumber, bool isSelected, bool isDownloaded);
    [[nodiscard]] Label* numberLabel() const { return numberLabel_; }
    [[nodiscard]] ImageView* checkmarkImageView() const { return checkmarkImageView_; }
    [[nodiscard]] State state() const { return state_; }

protected:
    void layoutSubviews() override;

private:
    Label* numberLabel_;
    ImageView* checkmarkImageView_;
    State state_ = State::normal;
};

} // namespace corvale
