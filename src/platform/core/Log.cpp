#include "platform/core/Log.h"

#include <QStringList>

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace corvale {

namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
// Every live capture; captures may nest (a fixture's and a test's own).
std::vector<QStringList*>& captures() {
    static std::vector<QStringList*> all;
    return all;
}
std::map<const Log::Capture*, QStringList*>& owned() {
    static std::map<const Log::Capture*, QStringList*> all;
    return all;
}
} // namespace

void Log::line(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::lock_guard lock(logMutex());
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fputc('\n', stderr);
    for (auto* lines : captures())
        lines->append(text);
}

Log::Capture::Capture() {
    std::lock_guard lock(logMutex());
    auto* lines = new QStringList;
    captures().push_back(lines);
    owned()[this] = lines;
}

Log::Capture::~Capture() {
    std::lock_guard lock(logMutex());
    auto* lines = owned()[this];
    owned().erase(this);
    std::erase(captures(), lines);
    delete lines;
}

QStringList Log::Capture::lines() const {
    std::lock_guard lock(logMutex());
    const auto it = owned().find(this);
    return it != owned().end() ? *it->second : QStringList();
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
