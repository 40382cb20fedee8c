#include "Views/Downloads/DownloadingCell.h"

#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/SystemColor.h"

#include <cmath>

namespace corvale {

DownloadingCell::DownloadingCell(QWidget* parent)
    : BaseDownloadCell(parent) {
    setObjectName(QStringLiteral("downloadingCell"));
}

void DownloadingCell::setupSubviews() {
    progressView_ = new ProgressView(containerView());
    progressView_->setProgressTintColor(SystemColor::systemBlue());
    statusLabel_ = new Label(containerView());
    statusLabel_->setFont(Font::system(12));
    statusLabel_->setTextColor(SystemColor::secondaryLabel());
    // A failure's reason may take a second line where the card has room for it.
    statusLabel_->setNumberOfLines(2);
    controlButton_ = new Button(containerView());
    controlButton_->setTintColor(SystemColor::systemBlue());
    controlButton_->setFocusPolicy(Qt::TabFocus);
    connect(controlButton_, &Button::clicked, this, &DownloadingCell::controlButtonTapped);
}

void DownloadingCell::layoutCard(const QRectF& card) {
    const qreal left = 12 + 92 + 12;
    const qreal right = isEditingMode() ? card.width() - 12 : card.width() - 12 - 40 - 8;
    const qreal width = qMax<qreal>(0, right - left);
    const qreal titleHeight = titleLabel()->sizeThatFits(width).height();
    titleLabel()->setFrame(QRectF(left, 16, width, titleHeight));
    detailLabel()->setFrame(QRectF(left, 16 + titleHeight + 6, width, 17));
    const qreal barTop = detailLabel()->frame().bottom() + 8;
    progressView_->setFrame(QRectF(left, barTop, width, 4));
    const qreal statusTop = barTop + 4 + 4;
    const qreal statusRoom = qMax<qreal>(16, card.height() - 6 - statusTop);
    statusLabel_->setFrame(
        QRectF(left, statusTop, width, qBound<qreal>(16, statusLabel_->sizeThatFits(width).height(), statusRoom)));
    controlButton_->setFrame(QRectF(card.width() - 12 - 40, (card.height() - 40) / 2, 40, 40));
}

void DownloadingCell::configure(const DownloadTask& task, bool isLast, bool isEditing,
                                const std::optional<QString>& failureReason) {
    titleLabel()->setText(task.videoTitle);
    detailLabel()->setText(Localization::text("videoDetailEpisodeTitle").arg(task.episodeNumber) +
                           QStringLiteral(" - ") + task.resolution);
    progressView_->setProgress(task.progress);
    separatorView()->setHidden(isLast);
    loadCover(task.coverImageURL);
    controlButton_->setHidden(isEditing);
    controlButton_->setAccessibleName(task.videoTitle);
    setEditingMode(isEditing);
    updateStatus(task, failureReason);
    layoutSubviews();
}

void DownloadingCell::updateStatus(const DownloadTask& task, const std::optional<QString>& failureReason) {
    using Status = DownloadTask::DownloadStatus;
    const double progress = std::isnan(task.progress) ? 0.0 : task.progress;
    const int percent = int(std::trunc(progress * 100));
    QString text;
    DynamicColor color = SystemColor::label();
    QString image;
    switch (task.status) {
    case Status::pending:
        text = Localization::text("downloadPending");
        color = SystemColor::secondaryLabel();
        image = QStringLiteral("pause.circle.fill");
        break;
    case Status::downloading:
        text = task.downloadSpeed > 0
                   ? QString::asprintf("%d%% - %.1fMB/s", percent, task.downloadSpeed / 1024.0 / 1024.0)
                   : QString::asprintf("%d%%", percent);
        image = QStringLiteral("pause.circle.fill");
        break;
    case Status::paused:
        text = QStringLiteral("%1 - %2%").arg(Localization::text("downloadPaused")).arg(percent);
        color = SystemColor::systemOrange();
        image = QStringLiteral("play.circle.fill");
        break;
    case Status::failed:
        text = failureReason.value_or(Localization::text("downloadFailed"));
        color = SystemColor::systemRed();
        image = QStringLiteral("arrow.clockwise.circle.fill");
        break;
    case Status::completed:
        // A finished task leaves this list with the next publication; until then the row keeps its last line,
        // and its control never offers to pause (or restart) a finished download.
        if (controlImageName_ == QStringLiteral("pause.circle.fill")) {
            controlButton_->setHidden(true);
        }
        return;
    }
    statusLabel_->setText(text);
    statusLabel_->setTextColor(color);
    controlImageName_ = image;
    controlButton_->setImage(Image::systemNamed(image, 30));
    controlButton_->setTintColor(SystemColor::systemBlue());
}

void DownloadingCell::controlButtonTapped() {
    if (onPauseResume)
        onPauseResume();
}

void DownloadingCell::prepareForReuse() {
    BaseDownloadCell::prepareForReuse();
    statusLabel_->setText(QString());
    progressView_->setProgress(0);
    controlImageName_.clear();
    controlButton_->setHidden(false);
    onPauseResume = nullptr;
    setSelected(false);
}

} // namespace corvale
