#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace corvale {

// HTTP header fields in their order; names compare without regard to case, as HTTP defines them.
class HTTPHeaders final {
public:
    using Field = std::pair<QByteArray, QByteArray>;

    HTTPHeaders() = default;
    HTTPHeaders(std::initializer_list<Field> fields);

    // The value of `name`; several fields of one name are joined with ", ". Null when absent.
    [[nodiscard]] QString value(QByteArrayView name) const;
    [[nodiscard]] bool contains(QByteArrayView name) const;
    // Replaces every field of that name by one field.
    void set(const QByteArray& name, const QByteArray& value);
    // Appends a field, keeping the ones of the same name.
    void add(const QByteArray& name, const QByteArray& value);
    void remove(QByteArrayView name);

    [[nodiscard]] const QList<Field>& fields() const { return fields_; }
    [[nodiscard]] bool isEmpty() const { return fields_.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return fields_.size(); }

private:
    QList<Field> fields_;
};

} // namespace corvale
