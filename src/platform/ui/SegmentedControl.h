#pragma once

#include "platform/ui/View.h"

#include <QStringList>

namespace corvale {

// A row of equally wide segments of which one is selected, drawn as a rounded track with a raised thumb under the
// selected title. A tap on another segment (or Left/Right on the focused control) selects it and emits
// valueChanged; setSelectedSegmentIndex() never emits. A disabled control is dimmed and takes no input.
// GUI thread only.
class SegmentedControl final : public View {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles, QWidget* parent = nullptr);

    [[nodiscard]] int numberOfSegments() const { return int(titles_.size()); }
    [[nodiscard]] QString titleForSegment(int index) const { return titles_.value(index); }
    [[nodiscard]] int selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(int index);
    // Selects `index` as a tap does, emitting valueChanged when the selection changed.
    void tapSegment(int index);
    [[nodiscard]] QRectF segmentFrame(int index) const;

    [[nodiscard]] QSize sizeHint() const override { return {240, 32}; }

signals:
    void valueChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStringList titles_;
    int selected_ = 0;
};

} // namespace corvale
