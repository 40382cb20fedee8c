#pragma once

namespace corvale {

class SubtitlePanelHost;
class SubtitleStyleBaseViewController;
class ViewController;

// Opens the subtitle panel that suits the host screen: over the fullscreen player the landscape side panel (when
// the player is wider than high) or the portrait sheet with the height row and a preview of the current cue; on the
// show page the sheet without either, as a page sheet. The host's playback is paused first and the panel's reports
// go to the host while it lives. GUI thread only.
class SubtitlePanelPresenter final {
public:
    SubtitlePanelPresenter() = delete;

    // `player` presents; `host` (usually the same screen) supplies the state and receives the choices.
    static SubtitleStyleBaseViewController* presentForFullscreenPlayer(ViewController* player, SubtitlePanelHost* host);
    // Returns nothing when the episode has no subtitles: the host sees an alert saying so instead.
    static SubtitleStyleBaseViewController* presentForDetailPage(ViewController* page, SubtitlePanelHost* host);
};

} // namespace corvale
