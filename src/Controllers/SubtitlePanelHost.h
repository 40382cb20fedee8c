#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace corvale {

// What a player offers the subtitle panels it opens: its tracks and the one on screen, the cue shown now, its
// playback (paused before a panel opens), and where the viewer's choices land. The panels themselves never touch
// the player; the presenter reads these when it builds a panel and forwards the panel's reports. GUI thread only.
class SubtitlePanelHost {
public:
    virtual ~SubtitlePanelHost() = default;

    // The episode's subtitle track dictionaries (empty: the episode has none).
    [[nodiscard]] virtual QList<QVariantMap> subtitleTrackDictionaries() const = 0;
    // Language code and file path of the track shown now; absent while subtitles are off.
    [[nodiscard]] virtual std::optional<QString> currentSubtitleLanguageIso() const = 0;
    [[nodiscard]] virtual std::optional<QString> currentSubtitleFilePath() const = 0;
    // The cue text on screen at this moment (the portrait sheet previews it).
    [[nodiscard]] virtual QString currentCueText() const = 0;
    [[nodiscard]] virtual std::optional<qint64> subtitleVideoId() const = 0;
    [[nodiscard]] virtual std::optional<qint64> subtitleEpisodeId() const = 0;

    virtual void pausePlayback() = 0;
    virtual void resumePlayback() = 0;

    // A track index was chosen, or subtitles were switched off (no index).
    virtual void subtitlePanelDidSelect(std::optional<int> index) = 0;
    // A machine translation produced this track; the host adds it to its tracks.
    virtual void subtitlePanelDidTranslate(const QVariantMap& track) = 0;
    // The panel has closed; the host decides about playback (by default it plays on).
    virtual void subtitlePanelDidDismiss() { resumePlayback(); }
};

} // namespace corvale
