#pragma once

#include "Views/BaseProgressIndicatorView.h"

namespace corvale {

// The volume level of the pan gesture: a speaker whose waves follow the level, over the bars, in the frosted look.
class VolumeIndicatorView final : public BaseProgressIndicatorView {
    Q_OBJECT
public:
    explicit VolumeIndicatorView(QWidget* parent = nullptr);

    void setProgress(float level) override;
    void updateIcon(float level);
    [[nodiscard]] QString iconName() const { return iconName_; }
    // The symbol for a level: slashed at exactly 0, then one, two or three waves.
    [[nodiscard]] static QString iconName(float level);

private:
    QString iconName_;
};

} // namespace corvale
