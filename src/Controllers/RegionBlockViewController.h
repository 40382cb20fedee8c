#pragma once

#include "platform/core/NotificationCenter.h"
#include "platform/ui/ViewController.h"

#include <QList>

class QAbstractAnimation;

namespace corvale {

class GradientLayer;
class ImageView;
class Label;
class NetworkInfoService;
class View;

// The full-screen cover shown while the service is not offered in the viewer's region: an icon, a title and a
// message on a dark gradient with slowly drifting dots. It has no controls; the tab bar takes it away when the
// region is no longer blocked. Logs a report of the region state at load and at every network change.
// GUI thread only.
class RegionBlockViewController final : public ViewController {
    Q_OBJECT
public:
    static constexpr int particleCount = 20;

    // `network` is the service whose region facts are reported (the shared one when null).
    explicit RegionBlockViewController(NetworkInfoService* network = nullptr, QWidget* parent = nullptr);
    ~RegionBlockViewController() override;

    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }
    [[nodiscard]] View* iconContainer() const { return iconContainer_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] Label* messageLabel() const { return messageLabel_; }
    [[nodiscard]] GradientLayer* gradientLayer() const { return gradient_; }
    [[nodiscard]] QList<View*> particles() const { return particles_; }

    // The multi-line region report, as written to the log.
    [[nodiscard]] QString regionReport() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void startParticleAnimation();
    void animateAppearance();
    void observeRegionStatus();
    void logRegionInfo();
    void layoutContent();

    NetworkInfoService* network_;
    GradientLayer* gradient_ = nullptr;
    View* containerView_ = nullptr;
    View* iconContainer_ = nullptr;
    ImageView* iconImageView_ = nullptr;
    Label* titleLabel_ = nullptr;
    Label* messageLabel_ = nullptr;
    QList<View*> particles_;
    QList<QAbstractAnimation*> loops_;
    NotificationToken regionStatusObserver_;
};

} // namespace corvale
