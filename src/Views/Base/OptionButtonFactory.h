#pragma once

#include <QString>

namespace corvale {

class Button;

// The pill-shaped option buttons of the option-list sheets.
namespace OptionButtonFactory {

// A 44-point-high button titled `title`: 15 pt medium, label colour (white when selected), grey fill, radius 8.
[[nodiscard]] Button* makeOptionButton(const QString& title);

} // namespace OptionButtonFactory
} // namespace corvale
