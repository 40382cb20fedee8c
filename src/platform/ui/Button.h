#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <optional>

namespace corvale {

// A tappable control: a title and/or an image, with per-state title colours (normal, selected, disabled), a
// background, rounded corners, a border and a shadow. `clicked` is the touch-up-inside action: released over the
// button after a press that started on it. GUI thread only.
class Button : public View {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    [[nodiscard]] QString title() const { return title_; }
    void setTitleFont(const QFont& font);
    [[nodiscard]] QFont titleFont() const { return font_; }
    void setTitleColor(const DynamicColor& color);
    [[nodiscard]] DynamicColor titleColor() const { return normalColor_; }
    void setSelectedTitleColor(const DynamicColor& color);
    void setImage(const Image& image);
    [[nodiscard]] const Image& image() const { return image_; }
    // The image while selected; without one the normal image shows in every state.
    void setSelectedImage(const Image& image);
    // The image for the current state.
    [[nodiscard]] const Image& currentImage() const {
        return selected_ && !selectedImage_.isNull() ? selectedImage_ : image_;
    }
    void setTintColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& tintColor() const { return tint_; }
    // Padding around the content, for the natural size.
    void setContentInsets(const QMarginsF& insets);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return selected_; }
    [[nodiscard]] bool isHighlighted() const { return pressed_ && underMouse(); }
    // A number a sheet stores on its buttons (the option value).
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int tag() const { return tag_; }
    // The title colour for the current state.
    [[nodiscard]] QColor currentTitleColor() const;

    // Performs the touch-up-inside action (as a tap would).
    void sendActions();

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked();
    // A press began on the button (touch down).
    void touchDown();
    // The press ended, inside or outside the button, or was cancelled.
    void touchUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space and Return press a focused button.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] qreal titleWidth() const;
    // The glyphs of `text` as the painter's font and device shape it, in the painter's direction, placed on a
    // baseline at 0: shaped once and kept while they stay the same.
    [[nodiscard]] const QList<QGlyphRun>& shapedTitle(const QPainter& painter, const QString& text) const;

    QString title_;
    QFont font_;
    // font_ as the title needs it (Font::forText): what measures and draws it.
    QFont titleFont_;
    // The title's width in titleFont_, measured on first use.
    mutable std::optional<qreal> titleWidth_;
    // The title as last shaped, with what it was shaped for: a button over a playing video is painted on every frame,
    // and shaping its title anew each time cost more than the rest of its paint.
    struct ShapedTitle {
        QString text;
        QFont font;
        int dpi = 0;
        qreal dpr = 1.0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QList<QGlyphRun> runs;
    };
    mutable ShapedTitle shapedTitle_;
    DynamicColor normalColor_;
    DynamicColor selectedColor_;
    bool hasSelectedColor_ = false;
    Image image_;
    Image selectedImage_;
    DynamicColor tint_;
    QMarginsF insets_{8, 4, 8, 4};
    bool selected_ = false;
    bool pressed_ = false;
    int tag_ = 0;
};

} // namespace corvale
