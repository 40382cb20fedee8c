/*
 * Checks that download tasks and groups of them survive conversion to a keyed map and back, and
 * that malformed maps are refused. The task helper builds one record in which the status is the
 * caller's choice, so a test can vary a single thing and blame the outcome on it. Decoding gives a
 * result that may be empty, which is how refusal shows up here.
 */
#include "Models/DownloadTask.h"
#include "Models/DownloadGroup.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

DownloadTask task(DownloadTask::DownloadStatus status) {
    DownloadTask t;
    t.id = QStringLiteral("7_70_720p");
    t.videoId = 7;
    t.episodeId = 70;
    t.episodeNumber = 1;
    t.videoTitle = QStringLiteral("Show");
    t.coverImageURL = QStringLiteral("http://h/c.png");
    t.resolution = QStringLiteral("720p");
    t.downloadURL = QStringLiteral("http://h/e.m3u8");
    t.status = status;
    t.progress = 0.25;
    // The 123 ms remainder matters: a round trip that kept whole seconds would break the createdAt
    // comparison.
    t.createdAt = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    return t;
}

} // namespace

TEST(DownloadTaskTest, StatusesAreTheirExactNames) {
    EXPECT_EQ(DownloadTask::statusFromRawValue(QStringLiteral("completed")), DownloadTask::DownloadStatus::completed);
    // Matching is case-sensitive, and unknown or null text gives no status instead of a default.
    EXPECT_FALSE(DownloadTask::statusFromRawValue(QStringLiteral("Completed")));
    EXPECT_FALSE(DownloadTask::statusFromRawValue(QString()));
    EXPECT_EQ(task(DownloadTask::DownloadStatus::downloading).encode().value(QStringLiteral("status")),
              QStringLiteral("downloading"));
}

TEST(DownloadTaskTest, KeyedFormRoundTripsThroughJSONAndRejectsBadStatus) {
    const auto original = task(DownloadTask::DownloadStatus::paused);
    const auto encoded = original.encode();
    EXPECT_FALSE(encoded.contains(QStringLiteral("localFilePath")));
    EXPECT_FALSE(encoded.contains(QStringLiteral("completedAt")));
    // Going through JSON text reduces the values to JSON types, so decode must rebuild the date
    // from what JSON can hold.
    const auto json = QJsonDocument(QJsonObject::fromVariantMap(encoded)).toJson();
    const auto decoded = DownloadTask::decode(QJsonDocument::fromJson(json).object().toVariantMap());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->createdAt, original.createdAt);
    EXPECT_FALSE(decoded->localFilePath || decoded->completedAt);
    EXPECT_DOUBLE_EQ(decoded->progress, 0.25);

    auto completed = original;
    completed.completedAt = original.createdAt.addSecs(60);
    completed.localFilePath = QStringLiteral("/d/7_70_720p.m3u8");
    EXPECT_EQ(DownloadTask::decode(completed.encode())->completedAt, completed.completedAt);

    // Starting from a map that decodes, one altered key is enough to refuse the whole record.
    auto badStatus = encoded;
    badStatus.insert(QStringLiteral("status"), QStringLiteral("Completed"));
    EXPECT_FALSE(DownloadTask::decode(badStatus));
    auto missing = encoded;
    // The helper never sets downloadSpeed, yet its key is required, unlike localFilePath and
    // completedAt, which may be absent.
    missing.remove(QStringLiteral("downloadSpeed"));
    EXPECT_FALSE(DownloadTask::decode(missing));
}

TEST(DownloadTaskTest, GroupCountsCompletedEpisodes) {
    using S = DownloadTask::DownloadStatus;
    // All four tasks share one id, so a count of 2 shows that entries are counted individually,
    // with failed and paused ones left out.
    DownloadGroup group{7,
                        QStringLiteral("Show"),
                        QString(),
                        {task(S::completed), task(S::failed), task(S::completed), task(S::paused)}};
    EXPECT_EQ(group.completedEpisodeCount(), 2);
    EXPECT_EQ(DownloadGroup{}.completedEpisodeCount(), 0);
    const auto decoded = DownloadGroup::decode(group.encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->completedEpisodeCount(), 2);
}
