#pragma once

#include <QHashFunctions>

#include <compare>

namespace corvale {

// A position in a sectioned list: section, then item (also called row in table lists).
struct IndexPath {
    int section = 0;
    int item = 0;

    [[nodiscard]] int row() const { return item; }
    auto operator<=>(const IndexPath&) const = default;
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) noexcept {
    return qHashMulti(seed, path.section, path.item);
}

} // namespace corvale
