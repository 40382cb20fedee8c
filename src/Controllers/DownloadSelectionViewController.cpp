/*
 * Shows a bottom panel where the viewer picks a resolution and episodes, and turns the choice into
 * download tasks. Taps change the selected ids, while a cached set of ids already queued or
 * downloaded at the current resolution marks cells and blocks taps on them. Confirming hands the
 * tasks to the store, whose callback starts the queue and reports back to the sheet. Playback
 * behind the sheet is paused as it appears and, if so recorded, resumed by the shared slide-out,
 * which also delivers the added-downloads callback after dismissal. The dismissing and enqueueing
 * flags keep these paths from overlapping.
 */
#include "Controllers/DownloadSelectionViewController.h"

#include "Controllers/DownloadsViewController.h"
#include "Controllers/FullscreenPlayerViewController.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/ConfigService.h"
#include "Services/Downloads/DownloadTaskId.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Views/Downloads/EpisodeDownloadCell.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SystemColor.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>

namespace corvale {

namespace {

// Registration in setupUI and dequeuing in cellForItem must use the same id, because cellForItem
// casts the cell to its type without checking.
const QString kEpisodeDownloadCellId = QStringLiteral("EpisodeDownloadCell");
constexpr int kPickerSlideMs = 300;

// The alpha is set on a concrete QColor, so the system blue is resolved first. The selection box
// uses 0.08 for its fill and 0.2 for its border.
DynamicColor blueAt(qreal alpha) {
    QColor color = SystemColor::systemBlue().resolved();
    color.setAlphaF(alpha);
    return DynamicColor(color);
}

} // namespace

// Delegates with empty dependencies, so the shared manager, its database and the configured
// default resolution are used.
DownloadSelectionViewController::DownloadSelectionViewController(qint64 videoId, const QString& videoTitle,
                                                                 const QString& coverImageURL,
                                                                 const QList<VideoEpisode>& episodes, QWidget* parent)
    : DownloadSelectionViewController(videoId, videoTitle, coverImageURL, episodes, Dependencies{}, parent) {}

// Each dependency falls back on its own: passing a manager without a store still uses the shared
// manager's database. The resolution has to be known before setupUI runs, because setupUI shows it
// and looks up the downloaded marks for it.
DownloadSelectionViewController::DownloadSelectionViewController(qint64 videoId, const QString& videoTitle,
                                                                 const QString& coverImageURL,
                                                                 const QList<VideoEpisode>& episodes,
                                                                 Dependencies dependencies, QWidget* parent)
    : ViewController(parent)
    , videoId_(videoId)
    , videoTitle_(videoTitle)
    , coverImageURL_(coverImageURL)
    , episodes_(episodes)
    , store_(dependencies.store ? *dependencies.store : VideoDownloadManager::shared().database())
    , manager_(dependencies.manager ? dependencies.manager : &VideoDownloadManager::shared())
    , makeDownloadsScreen_(std::move(dependencies.makeDownloadsScreen)) {
    const int code =
        dependencies.defaultResolution ? dependencies.defaultResolution() : ConfigService::shared().defaultResolution();
    selectedResolution_ = resolutionLabel(code);
    if (!makeDownloadsScreen_)
        makeDownloadsScreen_ = [] { return new DownloadsViewController(); };
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
    // Backdrop taps are handled in mouseReleaseEvent instead, so that they go through the same
    // slide-out as the close button.
    setDismissesOnBackdropTap(false);
    setupUI();
}

DownloadSelectionViewController::~DownloadSelectionViewController() = default;

// The caller passes in whether its player was running, which matters if it has already paused it:
// pauseHostPlayback then finds a detail page that is not playing and leaves both resume values as
// they were set here.
DownloadSelectionViewController*
DownloadSelectionViewController::makeForShow(qint64 videoId, const QString& videoTitle, const QString& coverImageURL,
                                             const QList<VideoEpisode>& episodes, std::function<void()> onDownloadAdded,
                                             VideoDetailViewController* resumeHost, bool hostWasPlaying) {
    auto* sheet = new DownloadSelectionViewController(videoId, videoTitle, coverImageURL, episodes);
    sheet->onDownloadAdded = std::move(onDownloadAdded);
    sheet->resumeDetailViewController = resumeHost;
    sheet->shouldResumePlaybackOnDismiss = hostWasPlaying;
    return sheet;
}

// Codes other than 2, 4 and 5 all give 540p, so an unknown setting still yields a usable label.
QString DownloadSelectionViewController::resolutionLabel(int code) {
    switch (code) {
    case 2:
        return QStringLiteral("360p");
    case 4:
        return QStringLiteral("720p");
    case 5:
        return QStringLiteral("1080p");
    default:
        return QStringLiteral("540p");
    }
}

// Runs from the constructor, so every view exists before any layout or appearance call. Siblings
// created later lie on top of earlier ones, which some of the order below relies on.
void DownloadSelectionViewController::setupUI() {
    setBackgroundColor(SystemColor::clear());
    dimView_ = new View(this);
    dimView_->setBackgroundColor(SystemColor::black());
    dimView_->setAlpha(0);
    // Lets clicks on the dimmed area through to the controller, whose mouse handlers close the
    // sheet.
    dimView_->setAttribute(Qt::WA_TransparentForMouseEvents);
    containerView_ = new View(this);
    containerView_->setBackgroundColor(SystemColor::systemBackground());
    containerView_->setCornerRadius(16);
    // Only the top corners are rounded, as the panel sits on the bottom edge.
    containerView_->setMaskedCorners(View::topLeft | View::topRight);

    closeButton_ = new Button(containerView_);
    closeButton_->setTitle(Localization::text("commonDone"));
    closeButton_->setTitleFont(Font::system(16, Font::Weight::medium));
    closeButton_->setTitleColor(SystemColor::systemBlue());
    connect(closeButton_, &Button::clicked, this, &DownloadSelectionViewController::closeTapped);
    titleLabel_ = new Label(containerView_);
    titleLabel_->setText(videoTitle_);
    titleLabel_->setFont(Font::bold(18));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setNumberOfLines(2);
    titleLabel_->setTextColor(SystemColor::label());

    resolutionContainer_ = new View(containerView_);
    resolutionContainer_->setBackgroundColor(SystemColor::secondarySystemBackground());
    resolutionContainer_->setCornerRadius(8);
    resolutionLabel_ = new Label(resolutionContainer_);
    resolutionLabel_->setText(Localization::text("resolutionTitle"));
    resolutionLabel_->setFont(Font::system(16, Font::Weight::medium));
    resolutionLabel_->setTextColor(SystemColor::label());
    resolutionArrowImageView_ = new ImageView(resolutionContainer_);
    resolutionArrowImageView_->setImage(Image::systemNamed(QStringLiteral("chevron.forward")));
    resolutionArrowImageView_->setTintColor(SystemColor::secondaryLabel());
    resolutionArrowImageView_->setContentMode(ImageView::ContentMode::aspectFit);
    resolutionValueLabel_ = new Label(resolutionContainer_);
    resolutionValueLabel_->setText(selectedResolution_);
    resolutionValueLabel_->setFont(Font::system(16, Font::Weight::medium));
    resolutionValueLabel_->setTextColor(SystemColor::label());
    resolutionValueLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Created after the row's labels and arrow and later sized to the whole row, so it lies over
    // them and a click anywhere in the row opens the resolution list.
    resolutionButton_ = new Button(resolutionContainer_);
    resolutionButton_->setAccessibleName(Localization::text("resolutionTitle"));
    connect(resolutionButton_, &Button::clicked, this, &DownloadSelectionViewController::showResolutionSheet);

    selectionContainer_ = new View(containerView_);
    selectionContainer_->setBackgroundColor(blueAt(0.08));
    selectionContainer_->setBorder(1, blueAt(0.2));
    selectionContainer_->setCornerRadius(12);
    selectedCountLabel_ = new Label(selectionContainer_);
    selectedCountLabel_->setFont(Font::system(14, Font::Weight::medium));
    selectedCountLabel_->setTextColor(SystemColor::secondaryLabel());
    selectedCountLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    episodeLabel_ = new Label(containerView_);
    episodeLabel_->setText(Localization::text("videoDetailEpisodes"));
    episodeLabel_->setFont(Font::system(16, Font::Weight::semibold));
    episodeLabel_->setTextColor(SystemColor::label());

    CollectionViewFlowLayout layout;
    layout.minimumInteritemSpacing = 12;
    layout.minimumLineSpacing = 12;
    // These side insets and the spacing of 12 are repeated in the item width computed in
    // viewDidLayoutSubviews; change both together or five cells no longer fit a row.
    layout.sectionInset = QMarginsF(16, 12, 16, 12);
    collectionView_ = new CollectionView(layout, containerView_);
    collectionView_->setBackgroundColor(SystemColor::clear());
    collectionView_->registerCell<EpisodeDownloadCell>(kEpisodeDownloadCellId);
    collectionView_->setDataSource(this);
    collectionView_->setCollectionDelegate(this);

    bottomBar_ = new View(containerView_);
    bottomBar_->setBackgroundColor(SystemColor::systemBackground());
    bottomBar_->setShadow({Qt::black, QPointF(0, -2), 4, 0.1});
    myDownloadsButton_ = new Button(bottomBar_);
    myDownloadsButton_->setObjectName(QStringLiteral("downloadPickerMyDownloadsButton"));
    myDownloadsButton_->setTitle(Localization::text("profileDownloads"));
    myDownloadsButton_->setTitleFont(Font::system(15, Font::Weight::semibold));
    myDownloadsButton_->setTitleColor(SystemColor::label());
    myDownloadsButton_->setBackgroundColor(SystemColor::secondarySystemBackground());
    myDownloadsButton_->setCornerRadius(8);
    connect(myDownloadsButton_, &Button::clicked, this, &DownloadSelectionViewController::myDownloadsTapped);
    downloadButton_ = new Button(bottomBar_);
    downloadButton_->setObjectName(QStringLiteral("downloadPickerDownloadButton"));
    downloadButton_->setTitle(Localization::text("downloadStart"));
    downloadButton_->setTitleFont(Font::bold(16));
    downloadButton_->setTitleColor(SystemColor::white());
    downloadButton_->setBackgroundColor(SystemColor::systemBlue());
    downloadButton_->setCornerRadius(8);
    connect(downloadButton_, &Button::clicked, this, &DownloadSelectionViewController::downloadTapped);

    // The marks are looked up before viewDidLoad first loads the grid, so the first cells already
    // show them.
    refreshDownloadedMarks();
    updateSelectionLabels();
}

void DownloadSelectionViewController::viewDidLoad() {
    collectionView_->reloadData();
}

void DownloadSelectionViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    pauseHostPlayback();
    updateSelectionLabels();
}

