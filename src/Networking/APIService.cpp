#include "Networking/APIService.h"

#include "Networking/APIEndpoint.h"
#include "Networking/APIEnvironment.h"
#include "Networking/APIError.h"
#include "Networking/APIResponseCode.h"
#include "Networking/DefaultHTTPClient.h"
#include "Networking/TimeStampManager.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/SharedInstances.h"
#include "platform/core/UserDefaults.h"

#include <mutex>

namespace corvale {

namespace {

std::mutex& sharedAPIServiceMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<APIService>& sharedAPIServiceInstance() {
    static std::shared_ptr<APIService> instance;
    return instance;
}

// The code of a text that is not the success text: its decimal value, or 0 when it is not one.
constexpr qint64 expiredTokenCode = 100005;
// "No such account": to the profile call made with the session token, the account was deleted elsewhere.
constexpr qint64 accountGoneCode = 100103;

} // namespace

APIService& APIService::shared() {
    std::lock_guard lock(sharedAPIServiceMutex());
    auto& instance = sharedAPIServiceInstance();
    if (!instance) {
        static const bool registered = [] {
            SharedInstances::registerReset([] {
                std::lock_guard lock(sharedAPIServiceMutex());
                sharedAPIServiceInstance().reset();
            });
            return true;
        }();
        Q_UNUSED(registered);
        instance = create(std::make_shared<DefaultHTTPClient>(), APIConfiguration::fromAppConfig());
    }
    return *instance;
}

std::shared_ptr<APIService> APIService::create(std::shared_ptr<HTTPClient> httpClient, APIConfiguration config) {
    return create(std::move(httpClient), std::move(config), TimeStampManager::shared());
}

std::shared_ptr<APIService> APIService::create(std::shared_ptr<HTTPClient> httpClient, APIConfiguration config,
                                               TimeStampManager& clock) {
    return std::shared_ptr<APIService>(new APIService(std::move(httpClient), std::move(config), clock));
}

APIService::APIService(std::shared_ptr<HTTPClient> httpClient, APIConfiguration config, TimeStampManager& clock)
    : httpClient_(std::move(httpClient))
    , requestBuilder_(config, clock)
    , responseDecoder_(config)
    , config_(std::move(config))
    , latestVStatus_(QStringLiteral("ing"))
    , clock_(clock) {
    if (auto cached = storedVStatus()) {
        latestVStatus_ = *cached;
        Log::line(QStringLiteral("✅ [APIService] 使用缓存的 vstatus: %1").arg(*cached));
    } else {
        Log::line(QStringLiteral("ℹ️ [APIService] 没有缓存的 vstatus，使用默认值 ing"));
    }
}

APIService::~APIService() = default;

Publisher<QVariantMap> APIService::request(const QString& path, HTTPMethod method,
                                           const QVariantMap& parameters) const {
    std::weak_ptr<const APIService> weak = weak_from_this();
    return Publisher<QVariantMap>([weak, path, method, parameters](Subscriber<QVariantMap> subscriber) {
        const auto self = std::const_pointer_cast<APIService>(weak.lock());
        if (!self) {
            subscriber.fail(Error::from(APIError::invalidResponse()));
            return std::function<void()>();
        }
        auto built = self->requestBuilder_.buildRequest(path, method, parameters);
        if (!built) {
            subscriber.fail(built.error());
            return std::function<void()>();
        }
        const auto sentToken = built.value().headers.value(QStringLiteral("Authorization"));
        const bool asksForProfile = path == APIEndpoint::userInfo;
        std::weak_ptr<APIService> weakSelf = self;
        return self->httpClient_->send(built.value())
            .subscribeOnGlobal()
            .template tryMap<QVariantMap>(
                [weakSelf, sentToken,
                 asksForProfile](HTTPReply reply) -> std::pair<std::optional<QVariantMap>, std::optional<Error>> {
                    const auto service = weakSelf.lock();
                    if (!service)
                        return {QVariantMap(), std::nullopt};
                    auto result = service->processResponse(reply.body, reply.response, sentToken, asksForProfile);
                    if (!result)
                        return {std::nullopt, result.error()};
                    return {std::move(result).value(), std::nullopt};
                })
            // The transport hands its reply to the main queue, where it is read: the subscriber has it in that same
            // turn, not behind the work queued while it travelled (a first tap's stream request waited out the
            // page's first paint that way).
            .deliverOnMain()
            .forward(subscriber);
    });
}

Expected<QVariantMap> APIService::processResponse(const QByteArray& body, const APIHTTPResponse& response,
                                                  const QString& sentToken, bool asksForProfile) {
    captureVStatus(response);
    auto decoded = responseDecoder_.decodeResponse(body);
    if (!decoded)
        return decoded.error();
    const auto& dictionary = decoded.value();

    // The clock is corrected before the code is tested, so that a failing reply still corrects it.
    const auto time = dictionary.value(QStringLiteral("time"));
    if (time.metaType().id() == QMetaType::LongLong)
        clock_.updateServerTime(time.toLongLong());

    std::optional<qint64> errorCode;
    const auto code = dictionary.value(QStringLiteral("code"));
    // The success code counts as number or text, as everywhere else; the integers 200 and 0 pass here as well.
    if (code.metaType().id() == QMetaType::QString) {
        if (!APIResponseCode::isSuccess(code))
            errorCode = APIResponseCode::number(code).value_or(0);
    } else if (code.metaType().id() == QMetaType::LongLong) {
        const auto value = code.toLongLong();
        if (value != 200 && value != 0 && !APIResponseCode::isSuccess(code))
            errorCode = value;
    }
    if (!errorCode)
        return decoded;

    if (*errorCode == expiredTokenCode)
        signOutAfterRejectedSession(sentToken, false);
    else if (*errorCode == accountGoneCode && asksForProfile)
        signOutAfterRejectedSession(sentToken, true);
    const auto msg = dictionary.value(QStringLiteral("msg"));
    const auto message =
        msg.metaType().id() == QMetaType::QString ? std::optional<QString>(msg.toString()) : std::nullopt;
    Log::line(QStringLiteral("⚠️ 业务错误: code=%1, message=%2")
                  .arg(QString::number(*errorCode), message ? *message : QStringLiteral("无")));
    return Error::from(APIError::serverError(*errorCode, message));
}

void APIService::signOutAfterRejectedSession(const QString& sentToken, bool accountGone) {
    // Only the session the request was sent with can have expired: once it is signed out (or replaced by a new
    // sign-in), further replies about it change nothing, so several of them lead to one sign-out and one prompt.
    const auto environment = APIEnvironment::current();
    const auto currentToken = environment.userToken();
    if (sentToken.isEmpty() || sentToken == expiredToken_ || currentToken != sentToken)
        return;
    expiredToken_ = sentToken;
    Log::line(accountGone ? QStringLiteral("⚠️ 账号已不存在，准备退出登录")
                          : QStringLiteral("⚠️ Token失效，准备退出登录"));
    setPendingLogoutDataChoice();
    // The keep-or-clear question says why the viewer was signed out.
    if (accountGone)
        UserDefaults::standard().set(QStringLiteral("pending_logout_account_gone"), true);
    else
        UserDefaults::standard().remove(QStringLiteral("pending_logout_account_gone"));
    environment.logoutKeepingLocalData();
}

void APIService::captureVStatus(const APIHTTPResponse& response) {
    const auto url = response.url.toString(QUrl::FullyEncoded);
    if (!url.contains(QLatin1String("/abtest/config")))
        return;
    const auto value = response.header("vstatus");
    if (!value)
        return;
    if (latestVStatus_ && *latestVStatus_ == *value)
        return;
    const auto old = latestVStatus_;
    latestVStatus_ = *value;
    storeVStatus(*value);
    // The URL is logged without its query, which carries the encrypted parameters.
    Log::line(QStringLiteral("✅ [APIService] vstatus 已更新: %1 -> %2, URL: %3")
                  .arg(old ? *old : QStringLiteral("nil"), *value, response.url.toString(QUrl::RemoveQuery)));
    postVStatusDidChange();
}

std::optional<QString> APIService::storedVStatus() {
    return UserDefaults::standard().string(QStringLiteral("vstatus"));
}

void APIService::storeVStatus(const QString& value) {
    UserDefaults::standard().set(QStringLiteral("vstatus"), value);
}

void APIService::setPendingLogoutDataChoice() {
    UserDefaults::standard().set(QStringLiteral("pending_logout_data_choice"), true);
}

void APIService::postVStatusDidChange() {
    NotificationCenter::defaultCenter().post(APIServiceVStatusDidChangeNotification);
}

// --- endpoints ---

Publisher<QVariantMap> APIService::fetchAssignedVideos(int page, int limit) const {
    return request(APIEndpoint::assignedVideos, HTTPMethod::GET,
                   {{QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
}

Publisher<QVariantMap> APIService::fetchRecommendVideos(int page, int limit) const {
    return request(APIEndpoint::recommendVideos, HTTPMethod::GET,
                   {{QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
}

Publisher<QVariantMap> APIService::fetchBanners(int page, int limit) const {
    return request(APIEndpoint::banners, HTTPMethod::GET,
                   {{QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
}

Publisher<QVariantMap> APIService::fetchShowDetail(qint64 showId, std::optional<int> resolution) const {
    QVariantMap parameters{{QStringLiteral("show_id"), showId}};
    if (resolution && *resolution >= 2 && *resolution <= 5)
        parameters.insert(QStringLiteral("resolution"), *resolution);
    return request(APIEndpoint::showDetail, HTTPMethod::GET, parameters);
}

Publisher<QVariantMap> APIService::fetchEpisodeDetail(qint64 showId, std::optional<qint64> episodeId,
                                                      std::optional<int> resolution) const {
    QVariantMap parameters{{QStringLiteral("show_id"), showId}};
    if (episodeId)
        parameters.insert(QStringLiteral("episode_id"), *episodeId);
    if (resolution)
        parameters.insert(QStringLiteral("resolution"), *resolution);
    return request(APIEndpoint::episodeDetail, HTTPMethod::GET, parameters);
}

Publisher<QVariantMap> APIService::fetchEpisodeDownload(qint64 showId, qint64 episodeId, int resolution) const {
    return request(APIEndpoint::episodeDownload, HTTPMethod::GET,
                   {{QStringLiteral("show_id"), showId},
                    {QStringLiteral("episode_id"), episodeId},
                    {QStringLiteral("resolution"), resolution}});
}

Publisher<QVariantMap> APIService::searchShows(const QString& keyword, int page, int limit) const {
    return request(
        APIEndpoint::searchShows, HTTPMethod::GET,
        {{QStringLiteral("keyword"), keyword}, {QStringLiteral("page"), page}, {QStringLiteral("limit"), limit}});
}

Publisher<QVariantMap> APIService::loginWithThirdParty(int authType, const QString& authToken) const {
    return request(APIEndpoint::loginWithThirdParty, HTTPMethod::POST,
                   {{QStringLiteral("auth_type"), authType}, {QStringLiteral("auth_token"), authToken}});
}

Publisher<QVariantMap> APIService::loginWithEmail(const QString& email, const QString& password) const {
    return request(APIEndpoint::loginWithEmail, HTTPMethod::POST,
                   {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
}

Publisher<QVariantMap> APIService::sendEmailCode(const QString& email, int useType) const {
    // The address is masked here as well: a full address never reaches the log.
    Log::line(QStringLiteral("📧 [sendEmailCode] useType=%1, email=%2, 已脱敏: %3")
                  .arg(QString::number(useType), maskedEmailForLog(email),
                       email.contains(QLatin1Char('*')) ? QStringLiteral("true") : QStringLiteral("false")));
    return request(APIEndpoint::sendEmailCode, HTTPMethod::POST,
                   {{QStringLiteral("email"), email}, {QStringLiteral("use_type"), useType}});
}

Publisher<QVariantMap> APIService::resetPassword(const QString& email, const QString& code,
                                                 const QString& password) const {
    return request(
        APIEndpoint::resetPassword, HTTPMethod::POST,
        {{QStringLiteral("email"), email}, {QStringLiteral("code"), code}, {QStringLiteral("password"), password}});
}

} // namespace corvale
