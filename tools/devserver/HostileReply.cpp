#include "HostileReply.h"

#include "Networking/CryptoService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace devserver {

namespace {

namespace CryptoService = corvale::CryptoService;

constexpr qsizetype kHugeBytes = 10 * 1024 * 1024;
constexpr int kDeepLevels = 100000;
// Stands for a text in the serialised reply until it is replaced by bytes that are no UTF-8.
const QString kInvalidTextMarker = QStringLiteral("\u0001hostile-text\u0001");

QJsonValue otherTypes(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Object: {
        QJsonObject out;
        const auto object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), otherTypes(it.value()));
        return out;
    }
    case QJsonValue::Array: {
        QJsonArray out;
        for (const auto& element : value.toArray())
            out.append(otherTypes(element));
        return out;
    }
    case QJsonValue::String:
        return 12345;
    case QJsonValue::Double:
        return QStringLiteral("not a number");
    case QJsonValue::Bool:
        return QStringLiteral("yes");
    default:
        return QJsonObject();
    }
}

QJsonValue otherShapes(const QJsonValue& value) {
    if (value.isObject()) {
        QJsonArray out;
        const auto object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.append(otherShapes(it.value()));
        return out;
    }
    if (value.isArray()) {
        QJsonObject out;
        const auto array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            out.insert(QString::number(i), otherShapes(array.at(i)));
        return out;
    }
    return value;
}

QJsonValue withoutMembers(const QJsonValue& value) {
    if (value.isObject())
        return QJsonObject();
    if (value.isArray()) {
        QJsonArray out;
        for (const auto& element : value.toArray())
            out.append(withoutMembers(element));
        return out;
    }
    return value;
}

QJsonValue textsReplaced(const QJsonValue& value, const QString& text) {
    if (value.isObject()) {
        auto object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = textsReplaced(it.value(), text);
        return object;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const auto& element : value.toArray())
            out.append(textsReplaced(element, text));
        return out;
    }
    return value.isString() ? QJsonValue(text) : value;
}

// The first text (depth first) made `bytes` long, and the first list repeated past `bytes`; `done` tells which
// of the two happened already.
QJsonValue enlarged(const QJsonValue& value, bool& textDone, bool& listDone) {
    if (value.isString() && !textDone) {
        textDone = true;
        return QString(kHugeBytes, QLatin1Char('x'));
    }
    if (value.isObject()) {
        auto object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = enlarged(it.value(), textDone, listDone);
        return object;
    }
    if (!value.isArray())
        return value;
    auto array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i)
        array[i] = enlarged(array.at(i), textDone, listDone);
    if (listDone)
        return array;
    listDone = true;
    const QJsonValue element = array.isEmpty() ? QJsonValue(0) : array.first();
    const auto elementBytes =
        std::max<qsizetype>(2, QJsonDocument(QJsonArray{element}).toJson(QJsonDocument::Compact).size() - 1);
    const auto copies = std::min<qsizetype>(kHugeBytes / elementBytes + 1, 2000000);
    QJsonArray huge;
    for (qsizetype i = 0; i < copies; ++i)
        huge.append(element);
    return huge;
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString randomKey(int length) {
    QString key;
    for (int i = 0; i < length; ++i)
        key += QLatin1Char(char('a' + QRandomGenerator::global()->bounded(26)));
    return key;
}

} // namespace

const QStringList& HostileReply::kinds() {
    static const QStringList all{QStringLiteral("types"),   QStringLiteral("shapes"), QStringLiteral("envelope"),
                                 QStringLiteral("missing"), QStringLiteral("huge"),   QStringLiteral("deep"),
                                 QStringLiteral("utf8"),    QStringLiteral("cipher"), QStringLiteral("other")};
    return all;
}

HostileReply::Body HostileReply::make(const QString& kind, const QJsonObject& envelope,
                                      const std::optional<QJsonValue>& otherData) {
    auto out = envelope;
    const auto data = envelope.value(QStringLiteral("data"));
    if (kind == QLatin1String("types")) {
        out.insert(QStringLiteral("data"), otherTypes(data));
    } else if (kind == QLatin1String("shapes")) {
        out.insert(QStringLiteral("data"), otherShapes(data));
    } else if (kind == QLatin1String("envelope")) {
        out.insert(QStringLiteral("code"), QJsonObject{{QStringLiteral("value"), 100000}});
        out.insert(QStringLiteral("msg"), 42);
        out.insert(QStringLiteral("time"), QStringLiteral("now"));
    } else if (kind == QLatin1String("missing")) {
        out.insert(QStringLiteral("data"), withoutMembers(data));
    } else if (kind == QLatin1String("huge")) {
        bool textDone = false;
        bool listDone = false;
        out.insert(QStringLiteral("data"), enlarged(data, textDone, listDone));
    } else if (kind == QLatin1String("deep")) {
        out.insert(QStringLiteral("data"), QStringLiteral("@deep@"));
        auto bytes = compact(out);
        // Written as text: building it as a document would take the server as deep as the client.
        const QByteArray nested = QByteArray(kDeepLevels, '[') + QByteArray(kDeepLevels, ']');
        bytes.replace("\"@deep@\"", nested);
        return {bytes, false};
    } else if (kind == QLatin1String("utf8")) {
        out.insert(QStringLiteral("data"), textsReplaced(data, kInvalidTextMarker));
        auto bytes = compact(out);
        bytes.replace(compact(QJsonObject{{QStringLiteral("m"), kInvalidTextMarker}}).mid(5).chopped(1),
                      QByteArray("\"\xff\xfe \xc0\xaf \xed\xa0\x80 \\ud800 \x80\""));
        return {bytes, false};
    } else if (kind == QLatin1String("cipher")) {
        const auto key = randomKey(32);
        const auto iv = randomKey(16);
        return {CryptoService::encryptBytes(compact(out), key, iv).value().toBase64(), true};
    } else if (kind == QLatin1String("other")) {
        out.insert(QStringLiteral("data"), otherData.value_or(QJsonValue(QJsonArray{QStringLiteral("another")})));
    }
    return {compact(out), false};
}

} // namespace devserver
