#pragma once

#include "platform/ui/View.h"

class QPlainTextEdit;

namespace corvale {

// A multi-line plain-text input that scrolls inside itself, with the View's background, corners and border and an
// inset around the text. Plain text only: nothing typed or pasted is read as markup. GUI thread only.
class TextView : public View {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    void setFont(const QFont& font);
    void setTextColor(const DynamicColor& color);
    [[nodiscard]] const DynamicColor& textColor() const { return textColor_; }
    void setTextContainerInset(qreal inset);
    [[nodiscard]] bool isEditing() const;
    [[nodiscard]] QPlainTextEdit* editor() const { return edit_; }
    void becomeFirstResponder();
    void resignFirstResponder();

signals:
    void textChanged(const QString& text);
    void editingDidBegin();
    void editingDidEnd();

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPalette();

    QPlainTextEdit* edit_;
    DynamicColor textColor_;
    qreal inset_ = 8;
};

} // namespace corvale
