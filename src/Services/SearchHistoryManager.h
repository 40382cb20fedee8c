#pragma once

#include <QString>
#include <QStringList>

namespace corvale {

class UserDefaults;

// The keywords the viewer searched for, newest first, at most 20, trimmed, without duplicates (case-sensitive),
// kept in the defaults under "search_history". Every operation reads the stored list, changes it and writes it
// back at once; there is no copy in memory. Main thread.
class SearchHistoryManager final {
public:
    static inline const QString historyKey = QStringLiteral("search_history");
    static constexpr int maxHistoryCount = 20;

    // The process-wide store over the standard defaults.
    static SearchHistoryManager& shared();
    explicit SearchHistoryManager(UserDefaults& defaults);

    // Records one search: the trimmed keyword moves to (or is put at) the front; the oldest fall off past 20.
    void addSearch(const QString& keyword);
    // Removes the entry equal to `keyword` (not trimmed); nothing is written when there is none.
    void removeSearch(const QString& keyword);
    // The stored list: an array of strings, or empty when absent or when any element is not a string.
    [[nodiscard]] QStringList history() const;
    // Forgets every keyword (the clear-all confirmation and the settings screen's cache clearing).
    void clearHistory();

    // The reading rule, for callers that hold another defaults store.
    [[nodiscard]] static QStringList readHistory(const UserDefaults& defaults);

private:
    void store(const QStringList& list);

    UserDefaults& defaults_;
};

} // namespace corvale
