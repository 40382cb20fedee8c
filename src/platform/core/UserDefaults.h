#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace corvale {

// The app's key-value defaults: one typed store per file (the process-wide one is `standard()`).
// Values are QVariants of these kinds: text, integer, double, bool, bytes, date-time, lists and maps of them.
// A set is visible to every reader at once; the file is rewritten on a writer thread shortly after a change,
// through a temporary file that is renamed over the old one, so a crash or a kill mid-write leaves the previous
// state readable. Safe to use from any thread.
class UserDefaults final {
public:
    // The process-wide store in AppPaths::settingsDirectory(). Tests get a fresh one per test.
    static UserDefaults& standard();

    // A store kept in `filePath` (read at once when it exists).
    explicit UserDefaults(const QString& filePath);
    // Writes what is still pending before it goes.
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // Typed reads: absent when the key is missing or its value cannot be read as that type.
    [[nodiscard]] std::optional<QString> string(const QString& key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString& key) const;
    [[nodiscard]] std::optional<double> doubleValue(const QString& key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString& key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString& key) const;
    [[nodiscard]] std::optional<QVariantList> list(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> stringList(const QString& key) const;
    [[nodiscard]] std::optional<QVariantMap> map(const QString& key) const;
    // The stored value as it is; an invalid QVariant when absent.
    [[nodiscard]] QVariant value(const QString& key) const;

    // Stores `value` under `key`; an invalid QVariant removes the key. A value of a kind the store cannot keep is
    // refused (logged) and the previous value stays.
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    [[nodiscard]] bool contains(const QString& key) const;
    [[nodiscard]] QStringList allKeys() const;
    // Every entry at this moment.
    [[nodiscard]] QVariantMap dictionaryRepresentation() const;

    // Asks for the pending changes to be written now, without waiting for them.
    void synchronize();
    // Writes the pending changes and waits until they are on disk (shutdown, tests). Returns whether it worked.
    bool flush();

    [[nodiscard]] QString filePath() const;

    // Whether `value` is of a kind the store keeps.
    [[nodiscard]] static bool isStorable(const QVariant& value);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace corvale
