// The main of every test executable: a QApplication on the offscreen platform, and a fresh CORVALE_HOME (with no
// configuration file) for every test, over fresh process-wide instances, with the app's English tables loaded as
// the app loads them at start, so that no test sees a raw text key where a viewer would see words.
#include "platform/core/AppConfig.h"
#include "platform/core/Localization.h"
#include "platform/core/SharedInstances.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FreshHomeListener final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("CORVALE_HOME", dir_->path().toUtf8());
        qputenv("CORVALE_CONFIG", (dir_->path() + QStringLiteral("/corvale.conf")).toUtf8());
        corvale::AppConfig::reload();
        corvale::SharedInstances::resetAll();
        corvale::Localization::apply(QStringLiteral("en"));
    }
    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        corvale::SharedInstances::resetAll();
        dir_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvale"));
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHomeListener);
    return RUN_ALL_TESTS();
}
