#include "platform/core/HTTPHeaders.h"

namespace corvale {

namespace {
bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

HTTPHeaders::HTTPHeaders(std::initializer_list<Field> fields)
    : fields_(fields) {}

QString HTTPHeaders::value(QByteArrayView name) const {
    QByteArray joined;
    bool found = false;
    for (const auto& [key, value] : fields_) {
        if (!sameName(key, name))
            continue;
        if (found)
            joined += ", ";
        joined += value;
        found = true;
    }
    if (!found)
        return {};
    return QString::fromUtf8(joined.isNull() ? QByteArray("") : joined);
}

bool HTTPHeaders::contains(QByteArrayView name) const {
    return std::any_of(fields_.begin(), fields_.end(), [name](const Field& f) { return sameName(f.first, name); });
}

void HTTPHeaders::set(const QByteArray& name, const QByteArray& value) {
    remove(name);
    fields_.append({name, value});
}

void HTTPHeaders::add(const QByteArray& name, const QByteArray& value) {
    fields_.append({name, value});
}

void HTTPHeaders::remove(QByteArrayView name) {
    fields_.removeIf([name](const Field& f) { return sameName(f.first, name); });
}

} // namespace corvale