// The panel starts shifted down by its full height, which puts it just below the lower edge, and
// slides up to its laid-out place while the dimming fades in to half.
void DownloadSelectionViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    containerView_->setTranslation(QPointF(0, containerHeight()));
    Animator::animate(kPickerSlideMs, {{dimView_, "alpha", 0.5}, {containerView_, "translation", QPointF(0, 0)}},
                      Animator::Curve::easeOut);
}

// A 700-high window gives 630; a 900-high one would give 810 and is held at 700. Layout and both
// slides use this value, so the shift always matches the panel's height.
qreal DownloadSelectionViewController::containerHeight() const {
    return qMin(0.9 * height(), 700.0);
}

void DownloadSelectionViewController::viewDidLayoutSubviews() {
    const qreal w = width();
    dimView_->setFrame(QRectF(0, 0, w, height()));
    const qreal h = containerHeight();
    containerView_->setFrame(QRectF(0, height() - h, w, h));
    // The button grows with a longer translated title but is never narrower than 44. The title
    // label then takes what is left: at a width of 390 and a 44-wide button, the button starts at
    // 330 and the title is 306 wide.
    const qreal closeWidth = qMax<qreal>(44, closeButton_->sizeHint().width());
    closeButton_->setFrame(QRectF(w - 16 - closeWidth, 16, closeWidth, 32));
    titleLabel_->setFrame(QRectF(16, 16, qMax<qreal>(0, closeButton_->frame().left() - 8 - 16), 32));
    // From here each block hangs from the one above, at heights that don't depend on the window:
    // the resolution row spans 68 to 116, the selection box 128 to 204 and the episode heading 228
    // to 248.
    const QRectF resolution(16, 48 + 20, w - 32, 48);
    resolutionContainer_->setFrame(resolution);
    resolutionLabel_->setFrame(QRectF(16, 0, 160, 48));
    resolutionArrowImageView_->setFrame(QRectF(resolution.width() - 16 - 16, 16, 16, 16));
    // Ends 8 before the arrow, whose left edge is 32 from the row's right end.
    resolutionValueLabel_->setFrame(QRectF(resolution.width() - 32 - 8 - 120, 0, 120, 48));
    resolutionButton_->setFrame(QRectF(0, 0, resolution.width(), 48));
    const QRectF selection(16, resolution.bottom() + 12, w - 32, 76);
    selectionContainer_->setFrame(selection);
    selectedCountLabel_->setFrame(QRectF(16, 26 - 10, selection.width() - 32, 20));
    episodeLabel_->setFrame(QRectF(16, selection.bottom() + 24, w - 32, 20));
    // The bar is placed from the bottom and the grid takes the space between it and the heading.
    // In a 700-high panel the bar starts at 616; in a very low one the grid's height stops at zero
    // rather than going negative.
    const QRectF bar(0, h - 16 - 68, w, 68);
    bottomBar_->setFrame(bar);
    const qreal buttonWidth = (w - 16 - 12 - 16) / 2;
    myDownloadsButton_->setFrame(QRectF(16, 10, buttonWidth, 48));
    downloadButton_->setFrame(QRectF(16 + buttonWidth + 12, 10, buttonWidth, 48));
    const qreal gridTop = episodeLabel_->frame().bottom() + 8;
    collectionView_->setFrame(QRectF(0, gridTop, w, qMax<qreal>(0, bar.top() - gridTop)));
    // Five cells share the width after two insets of 16 and four gaps of 12: at 390 this is (390 -
    // 32 - 48) / 5 = 62.
    const qreal item = (w - 16 - 16 - 4 * 12) / 5;
    // The grid is only invalidated when the cell size really changes, since this method also runs
    // for every toast.
    if (collectionView_->collectionViewLayout().itemSize != QSizeF(item, 50)) {
        collectionView_->collectionViewLayout().itemSize = QSizeF(item, 50);
        collectionView_->invalidateLayout();
    }
    // The toast is sized to its text, 16 to each side and 10 above and below, with its bottom 120
    // above the window's lower edge. At a width of 390 it is at most 270 wide, leaving 238 for the
    // text.
    if (toastView_) {
        const qreal maxWidth = w - 120;
        const QSizeF text = toastLabel_->sizeThatFits(maxWidth - 32);
        const QSizeF size(text.width() + 32, text.height() + 20);
        toastView_->setFrame(
            QRectF((w - size.width()) / 2, height() - 120 - size.height(), size.width(), size.height()));
        toastLabel_->setFrame(QRectF(16, 10, text.width(), text.height()));
    }
}

