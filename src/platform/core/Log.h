#pragma once

#include <QString>

namespace corvale {

// One line per event on stderr: the caller's text as it stands ("✅ [Tag] message"). Thread-safe.
// Never pass a key, token, password, code or a parameter dictionary.
namespace Log {

void line(const QString& text);

// Tests capture the lines written while a capture is alive.
class Capture final {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] bool contains(const QString& fragment) const;
};

} // namespace Log

// Masks an e-mail address for logs: "jo***@example.com".
[[nodiscard]] QString maskedEmailForLog(const QString& email);

} // namespace corvale
