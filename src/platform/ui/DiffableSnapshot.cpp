#include "platform/ui/DiffableSnapshot.h"

namespace corvale {

void DiffableSnapshot::appendSections(const QStringList& sections) {
    for (const QString& section : sections) {
        if (!sections_.contains(section)) {
            sections_ << section;
        }
    }
    reindex();
}

void DiffableSnapshot::appendItems(const QStringList& items, const QString& section) {
    if (sections_.isEmpty()) {
        sections_ << section;
    }
    const QString target = section.isEmpty() && !sections_.contains(section) ? sections_.last() : section;
    if (!sections_.contains(target)) {
        sections_ << target;
    }
    QStringList& list = items_[target];
    for (const QString& item : items) {
        if (!index_.contains(item)) {
            list << item;
            index_.insert(item, {});
        }
    }
    reindex();
}

void DiffableSnapshot::deleteItems(const QStringList& items) {
    for (auto& list : items_) {
        for (const QString& item : items) {
            list.removeAll(item);
        }
    }
    reindex();
}

void DiffableSnapshot::deleteAllItems() {
    sections_.clear();
    items_.clear();
    index_.clear();
}

void DiffableSnapshot::reconfigureItems(const QStringList& items) {
    for (const QString& item : items) {
        if (index_.contains(item) && !reconfigured_.contains(item)) {
            reconfigured_ << item;
        }
    }
}

QStringList DiffableSnapshot::itemIdentifiers() const {
    QStringList result;
    for (const QString& section : sections_) {
        result << items_.value(section);
    }
    return result;
}

int DiffableSnapshot::numberOfItems() const {
    return int(index_.size());
}

int DiffableSnapshot::numberOfItems(int section) const {
    return section >= 0 && section < sections_.size() ? int(items_.value(sections_[section]).size()) : 0;
}

QString DiffableSnapshot::itemIdentifier(const IndexPath& path) const {
    if (path.section < 0 || path.section >= sections_.size()) {
        return {};
    }
    const QStringList list = items_.value(sections_[path.section]);
    return path.item >= 0 && path.item < list.size() ? list[path.item] : QString();
}

std::optional<IndexPath> DiffableSnapshot::indexPath(const QString& item) const {
    const auto it = index_.find(item);
    if (it == index_.end()) {
        return std::nullopt;
    }
    return *it;
}

void DiffableSnapshot::reindex() {
    index_.clear();
    for (int s = 0; s < sections_.size(); ++s) {
        const QStringList list = items_.value(sections_[s]);
        for (int i = 0; i < list.size(); ++i) {
            index_.insert(list[i], {s, i});
        }
    }
}

} // namespace corvale
