#pragma once

#include <QString>

namespace devserver {

// The envelope messages in the viewer's language. Routes answer with the server's own (Simplified Chinese) text;
// the reply goes out in the language of the request's X-Language header ("de_DE", "zh_TW", ...) where the server
// has that text, in English for any other language, and unchanged when the server has no translation of it.
namespace Messages {

[[nodiscard]] QString inLanguage(const QString& message, const QString& languageHeader);

} // namespace Messages
} // namespace devserver
