#pragma once

#include "Views/BaseIndicatorView.h"

namespace corvale {

class Label;

// The seek target of the horizontal pan: a forward or backward icon over "current / total".
class ProgressIndicatorView final : public BaseIndicatorView {
    Q_OBJECT
public:
    explicit ProgressIndicatorView(QWidget* parent = nullptr);

    void update(const QString& currentTime, const QString& totalTime, bool forward);
    [[nodiscard]] Label* timeLabel() const { return timeLabel_; }
    [[nodiscard]] bool isForward() const { return forward_; }

protected:
    void layoutSubviews() override;

private:
    Label* timeLabel_ = nullptr;
    bool forward_ = true;
};

} // namespace corvale
