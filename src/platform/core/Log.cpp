#include "platform/core/Log.h"

#include <QStringList>

#include <cstdio>
#include <mutex>

namespace corvale {

namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
QStringList* captured = nullptr;
} // namespace

void Log::line(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::lock_guard lock(logMutex());
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fputc('\n', stderr);
    if (captured)
        captured->append(text);
}

Log::Capture::Capture() {
    std::lock_guard lock(logMutex());
    captured = new QStringList;
}

Log::Capture::~Capture() {
    std::lock_guard lock(logMutex());
    delete captured;
    captured = nullptr;
}

QStringList Log::Capture::lines() const {
    std::lock_guard lock(logMutex());
    return captured ? *captured : QStringList();
}

bool Log::Capture::contains(const QString& fragment) const {
    const auto all = lines();
    for (const auto& l : all)
        if (l.contains(fragment))
            return true;
    return false;
}

QString maskedEmailForLog(const QString& email) {
    const auto at = email.indexOf(QLatin1Char('@'));
    if (at < 0)
        return QStringLiteral("***");
    const auto keep = std::min<qsizetype>(2, at);
    return email.left(keep) + QStringLiteral("***") + email.mid(at);
}

} // namespace corvale
