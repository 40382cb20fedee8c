#include "platform/core/HTTPError.h"

#include <QCoreApplication>

namespace corvale {

QString HTTPError::localizedDescription() const {
    switch (kind) {
    case Kind::cancelled:
        //% "The request was cancelled."
        return qtTrId("httpErrorCancelled");
    case Kind::timedOut:
        //% "The request timed out."
        return qtTrId("httpErrorTimedOut");
    case Kind::cannotConnect:
        //% "Could not connect to the server."
        return qtTrId("httpErrorCannotConnect");
    case Kind::badStatus:
        //% "The server answered with status %1."
        return qtTrId("httpErrorBadStatus").arg(statusCode);
    case Kind::invalidURL:
        //% "The address is not valid."
        return qtTrId("httpErrorInvalidURL");
    case Kind::fileError:
        //% "The downloaded file could not be saved."
        return qtTrId("httpErrorFileError");
    case Kind::bodyTooLarge:
        //% "The response is too large."
        return qtTrId("httpErrorBodyTooLarge");
    case Kind::other:
        break;
    }
    //% "The network connection failed."
    return qtTrId("httpErrorOther");
}

} // namespace corvale
