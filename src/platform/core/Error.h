#pragma once

#include <QString>

#include <memory>
#include <typeinfo>
#include <utility>

namespace corvale {

// A type-erased error, the failure type of every publisher and completion. It keeps the typed error it was made
// from (APIError, CryptoError, DownloadError, ...), so callers can test for it with as<E>(). A typed error only
// needs a `QString localizedDescription() const`.
class Error {
public:
    Error() = default;

    template <typename E>
    static Error from(E error) {
        Error e;
        e.d_ = std::make_shared<Holder<E>>(std::move(error));
        return e;
    }

    // A plain error with a domain, a code and a description (for errors of the platform layer itself).
    static Error make(QString domain, int code, QString description);

    template <typename E>
    [[nodiscard]] const E* as() const {
        if (!d_ || d_->type() != typeid(E))
            return nullptr;
        return static_cast<const E*>(d_->get());
    }
    template <typename E>
    [[nodiscard]] bool is() const {
        return as<E>() != nullptr;
    }

    [[nodiscard]] bool isNull() const { return !d_; }
    explicit operator bool() const { return static_cast<bool>(d_); }
    [[nodiscard]] QString localizedDescription() const { return d_ ? d_->description() : QString(); }
    [[nodiscard]] QString domain() const;
    [[nodiscard]] int code() const;

private:
    struct Base {
        virtual ~Base() = default;
        [[nodiscard]] virtual const std::type_info& type() const = 0;
        [[nodiscard]] virtual const void* get() const = 0;
        [[nodiscard]] virtual QString description() const = 0;
    };
    template <typename E>
    struct Holder final : Base {
        explicit Holder(E e)
            : value(std::move(e)) {}
        const std::type_info& type() const override { return typeid(E); }
        const void* get() const override { return &value; }
        QString description() const override { return value.localizedDescription(); }
        E value;
    };
    std::shared_ptr<const Base> d_;
};

// The error of the platform layer: a domain, a code and a description, as the platform's own errors carry them.
struct PlatformError {
    QString domain;
    int code = 0;
    QString description;
    [[nodiscard]] QString localizedDescription() const { return description; }
};

inline Error Error::make(QString domain, int code, QString description) {
    return from(PlatformError{std::move(domain), code, std::move(description)});
}
inline QString Error::domain() const {
    if (auto p = as<PlatformError>())
        return p->domain;
    return d_ ? QString::fromLatin1(d_->type().name()) : QString();
}
inline int Error::code() const {
    if (auto p = as<PlatformError>())
        return p->code;
    return 0;
}

} // namespace corvale