// Call this before reloading the grid whenever the resolution or the stored tasks may have
// changed, because cells and taps read only the cached set.
void DownloadSelectionViewController::refreshDownloadedMarks() {
    // One query for the whole grid at this resolution; cells and taps read the answer.
    downloadedIds_ = store_.queuedOrDownloadedEpisodeIds(videoId_, selectedResolution_);
    ++downloadedLookups_;
}

void DownloadSelectionViewController::updateSelectionLabels() {
    selectedCountLabel_->setText(Localization::text("downloadSelectedCount", int(selectedEpisodeIds_.size())));
}

int DownloadSelectionViewController::numberOfItems(CollectionView*, int) {
    return int(episodes_.size());
}

CollectionViewCell* DownloadSelectionViewController::cellForItem(CollectionView* collectionView,
                                                                 const IndexPath& path) {
    auto* cell = static_cast<EpisodeDownloadCell*>(collectionView->dequeueReusableCell(kEpisodeDownloadCellId, path));
    // Uses value() rather than at(), so a path beyond the list gives a default episode instead of
    // an invalid access.
    const qint64 id = episodes_.value(path.item).id;
    // The number shown is the position in the list plus one, the same rule enqueueSelectedEpisodes
    // uses for the task's episode number.
    cell->configure(path.item + 1, selectedEpisodeIds_.contains(id), downloadedIds_.contains(id));
    return cell;
}

