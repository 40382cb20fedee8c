#pragma once

namespace corvale {

class ViewController;

// Styles the bar of the screen's navigation controller: background `UIColor::appBackground`, white title and
// large-title text, white tint, no hairline. Does nothing outside a navigation controller.
void applyNavigationBarAppearance(ViewController* controller);

} // namespace corvale
