#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// One subtitle track of an episode. After decoding, `language` and `name` are never empty.
struct Subtitle {
    qint64 id = 0;
    QString languageIso; // "iso_639_1", such as "en" or "pt_BR"
    QString language;
    QString name;
    QString filePath;

    // Requires "id", "iso_639_1" and "file_path"; "language" and "name" fall back to the code's display name.
    [[nodiscard]] static std::optional<Subtitle> decode(const QVariantMap& dictionary);
    // All five keys.
    [[nodiscard]] QVariantMap encode() const;
    // The name shown for a track that comes without one (the subtitle language-name table).
    [[nodiscard]] static QString defaultLanguageName(const QString& code);
    [[nodiscard]] bool operator==(const Subtitle&) const = default;
};

} // namespace corvale
