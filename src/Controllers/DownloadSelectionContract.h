#pragma once

#include "Models/VideoEpisode.h"
#include "platform/ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace corvale {

// What the show page needs of the download picker: it is built for one show's episodes, sets its own presentation
// (over the current context, cross-dissolve), resumes the page's player when it closes if asked to, and tells the
// page what its confirmation queued. The picker registers its factory; without one the page cannot offer downloads.
// GUI thread only.
class DownloadSelectionContract : public ViewController {
    Q_OBJECT
public:
    struct Arguments {
        qint64 videoId = 0;
        QString videoTitle;
        QString coverImageURL;
        QList<VideoEpisode> episodes;
    };
    using Factory = std::function<DownloadSelectionContract*(const Arguments& arguments)>;

    static void setFactory(Factory factory);
    // The picker for these arguments, or null while no picker is registered.
    [[nodiscard]] static DownloadSelectionContract* make(const Arguments& arguments);

    // When set, the picker plays the embedded player of `resumeDetailViewController` once it has closed, then
    // clears both.
    bool shouldResumePlaybackOnDismiss = false;
    QPointer<ViewController> resumeDetailViewController;
    // Called once after the picker has closed when its confirmation really added at least one download task.
    std::function<void()> onDownloadAdded;
    // Called once after the picker has closed when the viewer confirmed but no task was added: `failed` is true when
    // storing the tasks failed, false when every chosen episode was already downloaded or queued.
    std::function<void(bool failed)> onNothingAdded;

protected:
    explicit DownloadSelectionContract(QWidget* parent = nullptr);
};

} // namespace corvale
