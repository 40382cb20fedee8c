#pragma once

#include "platform/core/Publisher.h"
#include "platform/ui/View.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace corvale {

class Label;
class SubtitleManager;

// The transparent overlay that shows the current subtitle cue over the picture. It follows a SubtitleManager's cue
// text and visibility, and takes its look and its distance from the bottom from the shared subtitle style. The
// embedded player keeps the text 10 points above its bottom (`ignoreBottomOffset`); the fullscreen player uses the
// viewer's offset, capped by `maxBottomOffset`. Both size the overlay from the height it asks for, so a cue wraps
// onto as many lines as it needs. GUI thread only.
class SubtitleView final : public View {
    Q_OBJECT
public:
    explicit SubtitleView(QWidget* parent = nullptr);
    ~SubtitleView() override;

    QPointer<SubtitleManager> subtitleManager;
    bool ignoreBottomOffset = false;
    std::optional<qreal> maxBottomOffset;
    std::function<void(qreal height)> onPreferredHeightNeeded;

    void bind();
    void applyStyle();
    [[nodiscard]] qreal preferredHeight() const;
    [[nodiscard]] bool isLandscape() const;
    // The label's distance from the view's bottom now.
    [[nodiscard]] qreal bottomConstant() const { return bottomConstant_; }
    [[nodiscard]] Label* label() const { return label_; }
    [[nodiscard]] QString subtitleText() const { return subtitleText_; }
    [[nodiscard]] bool isSubtitleVisible() const { return isVisible_; }

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] qreal bottomOffset() const;
    void requestHeight();
    void updateText();
    void updateVisibility();
    void fadeLabel();
    void placeLabel();

    Label* label_ = nullptr;
    qreal bottomConstant_ = 10;
    qreal lastSuperviewHeight_ = 0;
    qreal requestedForWidth_ = -1;
    QString subtitleText_;
    bool isVisible_ = true;
    std::vector<AnyCancellable> cancellables_;
};

} // namespace corvale
