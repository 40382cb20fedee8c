#pragma once

#include "Services/AzureTranslatorService.h"
#include "platform/core/MainQueue.h"

#include <atomic>

namespace corvale::test {

// A translator without a network: answers on the main queue with "<target>:" before each text, or with a failure,
// or never; counts the requests it got.
class FakeTranslator final : public AzureTranslatorService {
public:
    enum class Mode { translate, fail, silent, echo, shortAnswer, partlyEcho };
    Mode mode = Mode::translate;
    Error failure = Error::make(QStringLiteral("AzureTranslatorService"), 429, QStringLiteral("HTTP 429 slow down"));
    // Asked from the translation workers, read by the test.
    std::atomic<int> batchRequests{0};
    std::atomic<int> singleRequests{0};

    Publisher<QStringList> translateBatch(const QStringList& texts, const std::optional<QString>&,
                                          const std::optional<QString>& target) override {
        ++batchRequests;
        QStringList out;
        for (const auto& t : texts) {
            // partlyEcho hands the second half back as it came.
            const bool echoed = mode == Mode::echo || (mode == Mode::partlyEcho && out.size() >= texts.size() / 2);
            out << (echoed ? t : target.value_or(QString()) + u':' + t);
        }
        if (mode == Mode::shortAnswer && !out.isEmpty())
            out.removeLast();
        return answer(out);
    }
    Publisher<QString> translate(const QString& text, const std::optional<QString>& target) override {
        ++singleRequests;
        return answer(mode == Mode::echo ? text : target.value_or(QString()) + u':' + text);
    }

private:
    template <typename T>
    Publisher<T> answer(T value) {
        const Mode m = mode;
        const Error e = failure;
        return Publisher<T>([m, e, value](Subscriber<T> s) {
            if (m == Mode::silent)
                return std::function<void()>();
            MainQueue::async([m, e, value, s] {
                if (m == Mode::fail) {
                    s.fail(e);
                } else {
                    s.send(value);
                    s.finish();
                }
            });
            return std::function<void()>();
        });
    }
};

} // namespace corvale::test
