#pragma once

#include "platform/core/Publisher.h"

#include <QObject>

#include <functional>
#include <vector>

namespace corvale {

class BarButtonItem;

// The edit mode of one list screen (each screen owns its own, so edit mode never leaks between screens). Every
// change of isEditing is sent on isEditingSubject; screens subscribe with delivery on the main queue.
// GUI thread only.
class EditModeManager final {
public:
    [[nodiscard]] bool isEditing() const { return isEditing_; }
    void setEditing(bool editing);
    void toggle() { setEditing(!isEditing_); }
    [[nodiscard]] const PassthroughSubject<bool>& isEditingSubject() const { return isEditingSubject_; }
    [[nodiscard]] std::vector<AnyCancellable>& cancellables() { return cancellables_; }

    // The Edit item of a navigation bar ("commonEdit"), running `action` on a tap and offering the same action in
    // its menu (with the pencil symbol); disabled when `enabled` is false. The item is parented to `owner`.
    [[nodiscard]] static BarButtonItem* makeEditBarButtonItem(QObject* owner, std::function<void()> action,
                                                              bool enabled);

private:
    bool isEditing_ = false;
    PassthroughSubject<bool> isEditingSubject_;
    std::vector<AnyCancellable> cancellables_;
};

} // namespace corvale
