/*
 * Keeps the content and state of one bar button and emits changed() after each setter here, even
 * when the value is the same.
 */
#include "platform/ui/BarButtonItem.h"

namespace corvale {

BarButtonItem::BarButtonItem(const QString& title, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , title_(title)
    , action_(std::move(action)) {}

BarButtonItem::BarButtonItem(const Image& image, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , image_(image)
    , action_(std::move(action)) {}

void BarButtonItem::setTitle(const QString& title) {
    title_ = title;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    emit changed();
}

void BarButtonItem::trigger() {
    // The action may be empty, and calling an empty std::function throws.
    if (enabled_ && action_) {
        action_();
    }
}

} // namespace corvale
