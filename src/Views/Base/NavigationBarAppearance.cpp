#include "Views/Base/NavigationBarAppearance.h"

#include "Views/Base/UIColor.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"

namespace corvale {

void applyNavigationBarAppearance(ViewController* controller) {
    NavigationController* navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    NavigationBar* bar = navigation->navigationBar();
    bar->setBackgroundColor(UIColor::appBackground());
    bar->setTitleTextColor(DynamicColor(QColor(Qt::white)));
    bar->setLargeTitleTextColor(DynamicColor(QColor(Qt::white)));
    bar->setTintColor(DynamicColor(QColor(Qt::white)));
    bar->setShadowHidden(true);
}

} // namespace corvale