// A tap toggles the episode. Episodes already queued or downloaded at this resolution are ignored,
// and only the tapped cell is configured again.
void DownloadSelectionViewController::didSelectItem(CollectionView* collectionView, const IndexPath& path) {
    if (path.item < 0 || path.item >= episodes_.size())
        return;
    const qint64 id = episodes_.at(path.item).id;
    if (downloadedIds_.contains(id))
        return;
    if (selectedEpisodeIds_.contains(id))
        selectedEpisodeIds_.remove(id);
    else
        selectedEpisodeIds_.insert(id);
    collectionView->reconfigureItems({path});
    updateSelectionLabels();
}

void DownloadSelectionViewController::showResolutionSheet() {
    auto* sheet =
        new AlertController(Localization::text("resolutionTitle"), QString(), AlertController::Style::actionSheet);
    // The choice arrives later, when the picker may be gone, so the actions hold a guarded pointer
    // rather than this.
    QPointer<DownloadSelectionViewController> self(this);
    for (const auto& label : resolutionLabels) {
        AlertController::Action action{label, AlertController::Action::Style::normal, [self, label] {
                                           if (self)
                                               self->selectResolution(label);
                                       }};
        action.isChecked = label == selectedResolution_;
        sheet->addAction(action);
    }
    sheet->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(sheet, true);
}

