#include "Views/Base/EditModeManager.h"

#include "platform/ui/BarButtonItem.h"

#include <QPointer>

namespace corvale {

void EditModeManager::setEditing(bool editing) {
    isEditing_ = editing;
    isEditingSubject_.send(isEditing_);
}

BarButtonItem* EditModeManager::makeEditBarButtonItem(QObject* owner, std::function<void()> action, bool enabled) {
    // The action is bound to its owner: when the owner is gone, a tap does nothing.
    QPointer<QObject> target(owner);
    auto run = [target, action] {
        if (target && action) {
            action();
        }
    };
    auto* item = new BarButtonItem(qtTrId("commonEdit"), run, owner);
    item->setMenu({{qtTrId("commonEdit"), Image::systemNamed(QStringLiteral("pencil")), run}});
    item->setEnabled(enabled);
    return item;
}

} // namespace corvale
