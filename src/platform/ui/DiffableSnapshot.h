#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/ui/IndexPath.h"

namespace corvale {

// What a list shows, as stable identifiers: sections, and the items of each section in order. Applying a snapshot
// to a collection view keeps the cell of every item that stays on screen. Identifiers must be unique.
class DiffableSnapshot final {
public:
    void appendSections(const QStringList& sections);
    void appendItems(const QStringList& items, const QString& section = {});
    void deleteItems(const QStringList& items);
    void deleteAllItems();
    // Marks items whose content changed: their visible cells are filled again when the snapshot is applied.
    void reconfigureItems(const QStringList& items);

    [[nodiscard]] QStringList sectionIdentifiers() const { return sections_; }
    [[nodiscard]] QStringList itemIdentifiers(const QString& section) const { return items_.value(section); }
    [[nodiscard]] QStringList itemIdentifiers() const;
    [[nodiscard]] int numberOfItems() const;
    [[nodiscard]] int numberOfItems(int section) const;
    [[nodiscard]] QString itemIdentifier(const IndexPath& path) const;
    [[nodiscard]] std::optional<IndexPath> indexPath(const QString& item) const;
    [[nodiscard]] QStringList reconfiguredItems() const { return reconfigured_; }
    void clearReconfigured() { reconfigured_.clear(); }

private:
    QStringList sections_;
    QHash<QString, QStringList> items_;
    QHash<QString, IndexPath> index_;
    QStringList reconfigured_;
    void reindex();
};

} // namespace corvale