// Labels outside the known list are ignored. Tasks are looked up per resolution, so the marks are
// fetched again before the grid reloads; the selected ids are kept.
void DownloadSelectionViewController::selectResolution(const QString& label) {
    if (!resolutionLabels.contains(label))
        return;
    selectedResolution_ = label;
    resolutionValueLabel_->setText(label);
    refreshDownloadedMarks();
    collectionView_->reloadData();
}

// Only builds the tasks from the current selection; downloadTapped passes them to the store. All
// tasks of one batch share a single UTC creation time.
QList<DownloadTask> DownloadSelectionViewController::enqueueSelectedEpisodes() const {
    QList<DownloadTask> tasks;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const qint64 id : selectedEpisodeIds_) {
        const auto it = std::find_if(episodes_.begin(), episodes_.end(),
                                     [id](const VideoEpisode& episode) { return episode.id == id; });
        // An id that is not among this show's episodes produces no task.
        if (it == episodes_.end())
            continue;
        DownloadTask task;
        // The resolution is part of what the id is made from, along with the show and the episode.
        task.id = DownloadTaskId::make(videoId_, id, selectedResolution_);
        task.videoId = videoId_;
        task.episodeId = id;
        // Taken from the position in the list: the episode at index 4 becomes number 5.
        task.episodeNumber = int(it - episodes_.begin()) + 1;
        task.videoTitle = videoTitle_;
        task.coverImageURL = coverImageURL_;
        task.resolution = selectedResolution_;
        task.status = DownloadTask::DownloadStatus::pending;
        task.createdAt = now;
        tasks.append(task);
    }
    return tasks;
}

void DownloadSelectionViewController::downloadTapped() {
    // Ignores an empty selection, a second tap while the store is still working, and taps made
    // once the sheet is closing.
    if (selectedEpisodeIds_.isEmpty() || enqueueing_ || dismissing_)
        return;
    // Playback may have started again since the sheet appeared, so the host is paused once more.
    pauseHostPlayback();
    const auto tasks = enqueueSelectedEpisodes();
    enqueueing_ = true;
    downloadButton_->setEnabled(false);
    QPointer<DownloadSelectionViewController> self(this);
    // The manager is captured apart from the sheet, so the queue is started even if the sheet has
    // been deleted by the time the tasks are stored.
    QPointer<VideoDownloadManager> manager = manager_;
    store_.addTasks(tasks, [self, manager](DownloadTaskDatabaseService::AddTasksResult result) {
        if (manager)
            manager->processQueue();
        if (self)
            self->handleEnqueueResult(result);
    });
}

