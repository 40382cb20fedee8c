#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// A show card, built from a show dictionary. Building never fails: every missing or mistyped key falls back.
struct ShowItem {
    qint64 showId = 0;
    QString title;
    QString cover;
    std::optional<QString> score;
    std::optional<QString> remark;
    qint64 subCnt = 0;
    QList<QVariantMap> genres; // the genre objects exactly as received
    std::optional<QString> year;

    [[nodiscard]] static ShowItem fromDictionary(const QVariantMap& dictionary);
};

// The first card of each show id, in their order: a show the server lists twice is shown once.
[[nodiscard]] QList<ShowItem> uniqueByShowId(const QList<ShowItem>& shows);

} // namespace corvale
