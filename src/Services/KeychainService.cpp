/*
 * Keeps small facts in two stores: the defaults, which answer first, and the keychain, which
 * refills the defaults when they have no value. Writers fill both, so a value can outlive the
 * defaults. Keychain reads go through readItem(), whose status lets the device id tell an absent
 * item from a failing keychain. DeviceIDManager caches the id for the process behind a mutex, so
 * even a temporary id stays the same until a reset.
 */
#include "Services/KeychainService.h"

#include "platform/core/Keychain.h"
#include "platform/core/Log.h"
#include "platform/core/LogMasking.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/UserDefaults.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <QUuid>

#include <mutex>

namespace corvale {

const QString KeychainService::service = QStringLiteral("com.Corvale.keychain");
const QString KeychainService::deviceIdAccount = QStringLiteral("com.Corvale.device.id");
const QString KeychainService::installDateAccount = QStringLiteral("com.Corvale.install.date");
const QString KeychainService::ratedAccount = QStringLiteral("com.Corvale.rated.status");

namespace {

const QString kInstallDateKey = QStringLiteral("appInstallDate");
const QString kRatedKey = QStringLiteral("hasRatedApp");
const QString kKeychainServiceTag = QStringLiteral("[KeychainService] ");

// The read with its status, so callers can tell "no item" from "the keychain did not answer".
KeychainReadResult readItem(const QString& account) {
    auto result = Keychain::shared().get(KeychainService::service, account);
    if (result.isSuccess()) {
        // Stateless decoding makes a sequence cut off at the end count as an error now instead of
        // being held back for a next chunk.
        auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(result.data);
        if (utf8.hasError()) {
            Log::line(QStringLiteral("❌ ") + kKeychainServiceTag + QStringLiteral("读取失败: ") + account +
                      QStringLiteral("，数据不是UTF-8"));
            // Reported as an error rather than as absent, so getOrCreateDeviceId() does not
            // overwrite the damaged item with a new id.
            return {KeychainStatus::error, {}};
        }
        Log::line(QStringLiteral("✅ ") + kKeychainServiceTag + QStringLiteral("读取成功: ") + account);
        return result;
    }
    // An absent item is what every first start meets for each fact: told as such, like a delete of one.
    if (result.status == KeychainStatus::notFound)
        Log::line(QStringLiteral("ℹ️ ") + kKeychainServiceTag + QStringLiteral("条目不存在: ") + account);
    else
        Log::line(QStringLiteral("❌ ") + kKeychainServiceTag + QStringLiteral("读取失败: ") + account +
                  QStringLiteral("，状态: ") + describe(result.status));
    return result;
}

bool parsesAsDecimal(const QString& text) {
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)")));
    return number.match(text).hasMatch();
}

// The shortest digits that read back as the same double, without an exponent: 1700000000.5 becomes
// "1700000000.5", where the default format with six digits would give "1.7e+09".
QString decimalText(double seconds) {
    return QString::number(seconds, 'f', QLocale::FloatingPointShortest);
}

// Seconds since 1970 in UTC, cut to whole milliseconds: 1.5 gives 1500 ms.
QDateTime keychainDateFromSeconds(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0), Qt::UTC);
}

std::mutex& deviceIdMutex() {
    static std::mutex m;
    return m;
}
// Access only with deviceIdMutex() held.
std::optional<QString>& cachedDeviceId() {
    static std::optional<QString> id;
    return id;
}

} // namespace

// Drops the status, for callers to whom absent and unreadable are the same.
std::optional<QString> KeychainService::read(const QString& account) {
    auto result = readItem(account);
    if (!result.isSuccess())
        return std::nullopt;
    return QString::fromUtf8(result.data);
}

// A failure is only logged; callers are not told that the value was not stored.
void KeychainService::save(const QString& account, const QString& value) {
    const auto status = Keychain::shared().set(service, account, value.toUtf8());
    if (status == KeychainStatus::success)
        Log::line(QStringLiteral("✅ ") + kKeychainServiceTag + QStringLiteral("保存成功: ") + account);
    else
        Log::line(QStringLiteral("❌ ") + kKeychainServiceTag + QStringLiteral("保存失败: ") + account +
                  QStringLiteral("，状态: ") + describe(status));
}

// Removes the keychain item only. A copy in the defaults stays and is still found first.
void KeychainService::remove(const QString& account) {
    const auto status = Keychain::shared().remove(service, account);
    switch (status) {
    case KeychainStatus::success:
        Log::line(QStringLiteral("🗑️ ") + kKeychainServiceTag + QStringLiteral("已删除: ") + account);
        break;
    case KeychainStatus::notFound:
        Log::line(QStringLiteral("ℹ️ ") + kKeychainServiceTag + QStringLiteral("条目不存在: ") + account);
        break;
    default:
        Log::line(QStringLiteral("❌ ") + kKeychainServiceTag + QStringLiteral("删除失败: ") + account +
                  QStringLiteral("，状态: ") + describe(status));
        break;
    }
}