// Ends the waiting state first, so the button works again whatever the result. A failure keeps the
// sheet open with its selection, ready for another try; one or more added tasks close it.
void DownloadSelectionViewController::handleEnqueueResult(DownloadTaskDatabaseService::AddTasksResult result) {
    enqueueing_ = false;
    downloadButton_->setEnabled(true);
    if (result.failed) {
        Log::line(QStringLiteral("❌ [DownloadSelection] 添加下载任务失败"));
        showToast(Localization::text("downloadAddFailed"));
        return;
    }
    if (result.added == 0) {
        // Every chosen episode already had a task: nothing new is downloading, and the sheet says so.
        Log::line(QStringLiteral("ℹ️ [DownloadSelection] 所选剧集均已在下载列表中"));
        // The marks are refreshed before the reload, so the grid shows these episodes as taken and
        // no longer as selected.
        selectedEpisodeIds_.clear();
        refreshDownloadedMarks();
        collectionView_->reloadData();
        updateSelectionLabels();
        showToast(Localization::text("downloadAlreadyAdded"));
        return;
    }
    // Set before closing, because dismissAnimated reads it only when the slide has ended. A result
    // that arrives while that slide is already running is therefore still reported.
    shouldNotifyDownloadAdded_ = true;
    if (!onDownloadAdded)
        showToast(Localization::text("downloadAdded"));
    dismissAnimated();
}

void DownloadSelectionViewController::closeTapped() {
    dismissAnimated();
}

// The common way out for the close button, a backdrop click, Escape and a successful confirmation.
// It runs once: the flag is never reset here, and it also blocks downloadTapped and
// myDownloadsTapped.
void DownloadSelectionViewController::dismissAnimated() {
    if (dismissing_)
        return;
    dismissing_ = true;
    QPointer<DownloadSelectionViewController> self(this);
    Animator::animate(
        kPickerSlideMs, {{dimView_, "alpha", 0.0}, {containerView_, "translation", QPointF(0, containerHeight())}},
        Animator::Curve::easeIn, [self](bool) {
            if (!self)
                return;
            // Whoever runs after the sheet has gone is captured now; the sheet is deleted after its dismissal.
            auto notify = self->shouldNotifyDownloadAdded_ ? self->onDownloadAdded : std::function<void()>();
            // The callback has been copied into a local and the flag cleared before dismissal, so
            // the completion below needs nothing from the sheet itself.
            self->shouldNotifyDownloadAdded_ = false;
            self->resumeHostPlaybackIfNeeded();
            // Dismissed without animation, because the slide has already taken the panel out of
            // view.
            self->dismiss(false, [notify] {
                if (notify)
                    notify();
            });
        });
}

// Swaps this sheet for the downloads screen. The presenter and the screen maker are copied
// beforehand, as the completion runs after dismissal and must not touch the sheet. This path skips
// the slide-out, so it neither resumes the host nor calls onDownloadAdded.
void DownloadSelectionViewController::myDownloadsTapped() {
    if (dismissing_)
        return;
    dismissing_ = true;
    QPointer<ViewController> presenter = presentingViewController();
    auto makeScreen = makeDownloadsScreen_;
    dismiss(true, [presenter, makeScreen] {
        if (!presenter)
            return;
        auto* navigation = new NavigationController(makeScreen());
        navigation->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
        presenter->present(navigation, true);
    });
}

// Walks up the presenting chain to the nearest detail page or fullscreen player, pauses it and
// records it for resumeHostPlaybackIfNeeded. It may run several times for one sheet.
void DownloadSelectionViewController::pauseHostPlayback() {
    for (ViewController* controller = presentingViewController(); controller;
         controller = controller->presentingViewController()) {
        ViewController* candidate = controller;
        // Inside a navigation controller the host is the screen on top, not the container.
        if (auto* navigation = qobject_cast<NavigationController*>(controller))
            candidate = navigation->topViewController();
        if (auto* detail = qobject_cast<VideoDetailViewController*>(candidate)) {
            auto* player = detail->playerView();
            const bool wasPlaying = player && player->isPlaying();
            if (player)
                player->pause();
            // Only ever turns the resume on. A second call finds the player already paused and
            // must not wipe what the first call, or makeForShow, recorded.
            if (wasPlaying) {
                shouldResumePlaybackOnDismiss = true;
                resumeDetailViewController = detail;
            }
            Log::line(QStringLiteral("⏸️ [DownloadSelection] 已暂停详情页播放器"));
            return;
        }
        if (auto* fullscreen = qobject_cast<FullscreenPlayerViewController*>(candidate)) {
            fullscreen->pauseVideo();
            shouldResumePlaybackOnDismiss = true;
            resumeFullscreenViewController = fullscreen;
            Log::line(QStringLiteral("⏸️ [DownloadSelection] 已暂停全屏播放器"));
            return;
        }
        // A navigation controller whose top screen is no player host ends the walk and leads to
        // the window search below; a plain controller lets it go on to its own presenter.
        if (candidate != controller)
            break;
    }
    // No host on the presenting chain: pause whatever plays in the window, without arranging a resume.
    if (QWidget* root = window()) {
        if (auto* detail = root->findChild<VideoDetailViewController*>()) {
            if (auto* player = detail->playerView())
                player->pause();
            Log::line(QStringLiteral("⏸️ [DownloadSelection] 通过窗口查找暂停详情页播放器"));
            return;
        }
        if (auto* fullscreen = root->findChild<FullscreenPlayerViewController*>()) {
            fullscreen->pauseVideo();
            Log::line(QStringLiteral("⏸️ [DownloadSelection] 通过窗口查找暂停全屏播放器"));
            return;
        }
    }
    Log::line(QStringLiteral("⚠️ [DownloadSelection] 未找到播放器"));
}

