#pragma once

#include "Controllers/SubtitlePanelHost.h"
#include "Services/SubtitleDependencies.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/ViewController.h"

#include <QFile>
#include <QStringList>

#include <vector>

namespace corvale::test {

inline QVariantMap track(const QString& code, const QString& path) {
    return {{QStringLiteral("iso_639_1"), code}, {QStringLiteral("file_path"), path}};
}

// The subtitle services' view of the configuration: the translation switch as given, the shared cache off so runs
// never reach a realtime database.
inline void configureTranslation(bool enabled) {
    auto deps = SubtitleDependencies::standard();
    deps.configBool = [enabled](const QString& key) -> std::optional<bool> {
        if (key == QLatin1String("corvSubtitleTranslationEnabled"))
            return enabled;
        if (key == QLatin1String("corvSubtitleTranslationCacheEnabled"))
            return false;
        return std::nullopt;
    };
    SubtitleDependencies::install(std::move(deps));
}

// Counts the posts of one notification name.
class NotificationCounter final {
public:
    explicit NotificationCounter(const QString& name)
        : token_(NotificationCenter::defaultCenter().addObserver(
              name, &context_, [this](const Notification&) { ++count; }, false)) {}
    int count = 0;

private:
    QObject context_;
    NotificationToken token_;
};

// A player as far as the panels see it: its tracks, the cue on screen, its playback, and what the panels report.
class StandInPlayer final : public ViewController, public SubtitlePanelHost {
public:
    QList<QVariantMap> tracks;
    std::optional<QString> currentIso;
    std::optional<QString> currentPath;
    QString cue;
    std::optional<qint64> videoId = 1024;
    std::optional<qint64> episodeId = 77;
    QStringList events;
    std::vector<std::optional<int>> selections;
    QList<QVariantMap> translated;

    QList<QVariantMap> subtitleTrackDictionaries() const override { return tracks; }
    std::optional<QString> currentSubtitleLanguageIso() const override { return currentIso; }
    std::optional<QString> currentSubtitleFilePath() const override { return currentPath; }
    QString currentCueText() const override { return cue; }
    std::optional<qint64> subtitleVideoId() const override { return videoId; }
    std::optional<qint64> subtitleEpisodeId() const override { return episodeId; }
    void pausePlayback() override { events << QStringLiteral("pause"); }
    void resumePlayback() override { events << QStringLiteral("resume"); }
    void subtitlePanelDidSelect(std::optional<int> index) override {
        selections.push_back(index);
        events << (index ? QStringLiteral("select:%1").arg(*index) : QStringLiteral("select:off"));
    }
    void subtitlePanelDidTranslate(const QVariantMap& track) override {
        translated << track;
        tracks << track;
        events << QStringLiteral("translated");
    }
    void subtitlePanelDidDismiss() override {
        events << QStringLiteral("dismiss");
        SubtitlePanelHost::subtitlePanelDidDismiss();
    }
};

inline QString writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace corvale::test
