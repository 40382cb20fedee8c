#include "App/AppLaunch.h"

#include "App/AppDelegate.h"
#include "App/SceneDelegate.h"
#include "App/WindowAlertPresenter.h"

namespace corvale {

AppLaunch::AppLaunch(AppLifecycle& lifecycle) {
    AlertPresenter::setShared(std::make_unique<WindowAlertPresenter>());
    delegate_ = std::make_unique<AppDelegate>(lifecycle);
    delegate_->didFinishLaunching();
    scene_ = std::make_unique<SceneDelegate>(lifecycle);
}

AppLaunch::~AppLaunch() {
    // The window and its screens go before the services they use.
    scene_.reset();
    delegate_.reset();
}

void AppLaunch::connectScene() {
    scene_->connectScene();
}

} // namespace corvale
