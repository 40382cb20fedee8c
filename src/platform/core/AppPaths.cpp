#include "platform/core/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace corvale {

namespace {

QString ensured(const QString& path) {
    QDir().mkpath(path);
    return path;
}

QString home() {
    return qEnvironmentVariable("CORVALE_HOME");
}

QString xdg(QStandardPaths::StandardLocation location, const QString& fallbackLeaf) {
    auto base = QStandardPaths::writableLocation(location);
    if (base.isEmpty())
        base = QDir::homePath() + QLatin1Char('/') + fallbackLeaf;
    return base;
}

QString under(const QString& leaf, QStandardPaths::StandardLocation location, const QString& xdgLeaf) {
    const auto h = home();
    if (!h.isEmpty())
        return ensured(h + QLatin1Char('/') + leaf);
    return ensured(xdg(location, QStringLiteral(".local/share")) + QStringLiteral("/corvale") + xdgLeaf);
}

} // namespace

QString AppPaths::documentsDirectory() {
    return under(QStringLiteral("Documents"), QStandardPaths::GenericDataLocation, QStringLiteral("/Documents"));
}

QString AppPaths::cachesDirectory() {
    return under(QStringLiteral("Caches"), QStandardPaths::GenericCacheLocation, QString());
}

QString AppPaths::settingsDirectory() {
    return under(QStringLiteral("Settings"), QStandardPaths::GenericConfigLocation, QString());
}

QString AppPaths::secretsDirectory() {
    return under(QStringLiteral("Secrets"), QStandardPaths::GenericDataLocation, QStringLiteral("/secrets"));
}

QString AppPaths::stateDirectory() {
    const auto h = home();
    if (!h.isEmpty())
        return ensured(h + QStringLiteral("/State"));
    // Qt names no state location: the XDG default is taken by hand.
    auto base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return ensured(base + QStringLiteral("/corvale"));
}

} // namespace corvale
