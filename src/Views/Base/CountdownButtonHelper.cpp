#include "Views/Base/CountdownButtonHelper.h"

#include "platform/ui/Button.h"
#include "platform/ui/SystemColor.h"

namespace corvale {

CountdownButtonHelper::CountdownButtonHelper(Button* button, QObject* parent)
    : QObject(parent)
    , button_(button) {
    if (button && button->backgroundColor().isValid() &&
        (button->backgroundColor().light.alpha() > 0 || button->backgroundColor().dark.alpha() > 0)) {
        original_ = button->backgroundColor();
    }
}

CountdownButtonHelper::~CountdownButtonHelper() {
    if (timer_) {
        timer_->stop();
    }
}

void CountdownButtonHelper::startCountdown(std::function<void()> completion) {
    countdown_ = countdownSeconds;
    if (button_) {
        button_->setEnabled(false);
        button_->setBackgroundColor(SystemColor::systemGray());
        button_->setTitle(QStringLiteral("%1s").arg(countdown_));
    }
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
    }
    completion_ = std::move(completion);
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &CountdownButtonHelper::tick);
    timer_->start();
}

void CountdownButtonHelper::tick() {
    countdown_ -= 1;
    if (countdown_ < 1) {
        auto completion = completion_;
        stopCountdown();
        if (completion) {
            completion();
        }
        return;
    }
    if (button_) {
        button_->setTitle(QStringLiteral("%1s").arg(countdown_));
    }
}

void CountdownButtonHelper::stopCountdown() {
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
        timer_ = nullptr;
    }
    if (!button_) {
        return;
    }
    button_->setBackgroundColor(original_.value_or(SystemColor::systemBlue()));
    button_->setTitle(qtTrId("authSend"));
    button_->setEnabled(true);
}

} // namespace corvale
