#pragma once

#include "platform/core/Error.h"

#include <QObject>
#include <QStringList>

namespace corvale {

// The app's audio session: the category and activation a phone would negotiate with the system, and the app's
// output volume (0 to 1), which every player follows. On the desktop nothing else competes for the session, so
// configuring always succeeds; each call is recorded so tests can see what the player asked for. GUI thread only.
class AudioSession final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AudioSession)
public:
    enum class Category { ambient, playback };
    enum class Mode { defaultMode, moviePlayback };
    enum Option { allowBluetooth = 1, allowBluetoothA2DP = 2 };

    static AudioSession& shared();
    explicit AudioSession(QObject* parent = nullptr);

    // Both return an error, null on success.
    Error setCategory(Category category, Mode mode, int options);
    Error setActive(bool active);
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] Category category() const { return category_; }
    [[nodiscard]] Mode mode() const { return mode_; }
    [[nodiscard]] bool isOtherAudioPlaying() const { return otherAudioPlaying_; }

    [[nodiscard]] float outputVolume() const { return volume_; }
    // Clamped to 0...1; a value that is not a number is ignored.
    void setOutputVolume(float volume);

    // What was asked of the session, one entry a call ("setCategory playback moviePlayback 3", "setActive 1").
    [[nodiscard]] const QStringList& calls() const { return calls_; }
    // Tests: the next calls fail with this error (null: succeed again); another app's audio is playing.
    void setFailure(Error error) { failure_ = std::move(error); }
    void setOtherAudioPlaying(bool playing) { otherAudioPlaying_ = playing; }
    // Forgets calls, failure and state (a fresh session per test).
    void reset();

signals:
    void outputVolumeChanged(float volume);

private:
    Category category_ = Category::ambient;
    Mode mode_ = Mode::defaultMode;
    bool active_ = false;
    bool otherAudioPlaying_ = false;
    float volume_ = 1.0F;
    QStringList calls_;
    Error failure_;
};

} // namespace corvale
