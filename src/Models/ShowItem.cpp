/*
 * Builds show cards from loosely typed dictionaries and drops repeated ids from a list of cards.
 * Building passes the values through the strict ModelValue readers and falls back where one yields
 * nothing, so a mistyped key costs one field and not the card. The helpers for cover, score and
 * year hold the rules that need more than one key or format.
 */
#include "Models/ShowItem.h"

#include "Models/ModelValue.h"
#include "platform/core/Localization.h"

#include <QSet>

namespace corvale {

namespace {

QString coverOf(const QVariantMap& d) {
    // Text under "cover" wins even when it is empty; "poster_path" and then the posters are tried
    // only when the earlier key holds no text.
    if (auto cover = ModelValue::text(d.value(QStringLiteral("cover"))))
        return *cover;
    if (auto poster = ModelValue::text(d.value(QStringLiteral("poster_path"))))
        return *poster;
    const auto posters = ModelValue::dictionaryList(d.value(QStringLiteral("posters")));
    if (!posters || posters->isEmpty())
        return {};
    for (const auto& poster : *posters) {
        if (poster.isEmpty())
            continue;
        const auto aspect = poster.value(QStringLiteral("aspect_type"));
        const auto type =
            ModelValue::wholeNumber(aspect) ? ModelValue::wholeNumber(aspect) : ModelValue::numericText(aspect);
        if (type == 1) {
            const auto path = ModelValue::text(poster.value(QStringLiteral("file_path")));
            if (path && !path->isEmpty())
                return *path;
            // The first poster of type 1 settles the search: with no usable path there, the first
            // poster in the list supplies the cover.
            break;
        }
    }
    return ModelValue::text(posters->first().value(QStringLiteral("file_path"))).value_or(QString());
}

std::optional<QString> scoreOf(const QVariant& score) {
    // Whole numbers go first so that 8.0 shows as "8"; 8.46 becomes "8.5", and text passes
    // unchanged.
    if (auto whole = ModelValue::wholeNumber(score))
        return QString::number(*whole);
    if (auto number = ModelValue::number(score))
        return QString::asprintf("%.1f", *number);
    return ModelValue::text(score);
}

std::optional<QString> yearOf(const QVariant& classes) {
    const auto list = ModelValue::dictionaryList(classes);
    if (!list || list->isEmpty())
        return std::nullopt;
    const auto name = list->first().value(QStringLiteral("name"));
    const auto value = ModelValue::numericText(name);
    // The range check keeps a numeric class name such as "12" from being shown as a year.
    if (!value || *value < 1900 || *value > 2100)
        return std::nullopt;
    return name.toString();
}

} // namespace

ShowItem ShowItem::fromDictionary(const QVariantMap& d) {
    ShowItem item;
    const auto id = d.value(QStringLiteral("id"));
    // Takes 15 and "15" alike; an id in neither form gives 0.
    item.showId = ModelValue::wholeNumber(id).value_or(ModelValue::numericText(id).value_or(0));
    if (auto title = ModelValue::text(d.value(QStringLiteral("title"))))
        item.title = *title;
    else
        item.title = ModelValue::text(d.value(QStringLiteral("name"))).value_or(Localization::text("showUnknownTitle"));
    item.cover = coverOf(d);
    item.score = scoreOf(d.value(QStringLiteral("score")));
    item.remark = ModelValue::text(d.value(QStringLiteral("remark")));
    item.subCnt = ModelValue::wholeNumber(d.value(QStringLiteral("sub_cnt"))).value_or(0);
    item.genres = ModelValue::dictionaryList(d.value(QStringLiteral("genres"))).value_or(QList<QVariantMap>());
    item.year = yearOf(d.value(QStringLiteral("classes")));
    return item;
}

// The set of seen ids avoids comparing every pair of cards. Cards without a readable id share 0,
// so just the first of them stays.
QList<ShowItem> uniqueByShowId(const QList<ShowItem>& shows) {
    QList<ShowItem> result;
    result.reserve(shows.size());
    QSet<qint64> seen;
    for (const auto& show : shows) {
        if (seen.contains(show.showId))
            continue;
        seen.insert(show.showId);
        result.append(show);
    }
    return result;
}

} // namespace corvale
