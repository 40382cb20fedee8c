#pragma once

#include <functional>

namespace corvale {

class ViewController;

// Where the screens that need a signed-in viewer get the sign-in screen from. The sign-in screen registers its
// factory; nothing is reported back to the screen that opened it. GUI thread only.
class LoginScreenFactory final {
public:
    using Factory = std::function<ViewController*()>;

    LoginScreenFactory() = delete;

    static void setFactory(Factory factory);
    // A new sign-in screen, or null while none is registered.
    [[nodiscard]] static ViewController* make();
};

} // namespace corvale
