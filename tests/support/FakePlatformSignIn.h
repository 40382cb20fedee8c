#pragma once

#include "platform/core/MainQueue.h"
#include "platform/sdk/PlatformSignIn.h"

#include <deque>

namespace corvale {

// Answers each request with the next scripted result (a token, an error or a cancel), on the next turn of the main
// queue as the platform sheet would; counts the requests.
class FakePlatformSignIn final : public PlatformSignIn {
public:
    void requestAuthorization(std::function<void(Result)> completion) override {
        ++requests;
        Result result = results.empty() ? Result(makeError(cancelled, QStringLiteral("cancelled"))) : results.front();
        if (!results.empty())
            results.pop_front();
        MainQueue::async([completion = std::move(completion), result] { completion(result); });
    }
    static Result token(const QByteArray& token) { return Result(token); }
    static Result cancel() { return Result(makeError(cancelled, QStringLiteral("The operation was cancelled."))); }

    std::deque<Result> results;
    int requests = 0;
};

} // namespace corvale
