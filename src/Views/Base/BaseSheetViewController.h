#pragma once

#include "platform/ui/Appearance.h"
#include "platform/ui/ViewController.h"

namespace corvale {

class Button;
class Label;
class TapGestureRecognizer;

// The base of every bottom sheet: a dimmed full-window backdrop, a panel with rounded top corners and a soft
// shadow on the bottom edge, a grab handle and a centred bold title. The panel springs up once the sheet has
// appeared; a tap on the dimmed area (never on the panel) dismisses it. Subclasses add their content to
// containerView() in setupUI(), say how tall the panel wants to be, and lay the content out.
// Sheets are presented over full screen, animated. GUI thread only.
class BaseSheetViewController : public ViewController {
    Q_OBJECT
public:
    explicit BaseSheetViewController(QWidget* parent = nullptr);

    [[nodiscard]] View* containerWrapperView() const { return containerWrapperView_; }
    [[nodiscard]] View* containerView() const { return containerView_; }
    [[nodiscard]] View* titleBarView() const { return titleBarView_; }
    [[nodiscard]] View* handleView() const { return handleView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }

    // The tap recogniser's action: dismisses the sheet, animated.
    void backgroundTapped();
    // Only touches whose hit view is the root view reach backgroundTapped.
    [[nodiscard]] bool gestureRecognizerShouldReceiveTouch(QWidget* hitView) const;
    // The panel never grows above this: 70 % of the screen height read when the sheet was built.
    [[nodiscard]] qreal maximumPanelHeight() const { return maximumPanelHeight_; }

    // Styles an option button for its selected state; the light or dark variant is chosen now, from `style`.
    static void applyOptionStyle(bool selected, Button* button, Appearance::Style style);

protected:
    virtual void setupUI();
    // The panel's natural height for `width` (content pinned inside it); the base's is the title bar's.
    [[nodiscard]] virtual qreal preferredPanelHeight(qreal width) const;
    // Places the subclass's content in containerView(); the base has laid out handle, title and title bar.
    virtual void layoutPanelContent() {}
    // The bottom of the title label in containerView() coordinates, for content pinned under it.
    [[nodiscard]] qreal titleLabelBottom() const;
    [[nodiscard]] qreal titleLabelHeight(qreal panelWidth) const;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    View* containerWrapperView_;
    View* containerView_;
    View* titleBarView_;
    View* handleView_;
    Label* titleLabel_;
    TapGestureRecognizer* tap_ = nullptr;
    qreal maximumPanelHeight_ = 0;
};

} // namespace corvale
