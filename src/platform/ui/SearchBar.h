#pragma once

#include "platform/ui/View.h"

class QLineEdit;

namespace corvale {

class ImageView;

// A search field: a rounded grey field with a magnifying glass, a placeholder and plain-text editing (no
// auto-correction on the desktop). Every change of the text emits textChanged. GUI thread only.
class SearchBar final : public View {
    Q_OBJECT
public:
    static constexpr qreal preferredHeight = 52;

    explicit SearchBar(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    [[nodiscard]] QString placeholder() const;
    [[nodiscard]] QLineEdit* textField() const { return field_; }

signals:
    void textChanged(const QString& text);

protected:
    void layoutSubviews() override;

private:
    View* background_;
    ImageView* icon_;
    QLineEdit* field_;
};

} // namespace corvale
