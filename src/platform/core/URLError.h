#pragma once

#include <QString>

namespace corvale {

// A transfer failure as the platform's URL loading names it: the code says what went wrong (time-out, host not
// found, ...) and is what analytics and retry decisions read. Codes are the platform's own numbers.
struct URLError {
    enum Code : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        dnsLookupFailed = -1006,
        resourceUnavailable = -1008,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        fileDoesNotExist = -1100,
        internationalRoamingOff = -1018,
        dataNotAllowed = -1020,
    };
    static constexpr const char* domain = "NSURLErrorDomain";

    int code = unknown;
    QString description;

    [[nodiscard]] QString localizedDescription() const { return description; }
};

} // namespace corvale
