#pragma once

#include <QString>

namespace corvale {

// The JSON decoder's error: the bytes are not JSON, or a member has a type the envelope does not accept.
struct JSONDecodingError {
    QString debugDescription;

    [[nodiscard]] QString localizedDescription() const {
        return QStringLiteral("The data couldn’t be read because it isn’t in the correct format.");
    }
};

} // namespace corvale
