#pragma once

#include "Models/DownloadTask.h"
#include "Views/Downloads/BaseDownloadCell.h"

#include <functional>
#include <optional>

namespace corvale {

class Button;
class ProgressView;

// A download that is not finished: the episode line, a progress bar, a status line and a pause / resume / retry
// control whose tap the screen decides on (onPauseResume). The control is hidden in edit mode. GUI thread only.
class DownloadingCell final : public BaseDownloadCell {
    Q_OBJECT
public:
    explicit DownloadingCell(QWidget* parent = nullptr);

    std::function<void()> onPauseResume;

    // `failureReason`, when given, says on a failed task's line why it failed.
    void configure(const DownloadTask& task, bool isLast, bool isEditing,
                   const std::optional<QString>& failureReason = std::nullopt);
    [[nodiscard]] ProgressView* progressView() const { return progressView_; }
    [[nodiscard]] Label* statusLabel() const { return statusLabel_; }
    [[nodiscard]] Button* controlButton() const { return controlButton_; }
    // The symbol the control shows now.
    [[nodiscard]] QString controlImageName() const { return controlImageName_; }

    void controlButtonTapped();
    void prepareForReuse() override;

protected:
    void setupSubviews() override;
    void layoutCard(const QRectF& card) override;

private:
    void updateStatus(const DownloadTask& task, const std::optional<QString>& failureReason);

    ProgressView* progressView_ = nullptr;
    Label* statusLabel_ = nullptr;
    Button* controlButton_ = nullptr;
    QString controlImageName_;
};

} // namespace corvale
