/*
 * Decodes a subtitle track, filling in display names the dictionary lacks, and encodes it back.
 */
#include "Models/Subtitle.h"

#include "Models/ModelValue.h"
#include "Models/SubtitleLanguageNames.h"

namespace corvale {

std::optional<Subtitle> Subtitle::decode(const QVariantMap& d) {
    const auto id = ModelValue::wholeNumber(d.value(QStringLiteral("id")));
    const auto iso = ModelValue::text(d.value(QStringLiteral("iso_639_1")));
    const auto path = ModelValue::text(d.value(QStringLiteral("file_path")));
    if (!id || !iso || !path)
        return std::nullopt;
    Subtitle subtitle{*id, *iso, {}, {}, *path};
    const auto language = ModelValue::text(d.value(QStringLiteral("language")));
    // Empty text counts as absent. With iso "pt_BR" and neither key given, language becomes
    // "Português (Brasil)" and the name below copies it, so language has to be settled first.
    subtitle.language = language && !language->isEmpty() ? *language : subtitleLanguageName(*iso);
    const auto name = ModelValue::text(d.value(QStringLiteral("name")));
    subtitle.name = name && !name->isEmpty() ? *name : subtitle.language;
    return subtitle;
}

QString Subtitle::defaultLanguageName(const QString& code) {
    return subtitleLanguageName(code);
}

// Writes the names as filled in, so a later decode takes the non-empty ones from the dictionary
// without consulting the table.
QVariantMap Subtitle::encode() const {
    return {{QStringLiteral("id"), QVariant::fromValue<qlonglong>(id)},
            {QStringLiteral("iso_639_1"), languageIso},
            {QStringLiteral("language"), language},
            {QStringLiteral("name"), name},
            {QStringLiteral("file_path"), filePath}};
}

} // namespace corvale
