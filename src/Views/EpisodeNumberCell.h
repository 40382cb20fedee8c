#pragma once

#include "Views/Base/BaseCollectionViewCell.h"

namespace corvale {

class Label;

// A numbered tile of the episode picker: the episode's position, blue with a blue glow while it is the episode that
// plays. GUI thread only.
class EpisodeNumberCell final : public BaseCollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("EpisodeNumberCell");

    explicit EpisodeNumberCell(QWidget* parent = nullptr);

    void configure(int number, bool isCurrent);
    void prepareForReuse() override;

    [[nodiscard]] Label* numberLabel() const { return numberLabel_; }
    [[nodiscard]] bool isCurrent() const { return isCurrent_; }

protected:
    void setupUI() override;
    void layoutSubviews() override;

private:
    Label* numberLabel_;
    bool isCurrent_ = false;
};

} // namespace corvale
