#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace corvale {

class NavigationController;
class NavigationItem;
class PresentationContainer;
class TabBarController;

// A screen: a view with the platform's lifecycle. viewDidLoad runs once, before the screen first shows;
// viewWillAppear/viewDidAppear and viewWillDisappear/viewDidDisappear bracket every time it comes on or goes off
// screen (driven by its container, by presentation, or by show/hide for a lone screen); viewWillLayoutSubviews and
// viewDidLayoutSubviews bracket each layout pass. Teardown is the destructor.
//
// Modal presentation happens inside the window: full screen, over full screen (the presenter stays visible under
// the presented screen's own background) or as a page sheet (detents, grabber, dim backdrop). The presented screen
// becomes owned by the presentation and is deleted after its dismissal. It takes the keyboard focus while it shows
// (Esc closes it) and gives it back afterwards. GUI thread only.
class ViewController : public View {
    Q_OBJECT
public:
    enum class ModalPresentationStyle { fullScreen, overFullScreen, pageSheet };
    enum class ModalTransitionStyle { coverVertical, crossDissolve };
    // A height a page sheet rests at: medium (half the window), large (up to just below the safe area's top), or
    // a custom height in points (no taller than large).
    struct Detent {
        enum class Kind { medium, large, custom };
        Kind kind = Kind::large;
        qreal height = 0; // custom only
        static const Detent medium;
        static const Detent large;
        [[nodiscard]] static constexpr Detent custom(qreal height) { return {Kind::custom, height}; }
        bool operator==(const Detent&) const = default;
    };

    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    void loadViewIfNeeded();
    [[nodiscard]] bool isViewLoaded() const { return loaded_; }
    [[nodiscard]] QString title() const;
    void setTitle(const QString& title);
    [[nodiscard]] NavigationItem* navigationItem();
    [[nodiscard]] NavigationController* navigationController() const;
    [[nodiscard]] TabBarController* tabBarController() const;
    [[nodiscard]] ViewController* parentViewController() const;
    // The window's safe-area insets as they fall on this screen.
    [[nodiscard]] QMarginsF safeAreaInsets() const;
    [[nodiscard]] bool isVisibleOnScreen() const { return appeared_; }

    // Presentation.
    void present(ViewController* controller, bool animated, std::function<void()> completion = {});
    // Dismisses the screen this one presents, or, when it presents nothing, this screen itself.
    void dismiss(bool animated, std::function<void()> completion = {});
    [[nodiscard]] ViewController* presentedViewController() const { return presented_; }
    [[nodiscard]] ViewController* presentingViewController() const { return presenting_; }
    [[nodiscard]] bool isBeingDismissed() const { return beingDismissed_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
    [[nodiscard]] ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle_ = style; }
    [[nodiscard]] ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    // Page sheets: the heights the sheet may take (it opens at the smallest) and whether the grabber shows.
    void setSheetDetents(std::vector<Detent> detents) { detents_ = std::move(detents); }
    [[nodiscard]] const std::vector<Detent>& sheetDetents() const { return detents_; }
    void setPrefersGrabberVisible(bool visible) { grabberVisible_ = visible; }
    [[nodiscard]] bool prefersGrabberVisible() const { return grabberVisible_; }
    // Whether the user may close this presented screen: a tap on a page sheet's dimmed area, or Esc (on by default);
    // the user-dismiss callback runs.
    void setDismissesOnBackdropTap(bool dismisses) { backdropDismisses_ = dismisses; }
    [[nodiscard]] bool dismissesOnBackdropTap() const { return backdropDismisses_; }
    // Called after the user (not the code) dismissed this presented screen.
    void setOnDismissedByUser(std::function<void()> callback) { onUserDismiss_ = std::move(callback); }

    // Appearance transitions, for containers.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // A container drives this screen's appearance (show/hide no longer does).
    void setAppearanceManaged(bool managed) { appearanceManaged_ = managed; }

signals:
    void titleChanged(const QString& title);

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    void layoutSubviews() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Esc closes a presented screen as the user would (its user-dismiss callback runs); elsewhere it goes on up.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class PresentationContainer;
    void finishDismissal(bool animated, std::function<void()> completion, bool byUser);
    void dismissPresented(bool animated, std::function<void()> completion, bool byUser);

    bool loaded_ = false;
    bool appeared_ = false;
    bool appearanceManaged_ = false;
    int transition_ = 0; // 0 none, 1 appearing, -1 disappearing
    bool transitionAnimated_ = false;
    QString title_;
    NavigationItem* navigationItem_ = nullptr;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    QPointer<PresentationContainer> container_;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::pageSheet;
    ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::coverVertical;
    std::vector<Detent> detents_{Detent::large};
    bool grabberVisible_ = false;
    bool backdropDismisses_ = true;
    bool beingDismissed_ = false;
    std::function<void()> onUserDismiss_;
    // Where the keyboard focus was before this screen was presented; it returns there after the dismissal.
    QPointer<QWidget> focusBeforePresentation_;
    bool ringBeforePresentation_ = false;
};

inline constexpr ViewController::Detent ViewController::Detent::medium{ViewController::Detent::Kind::medium};
inline constexpr ViewController::Detent ViewController::Detent::large{ViewController::Detent::Kind::large};

} // namespace corvale
