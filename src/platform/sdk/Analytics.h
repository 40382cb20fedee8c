#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

namespace corvale {

class SerialQueue;

// The analytics SDK: records a named event with its parameters. Nothing is reported back. Any thread.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const QString& name, const QVariantMap& parameters) = 0;

    [[nodiscard]] static Analytics& shared();
    static void setShared(std::unique_ptr<Analytics> analytics);
};

// The desktop's analytics: each event is appended as one JSON line ({"event", "time", "parameters"}) to
// "analytics.jsonl" in the cache folder. The file is written on the queue "com.Corvale.analytics", so the caller
// never waits on disk; events keep their order.
class DesktopAnalytics final : public Analytics {
public:
    static constexpr const char* fileName = "analytics.jsonl";

    // Appends to `filePath`; empty means the cache folder's file.
    explicit DesktopAnalytics(QString filePath = {});
    ~DesktopAnalytics() override;
    DesktopAnalytics(const DesktopAnalytics&) = delete;
    DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

    void logEvent(const QString& name, const QVariantMap& parameters) override;
    // Waits until every event logged so far is on disk.
    void flush();
    [[nodiscard]] QString filePath() const;

private:
    QString filePath_;
    std::unique_ptr<SerialQueue> queue_;
};

} // namespace corvale
