#pragma once

#include "platform/ui/View.h"

#include <QTimer>

namespace corvale {

// The spinner above a list: pulling the list down past the threshold starts refreshing and emits valueChanged; the
// owner calls endRefreshing() when the reload is done. GUI thread only.
class RefreshControl final : public View {
    Q_OBJECT
public:
    static constexpr qreal controlHeight = 60;
    static constexpr qreal triggerDistance = 80;

    explicit RefreshControl(QWidget* parent = nullptr);

    void beginRefreshing();
    void endRefreshing();
    [[nodiscard]] bool isRefreshing() const { return refreshing_; }
    // How far the pull has gone, 0…1, drawn as the spinner filling in.
    void setPullProgress(qreal progress);
    void setTintColor(const DynamicColor& color);

signals:
    void valueChanged();
    void refreshingChanged(bool refreshing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool refreshing_ = false;
    qreal progress_ = 0;
    int phase_ = 0;
    QTimer spin_;
    DynamicColor tint_;
};

} // namespace corvale