// A recorded detail page with a player view comes before a fullscreen player. All three values are
// cleared afterwards, so a second call does nothing.
void DownloadSelectionViewController::resumeHostPlaybackIfNeeded() {
    if (!shouldResumePlaybackOnDismiss)
        return;
    if (resumeDetailViewController && resumeDetailViewController->playerView()) {
        resumeDetailViewController->playerView()->play();
    } else if (resumeFullscreenViewController) {
        if (auto* player = resumeFullscreenViewController->player()) {
            // Sets the rate to the speed chosen on the fullscreen page, so that speed is kept.
            player->setRate(resumeFullscreenViewController->currentPlaybackSpeed());
        }
        resumeFullscreenViewController->resetHideControlsTimer();
    }
    shouldResumePlaybackOnDismiss = false;
    resumeDetailViewController = nullptr;
    resumeFullscreenViewController = nullptr;
}

// The view is created on first use and then reused with a new text. Its alpha goes back to zero
// each time, so a repeated toast fades in afresh.
void DownloadSelectionViewController::showToast(const QString& text) {
    if (!toastView_) {
        toastView_ = new View(this);
        toastView_->setBackgroundColor(DynamicColor(QColor(0, 0, 0, 204)));
        toastView_->setCornerRadius(20);
        toastView_->setClipsToBounds(true);
        toastView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        toastLabel_ = new Label(toastView_);
        toastLabel_->setFont(Font::system(14));
        toastLabel_->setTextColor(SystemColor::white());
        toastLabel_->setAlignment(Qt::AlignCenter);
        toastLabel_->setNumberOfLines(0);
    }
    toastLabel_->setText(text);
    toastView_->setAlpha(0);
    toastView_->show();
    toastView_->raise();
    // The new text may need another size, so the layout is run at once, before the toast becomes
    // visible.
    viewDidLayoutSubviews();
    // Fading out is started from the end of fading in, by which time the sheet and its toast may
    // have been deleted.
    QPointer<View> toast = toastView_;
    Animator::animate(300, {{toastView_, "alpha", 1.0}}, Animator::Curve::easeInOut, [toast](bool) {
        if (toast)
            Animator::animate(300, {{toast.data(), "alpha", 0.0}}, Animator::Curve::easeInOut, {}, 1500);
    });
}

// Empty until the first toast, then the latest text, even after that toast has faded out.
QString DownloadSelectionViewController::toastText() const {
    return toastLabel_ ? toastLabel_->text() : QString();
}

// Accepting the press keeps it from passing to the parent widget and makes Qt deliver the matching
// release here.
void DownloadSelectionViewController::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

// Closes the sheet only when the release falls outside the panel; one over the panel's empty areas
// does nothing.
void DownloadSelectionViewController::mouseReleaseEvent(QMouseEvent* event) {
    if (!containerView_->geometry().contains(event->position().toPoint()))
        dismissAnimated();
}

// Escape takes the same animated way out as the close button; other keys go to the base class.
void DownloadSelectionViewController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismissAnimated();
        event->accept();
        return;
    }
    ViewController::keyPressEvent(event);
}

} // namespace corvale
