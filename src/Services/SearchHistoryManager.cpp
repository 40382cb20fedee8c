/*
 * Keeps recent searches by reading the stored list, editing a copy and writing the whole of it
 * back. Reads accept only lists made of strings, and changes other than a full clear go through
 * one writer that flushes the defaults at once.
 */
#include "Services/SearchHistoryManager.h"

#include "platform/core/SharedSlot.h"
#include "platform/core/UserDefaults.h"

#include <QVariantList>

namespace corvale {

SearchHistoryManager& SearchHistoryManager::shared() {
    return SharedSlot<SearchHistoryManager>::get(
        [] { return std::make_unique<SearchHistoryManager>(UserDefaults::standard()); });
}

SearchHistoryManager::SearchHistoryManager(UserDefaults& defaults)
    : defaults_(defaults) {}

QStringList SearchHistoryManager::readHistory(const UserDefaults& defaults) {
    const QVariant value = defaults.value(historyKey);
    // Both list types are accepted, because the same strings can come back as a variant list or as
    // a string list.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList) {
        return {};
    }
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList();
    }
    QStringList list;
    for (const QVariant& element : value.toList()) {
        // One foreign element spoils the whole list: it was not written by this store.
        if (element.typeId() != QMetaType::QString) {
            return {};
        }
        list << element.toString();
    }
    return list;
}

QStringList SearchHistoryManager::history() const {
    return readHistory(defaults_);
}

void SearchHistoryManager::addSearch(const QString& keyword) {
    const QString trimmed = keyword.trimmed();
    if (trimmed.isEmpty()) {
        return;
    }
    QStringList list = history();
    // Taking out the earlier copy first makes a repeat move forward: adding "b" to [a, b] gives
    // [b, a].
    list.removeOne(trimmed);
    list.prepend(trimmed);
    // A loop, so a stored list that is already well over the limit is also cut down to it.
    while (list.size() > maxHistoryCount) {
        list.removeLast();
    }
    store(list);
}

void SearchHistoryManager::removeSearch(const QString& keyword) {
    QStringList list = history();
    if (!list.removeOne(keyword)) {
        return;
    }
    store(list);
}

void SearchHistoryManager::store(const QStringList& list) {
    // An array of strings, as the list has always been stored (an empty one too).
    QVariantList array;
    array.reserve(list.size());
    for (const QString& keyword : list) {
        array << keyword;
    }
    defaults_.set(historyKey, array);
    defaults_.synchronize();
}

void SearchHistoryManager::clearHistory() {
    // This removes the key itself, whereas removing the last keyword leaves an empty array; both
    // read as empty.
    defaults_.remove(historyKey);
    defaults_.synchronize();
}

} // namespace corvale
