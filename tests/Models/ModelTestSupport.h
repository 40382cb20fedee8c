#pragma once

#include "Networking/JSONValue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace corvale::test {

// A dictionary exactly as the response decoder hands it out, from JSON text.
inline QVariantMap dictionary(const char* json) {
    return JSONValue::anyValue(QJsonDocument::fromJson(json).object()).toMap();
}

} // namespace corvale::test
