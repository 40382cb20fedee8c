#pragma once

#include <QString>

namespace corvale {

// One selectable app language: the code stored and handed to the platform, its English and its own name.
struct LanguageOption {
    QString code;
    QString name;
    QString nativeName;

    [[nodiscard]] bool operator==(const LanguageOption&) const = default;
};

} // namespace corvale
