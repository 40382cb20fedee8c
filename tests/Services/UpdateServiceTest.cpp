#include "Services/UpdateService.h"
#include "Services/AlertPresenter.h"
#include "platform/core/URLOpener.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

struct UpdateOffline {
    [[nodiscard]] QString localizedDescription() const { return QStringLiteral("offline"); }
};

// Records the alerts shown; the test taps their buttons.
struct RecordingAlerts final : AlertPresenter {
    QObject screen;
    bool hasScreen = true;
    QList<Alert> shown;
    QObject* topViewController() override { return hasScreen ? &screen : nullptr; }
    void present(QObject*, const Alert& alert) override { shown.append(alert); }
    void tap(int alert, const QString& title) {
        for (const auto& action : shown[alert].actions)
            if (action.title == title && action.handler)
                action.handler();
    }
};

struct UpdateServiceTest : testing::Test {
    RecordingAlerts alerts;
    std::optional<QVariantMap> reply;
    UpdateService service{[this](const QString&) {
                              if (!reply)
                                  return Publisher<QVariantMap>::fail(Error::from(UpdateOffline{}));
                              return Publisher<QVariantMap>::just(*reply).receiveOnMain();
                          },
                          alerts};
    URLOpener::Recorder opened;

    void answer(const QVariant& type, const QVariant& url, const QVariant& desc = {}) {
        QVariantMap data{{QStringLiteral("update_type"), type}, {QStringLiteral("url"), url}};
        if (desc.isValid())
            data.insert(QStringLiteral("desc"), desc);
        reply = QVariantMap{{QStringLiteral("code"), QStringLiteral("100000")}, {QStringLiteral("data"), data}};
    }
    void check() {
        service.checkForUpdate();
        EXPECT_TRUE(test::waitFor([&] { return !service.isChecking(); }));
        test::spin(5);
    }
};

} // namespace

TEST_F(UpdateServiceTest, OptionalUpdateWithoutDescriptionRepeatsTheTitle) {
    answer(2, QStringLiteral("https://store.example/app"));
    check();
    ASSERT_EQ(alerts.shown.size(), 1);
    const auto& alert = alerts.shown[0];
    EXPECT_EQ(alert.message, alert.title);
    ASSERT_EQ(alert.actions.size(), 2);
    EXPECT_EQ(alert.actions[0].style, AlertPresenter::Action::Style::cancel);
    alerts.tap(0, alert.actions[1].title);
    EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl(QStringLiteral("https://store.example/app"))});
}

TEST_F(UpdateServiceTest, NoAlertForOtherTypesOrBadData) {
    for (const auto& type : {QVariant(QStringLiteral("3")), QVariant(1), QVariant(0), QVariant()}) {
        answer(type, QStringLiteral("https://store.example"));
        check();
    }
    reply = QVariantMap();
    check();
    reply.reset();
    check();
    EXPECT_TRUE(alerts.shown.isEmpty());
}

TEST_F(UpdateServiceTest, ForcedUpdateComesBackAfterEveryTap) {
    answer(3.0, QStringLiteral("https://store.example/app"), QStringLiteral("Please update"));
    check();
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Please update"));
    ASSERT_EQ(alerts.shown[0].actions.size(), 1);
    alerts.tap(0, alerts.shown[0].actions[0].title);
    ASSERT_TRUE(test::waitFor([&] { return alerts.shown.size() == 2; }));
    EXPECT_EQ(opened.urls().size(), 1);
}

TEST_F(UpdateServiceTest, UnsafeOrEmptyStoreAddressShowsTheOpenFailedAlert) {
    for (const auto& url : {QString(), QStringLiteral("http://store.example/app"), QStringLiteral("file:///etc/passwd"),
                            QStringLiteral("not a url")}) {
        alerts.shown.clear();
        answer(3, url);
        check();
        ASSERT_EQ(alerts.shown.size(), 1);
        alerts.tap(0, alerts.shown[0].actions[0].title);
        ASSERT_TRUE(test::waitFor([&] { return alerts.shown.size() == 3; })) << url.toStdString();
        EXPECT_TRUE(alerts.shown[1].title.isEmpty()); // the open-failed alert, then the forced one again
        EXPECT_EQ(alerts.shown[1].actions.size(), 1);
    }
    EXPECT_TRUE(opened.urls().isEmpty());
}

TEST_F(UpdateServiceTest, NoScreenNoAlert) {
    alerts.hasScreen = false;
    answer(2, QStringLiteral("https://store.example/app"));
    check();
    EXPECT_TRUE(alerts.shown.isEmpty());
}
