#pragma once

#include <QString>

namespace corvale {

// One subtitle track of an episode, as the subtitle manager builds it from a track dictionary.
struct Subtitle {
    int id = 0;
    QString languageIso; // "iso_639_1"
    QString language;    // display name of the language
    QString name;        // display name of the track
    QString filePath;    // http(s) URL, file:// URL or absolute path

    friend bool operator==(const Subtitle&, const Subtitle&) = default;

    // The name the app shows for a subtitle language code that comes without one: exact table key, else the part
    // before the first "_", else the code with its first character upper-cased.
    [[nodiscard]] static QString defaultLanguageName(const QString& code);
};

} // namespace corvale
