#include "Views/Base/BaseTableViewCell.h"

namespace corvale {

void BaseTableViewCell::awakeFromCreation() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    setupUI();
}

void BaseTableViewCell::setupUI() {
    qFatal("%s", "子类必须实现 setupUI()");
}

} // namespace corvale
