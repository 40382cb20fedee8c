#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

class QLineEdit;

namespace corvale {

class ImageView;

// A one-line text input: placeholder, secure entry, a keyboard kind, an empty left padding or a side icon, and the
// View's background, corners and border around a frameless editor. The placeholder is also the field's accessible
// name. GUI thread only.
class TextField : public View {
    Q_OBJECT
public:
    enum class KeyboardType { standard, emailAddress, numberPad };
    enum class IconSide { leading, trailing };

    explicit TextField(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    [[nodiscard]] QString placeholder() const;
    void setSecureTextEntry(bool secure);
    [[nodiscard]] bool isSecureTextEntry() const;
    void setKeyboardType(KeyboardType type);
    [[nodiscard]] KeyboardType keyboardType() const { return keyboard_; }
    void setFont(const QFont& font);
    void setTextColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& textColor() const { return textColor_; }
    // Empty room before the text (the left view of a plain field).
    void setLeadingPadding(qreal points);
    // A symbol in a square side view of `sideWidth` points, drawn `iconSize` big and `outerInset` from the outer edge.
    void setSideIcon(const Image& icon, IconSide side, qreal sideWidth = 44, qreal iconSize = 20,
                     qreal outerInset = 12);
    [[nodiscard]] ImageView* sideIconView() const { return icon_; }
    void setEditable(bool editable);
    [[nodiscard]] bool isEditable() const;
    [[nodiscard]] QLineEdit* lineEdit() const { return edit_; }
    [[nodiscard]] bool isEditing() const;
    void becomeFirstResponder();
    void resignFirstResponder();

signals:
    void textChanged(const QString& text);
    void returnPressed();
    void editingDidBegin();
    void editingDidEnd();

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyPalette();

    QLineEdit* edit_;
    ImageView* icon_ = nullptr;
    DynamicColor textColor_;
    KeyboardType keyboard_ = KeyboardType::standard;
    IconSide iconSide_ = IconSide::leading;
    qreal leading_ = 12;
    qreal sideWidth_ = 0;
    qreal iconSize_ = 20;
    qreal outerInset_ = 12;
};

} // namespace corvale