QString KeychainService::getOrCreateDeviceId() {
    auto& defaults = UserDefaults::standard();
    // An empty id counts as none here and below, so it is replaced instead of returned.
    if (const auto stored = defaults.string(deviceIdAccount); stored && !stored->isEmpty()) {
        Log::line(QStringLiteral("📱 ") + kKeychainServiceTag + QStringLiteral("从本地读取设备ID: ") +
                  maskedIdForLog(*stored));
        return *stored;
    }
    const auto item = readItem(deviceIdAccount);
    if (item.isSuccess()) {
        const auto id = QString::fromUtf8(item.data);
        if (!id.isEmpty()) {
            Log::line(QStringLiteral("📱 ") + kKeychainServiceTag + QStringLiteral("从钥匙串恢复设备ID: ") +
                      maskedIdForLog(id));
            // Copied to the defaults so the next call answers without the keychain.
            defaults.set(deviceIdAccount, id);
            return id;
        }
    }
    // Reached with an empty or absent item, or after a failed read; the status decides whether
    // this id may be kept.
    const auto id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (item.status == KeychainStatus::unavailable || item.status == KeychainStatus::error) {
        // A locked or failing keychain may still hold this installation's id: use a new one for this run only and
        // store nothing, so the kept id comes back once the keychain answers again.
        Log::line(QStringLiteral("⚠️ ") + kKeychainServiceTag +
                  QStringLiteral("钥匙串不可用，本次运行使用临时设备ID: ") + maskedIdForLog(id));
        return id;
    }
    Log::line(QStringLiteral("📱 ") + kKeychainServiceTag + QStringLiteral("创建新设备ID: ") + maskedIdForLog(id));
    saveDeviceId(id);
    return id;
}

void KeychainService::saveDeviceId(const QString& deviceId) {
    UserDefaults::standard().set(deviceIdAccount, deviceId);
    save(deviceIdAccount, deviceId);
    Log::line(QStringLiteral("✅ ") + kKeychainServiceTag + QStringLiteral("设备ID已保存"));
}

std::optional<QDateTime> KeychainService::installDate() {
    auto& defaults = UserDefaults::standard();
    if (const auto seconds = defaults.doubleValue(kInstallDateKey)) {
        const auto date = keychainDateFromSeconds(*seconds);
        Log::line(QStringLiteral("📅 ") + kKeychainServiceTag + QStringLiteral("安装日期: ") +
                  date.toString(Qt::ISODate));
        return date;
    }
    const auto text = read(installDateAccount);
    // Damaged text counts as no date, so recordInstallDateIfNeeded() then writes a new one over
    // it.
    if (!text || text->isEmpty() || !parsesAsDecimal(*text))
        return std::nullopt;
    const double seconds = text->toDouble();
    Log::line(QStringLiteral("📅 ") + kKeychainServiceTag + QStringLiteral("从钥匙串恢复安装日期: ") +
              keychainDateFromSeconds(seconds).toString(Qt::ISODate));
    defaults.set(kInstallDateKey, seconds);
    return keychainDateFromSeconds(seconds);
}

void KeychainService::recordInstallDateIfNeeded() {
    // The lookup also refills the defaults from the keychain, so wiped defaults get the first date
    // back rather than today's.
    if (installDate())
        return;
    const auto now = QDateTime::currentDateTimeUtc();
    saveInstallDate(now);
    Log::line(QStringLiteral("📅 ") + kKeychainServiceTag + QStringLiteral("首次启动，记录安装日期: ") +
              now.toString(Qt::ISODate));
}

void KeychainService::saveInstallDate(const QDateTime& date) {
    // Milliseconds are kept as the fraction: 1500 ms is stored as 1.5.
    const double seconds = static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
    UserDefaults::standard().set(kInstallDateKey, seconds);
    save(installDateAccount, decimalText(seconds));
    Log::line(QStringLiteral("✅ ") + kKeychainServiceTag + QStringLiteral("安装日期已保存"));
}

bool KeychainService::hasRatedApp() {
    auto& defaults = UserDefaults::standard();
    // Only a stored true ends the search: a false or missing value still asks the keychain, where
    // a rating may have outlived the defaults.
    if (defaults.boolean(kRatedKey).value_or(false)) {
        Log::line(QStringLiteral("⭐ ") + kKeychainServiceTag + QStringLiteral("已评分(本地)"));
        return true;
    }
    if (const auto text = read(ratedAccount); text && *text == QLatin1String("1")) {
        Log::line(QStringLiteral("⭐ ") + kKeychainServiceTag + QStringLiteral("已评分(钥匙串)"));
        defaults.set(kRatedKey, true);
        return true;
    }
    return false;
}

void KeychainService::setRatedApp(bool rated) {
    UserDefaults::standard().set(kRatedKey, rated);
    // Written for false too: an old "1" left in the keychain would make hasRatedApp() true again.
    save(ratedAccount, rated ? QStringLiteral("1") : QStringLiteral("0"));
    Log::line(QStringLiteral("⭐ ") + kKeychainServiceTag + QStringLiteral("评分状态: ") +
              (rated ? QStringLiteral("true") : QStringLiteral("false")));
}

QString DeviceIDManager::currentDeviceId() {
    static std::once_flag registered;
    // Lets a reset of the shared instances drop the cached id, so the next reader fetches it
    // again; once is enough because the hook works on the static cache.
    std::call_once(registered, [] {
        SharedInstances::registerReset([] {
            std::lock_guard lock(deviceIdMutex());
            cachedDeviceId().reset();
        });
    });
    // Held during creation as well, so two first readers cannot each make an id.
    std::lock_guard lock(deviceIdMutex());
    auto& id = cachedDeviceId();
    if (!id)
        id = KeychainService::getOrCreateDeviceId();
    return *id;
}

} // namespace corvale
