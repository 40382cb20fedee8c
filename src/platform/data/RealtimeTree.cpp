#include "platform/data/RealtimeTree.h"

#include <QJsonArray>
#include <QJsonObject>

namespace corvale {

bool RealtimeTree::isValidSegment(const QString& segment) {
    if (segment.isEmpty() || segment.toUtf8().size() > 768)
        return false;
    for (const QChar c : segment) {
        const auto u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return false;
        switch (u) {
        case '.':
        case '$':
        case '#':
        case '[':
        case ']':
        case '/':
            return false;
        default:
            break;
        }
    }
    return true;
}

std::optional<QStringList> RealtimeTree::parsePath(const QString& path) {
    if (path.isEmpty())
        return QStringList();
    const auto segments = path.split(QLatin1Char('/'));
    for (const auto& s : segments) {
        if (!isValidSegment(s))
            return std::nullopt;
    }
    return segments;
}

QJsonValue RealtimeTree::valueAt(const QJsonValue& root, const QStringList& path) {
    QJsonValue node = root;
    for (const auto& segment : path) {
        if (!node.isObject())
            return QJsonValue(QJsonValue::Null);
        node = node.toObject().value(segment);
    }
    return node.isUndefined() ? QJsonValue(QJsonValue::Null) : node;
}

QJsonValue RealtimeTree::storedForm(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonObject object;
        const auto array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            object.insert(QString::number(i), array.at(i));
        return storedForm(object);
    }
    if (value.isObject()) {
        QJsonObject out;
        const auto object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            auto child = storedForm(it.value());
            if (!child.isNull())
                out.insert(it.key(), child);
        }
        return out.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(out);
    }
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

namespace {
QJsonValue replaced(const QJsonValue& node, const QStringList& path, qsizetype index, const QJsonValue& value) {
    if (index == path.size())
        return RealtimeTree::storedForm(value);
    QJsonObject object = node.isObject() ? node.toObject() : QJsonObject();
    const auto child = replaced(object.value(path[index]), path, index + 1, value);
    if (child.isNull())
        object.remove(path[index]);
    else
        object.insert(path[index], child);
    return object.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(object);
}
} // namespace

QJsonValue RealtimeTree::withValueAt(const QJsonValue& root, const QStringList& path, const QJsonValue& value) {
    return replaced(root, path, 0, value);
}

QJsonValue RealtimeTree::readForm(const QJsonValue& value) {
    if (!value.isObject())
        return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
    const auto object = value.toObject();
    bool sequential = !object.isEmpty();
    for (qsizetype i = 0; sequential && i < object.size(); ++i)
        sequential = object.contains(QString::number(i));
    if (sequential) {
        QJsonArray array;
        for (qsizetype i = 0; i < object.size(); ++i)
            array.append(readForm(object.value(QString::number(i))));
        return array;
    }
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), readForm(it.value()));
    return out;
}

bool RealtimeTree::hasInvalidKeys(const QJsonValue& value) {
    if (value.isArray()) {
        for (const auto& v : value.toArray())
            if (hasInvalidKeys(v))
                return true;
        return false;
    }
    if (!value.isObject())
        return false;
    const auto object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!isValidSegment(it.key()) || hasInvalidKeys(it.value()))
            return true;
    }
    return false;
}

} // namespace corvale
