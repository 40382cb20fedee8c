// The show page's related shows: up to four titled grids of show cards under the action buttons, and the in-place
// switch to a tapped show.
#include "Controllers/VideoDetailViewController.h"

#include "Controllers/VideoDetailIds.h"
#include "Controllers/VideoDetailUIUpdater.h"
#include "Models/ModelValue.h"
#include "Models/ShowItem.h"
#include "Services/SubtitleManager.h"
#include "Views/Base/VideoGridCollectionViewCell.h"
#include "Views/VideoPlayerView.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SystemColor.h"

#include <cmath>

namespace corvale {

namespace {

struct RelationGroup {
    const char* key;
    const char* titleKey;
};

// The groups read from the detail's "relations", in the order they are shown; other keys are ignored.
constexpr RelationGroup kRelationGroups[] = {
    {"recommend", "relatedRecommend"},
    {"series", "relatedSeries"},
    {"similar", "relatedSimilar"},
    {"i18n", "relatedI18n"},
};
constexpr int kFirstRelatedGridTag = 1000;
constexpr qreal kRelatedSectionSpacing = 24;
constexpr qreal kRelatedGridGap = 12;
constexpr qreal kRelatedTitleGap = 12;
constexpr QMarginsF kRelatedGridInsets(16, 8, 16, 16);

QString relatedReuseIdentifier(const QString& relation) {
    return QStringLiteral("RelatedVideoCell_") + relation;
}

} // namespace

QSizeF VideoDetailViewController::relatedCardSize() {
    const qreal screenWidth = Screen::bounds().width();
    const qreal w = std::floor((screenWidth - 32 - 12) * 0.5);
    return {w, w * 0.5625 + 40};
}

void VideoDetailViewController::loadRelatedVideos(const QVariantMap& detail) {
    QMap<QString, QList<QVariantMap>> groups;
    const QVariant relations = detail.value(QStringLiteral("relations"));
    if (relations.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = relations.toMap();
        for (const auto& group : kRelationGroups) {
            const QString key = QString::fromLatin1(group.key);
            const auto list = ModelValue::dictionaryList(map.value(key));
            if (list && !list->isEmpty())
                groups.insert(key, *list);
        }
    }
    relatedVideos_ = groups;
    buildRelatedVideoSections();
}

void VideoDetailViewController::buildRelatedVideoSections() {
    for (auto& section : relatedSections_)
        section.section->deleteLater();
    relatedSections_.clear();
    relatedVideoCollectionViewTags_.clear();
    if (relatedVideos_.isEmpty()) {
        relatedVideosContainer_->setHidden(true);
        setNeedsLayout();
        return;
    }
    relatedVideosContainer_->setHidden(false);
    int nextTag = kFirstRelatedGridTag;
    for (const auto& group : kRelationGroups) {
        const QString relation = QString::fromLatin1(group.key);
        const auto list = relatedVideos_.value(relation);
        if (list.isEmpty())
            continue;
        RelatedSection section;
        section.relation = relation;
        section.count = int(list.size());
        section.section = new View(relatedVideosContainer_);
        section.titleLabel = new Label(section.section);
        section.titleLabel->setText(Localization::text(group.titleKey));
        section.titleLabel->setFont(Font::bold(20));
        section.titleLabel->setTextColor(SystemColor::label());

        CollectionViewFlowLayout layout;
        layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::vertical;
        layout.minimumInteritemSpacing = kRelatedGridGap;
        layout.minimumLineSpacing = kRelatedGridGap;
        layout.sectionInset = kRelatedGridInsets;
        layout.itemSize = relatedCardSize();
        section.grid = new CollectionView(layout, section.section);
        section.grid->setBackgroundColor(SystemColor::clear());
        section.grid->setShowsVerticalScrollIndicator(false);
        // The page's scroll view scrolls the grids; a wheel over one scrolls the page.
        section.grid->setScrollEnabled(false);
        section.grid->setDataSource(this);
        section.grid->setCollectionDelegate(this);
        section.grid->registerCell<VideoGridCollectionViewCell>(relatedReuseIdentifier(relation));
        section.grid->setProperty("tag", nextTag);
        section.grid->setAccessibleName(section.titleLabel->text());
        relatedVideoCollectionViewTags_.insert(nextTag, relation);
        ++nextTag;
        section.section->show();
        relatedSections_.push_back(section);

        QPointer<CollectionView> grid(section.grid);
        MainQueue::async(this, [grid] {
            if (!grid)
                return;
            grid->layoutIfNeeded();
            grid->reloadData();
        });
    }
    setNeedsLayout();
}

qreal VideoDetailViewController::layoutRelatedSections(qreal width) {
    if (relatedVideosContainer_->isHidden() || relatedSections_.empty())
        return 0;
    const QSizeF card = relatedCardSize();
    qreal y = 0;
    for (const auto& section : relatedSections_) {
        if (y > 0)
            y += kRelatedSectionSpacing;
        const qreal titleHeight = section.titleLabel->sizeThatFits(width - 32).height();
        const int rows = int(std::ceil(section.count * 0.5));
        const qreal gridHeight = rows * card.height() + (rows - 1) * kRelatedGridGap + kRelatedGridInsets.top() +
                                 kRelatedGridInsets.bottom();
        const qreal sectionHeight = titleHeight + kRelatedTitleGap + gridHeight;
        section.section->setFrame(QRectF(0, y, width, sectionHeight));
        section.titleLabel->setFrame(QRectF(16, 0, width - 32, titleHeight));
        section.grid->setFrame(QRectF(0, titleHeight + kRelatedTitleGap, width, gridHeight));
        y += sectionHeight;
    }
    return y;
}

CollectionView* VideoDetailViewController::relatedCollectionView(const QString& relation) const {
    for (const auto& section : relatedSections_)
        if (section.relation == relation)
            return section.grid;
    return nullptr;
}

const QList<QVariantMap>* VideoDetailViewController::relatedList(CollectionView* collectionView) const {
    if (!collectionView || relatedVideoCollectionViewTags_.isEmpty())
        return nullptr;
    const QVariant tag = collectionView->property("tag");
    if (!tag.isValid())
        return nullptr;
    const auto relation = relatedVideoCollectionViewTags_.constFind(tag.toInt());
    if (relation == relatedVideoCollectionViewTags_.cend())
        return nullptr;
    const auto list = relatedVideos_.constFind(*relation);
    return list == relatedVideos_.cend() ? nullptr : &*list;
}

int VideoDetailViewController::relatedNumberOfItems(CollectionView* collectionView, int) const {
    const auto* list = relatedList(collectionView);
    return list ? int(list->size()) : 0;
}

CollectionViewCell* VideoDetailViewController::relatedCellForItem(CollectionView* collectionView,
                                                                  const IndexPath& path) {
    const auto* list = relatedList(collectionView);
    if (list && path.item >= 0 && path.item < list->size()) {
        const QString relation = relatedVideoCollectionViewTags_.value(collectionView->property("tag").toInt());
        auto* cell = static_cast<VideoGridCollectionViewCell*>(
            collectionView->dequeueReusableCell(relatedReuseIdentifier(relation), path));
        cell->configure(ShowItem::fromDictionary(list->at(path.item)));
        return cell;
    }
    // Never reached through the item counts above; an empty cell keeps the grid whole if it were.
    return new CollectionViewCell;
}

void VideoDetailViewController::relatedDidSelectItem(CollectionView* collectionView, const IndexPath& path) {
    const auto* list = relatedList(collectionView);
    if (!list || path.item < 0 || path.item >= list->size())
        return;
    // A copy: the switch replaces the lists this one lives in.
    const QVariantMap show = list->at(path.item);
    switchToVideo(show);
}

void VideoDetailViewController::switchToVideo(const QVariantMap& show) {
    if (!VideoDetailIds::showId(show.value(QStringLiteral("id")))) {
        Log::line(QStringLiteral("⚠️ 相关剧集缺少有效 id，忽略切换"));
        return;
    }
    playerView_->pause();
    // The outgoing show's position is kept under its own id before anything of the new show is known, and no
    // late answer for its episode may start it again on the new page.
    playerView_->progressManager().saveProgress();
    playbackManager_->cancelPendingPlayback();

    videoData = show;
    detailData_.reset();
    episodes_.clear();
    selectedEpisodeIndex_ = 0;
    selectedEpisodeId_.reset();
    pendingPlaybackFromCompletedDownload.reset();
    currentSubtitles_.clear();
    relatedVideos_.clear();

    playerView_->episodes.clear();
    playerView_->selectedEpisodeIndex = 0;
    playerView_->setCurrentSubtitles({});
    playerView_->subtitleManager().clearSubtitle();

    scrollView_->setContentOffset(QPointF(0, 0), false);
    episodesCollectionView_->reloadData();
    updateEpisodesSectionVisibility();
    if (const auto id = resolveVideoIdString())
        uiUpdater_->updateFavoriteButton(*id);
    const auto name = ModelValue::text(show.value(QStringLiteral("name")));
    setTitle(name.value_or(QString()));
    loadVideoDetail();
}

} // namespace corvale
