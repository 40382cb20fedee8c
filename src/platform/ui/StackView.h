#pragma once

#include "platform/ui/View.h"

#include <QList>
#include <QPointer>

namespace corvale {

// Lays out its arranged views in a row or a column: spacing, equal or natural sizes, and cross-axis alignment.
// A hidden arranged view takes no space. GUI thread only.
class StackView : public View {
    Q_OBJECT
public:
    enum class Axis { horizontal, vertical };
    enum class Distribution { fill, fillEqually };
    enum class Alignment { fill, leading, center, trailing };

    explicit StackView(Axis axis = Axis::horizontal, QWidget* parent = nullptr);

    void addArrangedSubview(QWidget* view);
    void insertArrangedSubview(QWidget* view, int index);
    // Takes the view out of the arrangement and out of the view tree (it is deleted later).
    void removeArrangedSubviewFromTree(QWidget* view);
    void removeAllArrangedSubviewsFromTree();
    // Takes the view out of the arrangement and hides it; the caller keeps it (a view it holds in a field).
    void takeArrangedSubview(QWidget* view);
    [[nodiscard]] QList<QWidget*> arrangedSubviews() const;

    void setSpacing(qreal spacing);
    [[nodiscard]] qreal spacing() const { return spacing_; }
    void setDistribution(Distribution distribution);
    void setAlignment(Alignment alignment);
    [[nodiscard]] Axis axis() const { return axis_; }

    [[nodiscard]] QSize sizeHint() const override;
    // The height the column needs within `width` (vertical stacks of wrapping labels).
    [[nodiscard]] qreal heightThatFits(qreal width) const;

protected:
    void layoutSubviews() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QList<QWidget*> visibleViews() const;
    [[nodiscard]] static QSizeF naturalSize(QWidget* view, qreal crossLimit, Axis axis);

    Axis axis_;
    Distribution distribution_ = Distribution::fill;
    Alignment alignment_ = Alignment::fill;
    qreal spacing_ = 0;
    QList<QPointer<QWidget>> arranged_;
};

} // namespace corvale
