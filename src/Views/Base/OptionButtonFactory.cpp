#include "Views/Base/OptionButtonFactory.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/SystemColor.h"

namespace corvale::OptionButtonFactory {

Button* makeOptionButton(const QString& title) {
    auto* button = new Button;
    button->setTitle(title);
    button->setTitleFont(Font::system(15, Font::Weight::medium));
    button->setTitleColor(SystemColor::label());
    button->setSelectedTitleColor(SystemColor::white());
    button->setBackgroundColor(DynamicColor(SystemColor::systemGray6().light, SystemColor::systemGray5().dark));
    button->setCornerRadius(8);
    button->setFixedHeight(44);
    return button;
}

} // namespace corvale::OptionButtonFactory
