#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace devserver {

struct Keys;

// Replies of a hostile or broken server, for the "hostile" fault: the envelope a route answered, made malformed in
// one of these ways (the fault takes them in turn, or the one it names):
//   types     every text, number and boolean in "data" of another type (text for a number, a number for text, …)
//   shapes    every object in "data" a list and every list an object
//   envelope  "code", "msg" and "time" of the wrong types
//   missing   every object in "data" without its members
//   huge      the first text in "data" 10 MB long, and its first list repeated to more than 10 MB
//   deep      "data" a list nested 100000 deep
//   utf8      every text in "data" bytes that are no UTF-8 (and an escaped lone surrogate)
//   cipher    enciphered with a key the client does not have
//   other     the "data" of the last reply to another path: a reply for another request
namespace HostileReply {

[[nodiscard]] const QStringList& kinds();

struct Body {
    QByteArray bytes;
    bool enciphered = false; // already enciphered: sent as it is
};

// The body that replaces `envelope`. `otherData` is the last reply's data of another path, if there was one.
[[nodiscard]] Body make(const QString& kind, const QJsonObject& envelope, const std::optional<QJsonValue>& otherData);

} // namespace HostileReply
} // namespace devserver
