#pragma once

// What the password change and e-mail binding screens share: the icon text field, the send-code button and the
// form's layout (e-mail, code with its send button, password, confirmation; the submit button at the bottom).
#include "platform/ui/TextField.h"

namespace corvale {

class Button;
class ScrollView;

namespace AccountForm {

[[nodiscard]] TextField* makeIconTextField(QWidget* parent, const char* placeholderKey, const QString& symbol,
                                           TextField::KeyboardType keyboard, bool secure);
[[nodiscard]] Button* makeSendButton(QWidget* parent);
[[nodiscard]] Button* makeSubmitButton(QWidget* parent, const QString& title);

struct Fields {
    ScrollView* scrollView;
    TextField* email;
    TextField* code;
    Button* sendCode;
    TextField* password;
    TextField* confirmation;
    Button* submit;
};
// Places the form in `bounds` (the screen's area below the navigation bar, above the safe bottom).
void layout(const Fields& fields, const QRectF& bounds);

} // namespace AccountForm
} // namespace corvale
