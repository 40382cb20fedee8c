#include "Views/Base/BaseCollectionViewCell.h"

namespace corvale {

void BaseCollectionViewCell::awakeFromCreation() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    setupUI();
}

void BaseCollectionViewCell::setupUI() {
    qFatal("%s", "子类必须实现 setupUI()");
}

} // namespace corvale
