/*
 * Builds a subtitle panel from a snapshot of the host's state, presents it and returns it. Both
 * entry points check their pointers, pause the host, wrap it in guarded callbacks and hand those
 * to the panel. Everything the panel later reports, whether a choice, a translated track or its
 * closing, travels back through these callbacks. The panel receives the tracks and current
 * selection by value at construction, so it does not follow later changes in the host.
 */
#include "Controllers/SubtitlePanelPresenter.h"

#include "Controllers/SubtitlePanelHost.h"
#include "Controllers/SubtitleStylePanelViewController.h"
#include "Controllers/SubtitleStyleViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

#include <QPointer>

namespace corvale {

namespace {

struct Callbacks {
    SubtitleStyleBaseViewController::SelectionCallback onSelected;
    SubtitleStyleBaseViewController::TranslationCallback onTranslated;
    std::function<void()> onDismiss;
};

// The host is reached through its screen, so a report that arrives after the screen has gone is dropped.
Callbacks callbacksFor(ViewController* screen, SubtitlePanelHost* host) {
    // Just the screen is watched; the host is a raw pointer, so it must be the screen itself or
    // live at least as long.
    QPointer<ViewController> alive(screen);
    return {
        [alive, host](std::optional<int> index) {
            if (alive) {
                host->subtitlePanelDidSelect(index);
            }
        },
        [alive, host](const QVariantMap& track) {
            if (alive) {
                host->subtitlePanelDidTranslate(track);
            }
        },
        [alive, host] {
            if (alive) {
                host->subtitlePanelDidDismiss();
            }
        },
    };
}

// Wraps the list so that the panel gets a present value even when it is empty; its grid then still
// offers the entry that turns subtitles off.
std::optional<SubtitleStyleBaseViewController::TrackList> tracksOf(const SubtitlePanelHost& host) {
    return host.subtitleTrackDictionaries();
}

} // namespace

SubtitleStyleBaseViewController* SubtitlePanelPresenter::presentForFullscreenPlayer(ViewController* player,
                                                                                    SubtitlePanelHost* host) {
    if (!player || !host) {
        return nullptr;
    }
    host->pausePlayback();
    auto callbacks = callbacksFor(player, host);
    // A square player counts as portrait, since the side panel needs width strictly above height.
    if (player->width() > player->height()) {
        auto* panel = new SubtitleStylePanelViewController(
            tracksOf(*host), host->currentSubtitleLanguageIso(), host->currentSubtitleFilePath(),
            host->subtitleVideoId(), host->subtitleEpisodeId(), callbacks.onSelected, callbacks.onTranslated);
        panel->setOnDismiss(callbacks.onDismiss);
        player->present(panel, false);
        return panel;
    }
    auto* sheet = new SubtitleStyleViewController(
        tracksOf(*host), host->currentSubtitleLanguageIso(), host->currentSubtitleFilePath(), host->currentCueText(),
        host->subtitleVideoId(), host->subtitleEpisodeId(), true, false, callbacks.onSelected, callbacks.onTranslated);
    sheet->setOnDismiss(callbacks.onDismiss);
    auto* navigation = new NavigationController(sheet);
    navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::fullScreen);
    // A sheet closed another way than its back button still tells the host.
    navigation->setOnDismissedByUser(callbacks.onDismiss);
    // The navigation controller is what gets presented, while the caller receives the sheet inside
    // it.
    player->present(navigation, true);
    return sheet;
}

SubtitleStyleBaseViewController* SubtitlePanelPresenter::presentForDetailPage(ViewController* page,
                                                                              SubtitlePanelHost* host) {
    if (!page || !host) {
        return nullptr;
    }
    // Checked before pausing: on this path no panel opens, so no dismissal would arrive to resume
    // playback.
    if (host->subtitleTrackDictionaries().isEmpty()) {
        auto* alert = new AlertController(qtTrId("subtitleEmptyTitle"), qtTrId("subtitleEmptyMessage"),
                                          AlertController::Style::alert);
        alert->addAction({qtTrId("commonOK"), AlertController::Action::Style::normal, {}});
        page->present(alert, true);
        return nullptr;
    }
    host->pausePlayback();
    auto callbacks = callbacksFor(page, host);
    // No cue text is passed, hence no preview, and the first flag is false, which leaves out the
    // height row.
    auto* sheet = new SubtitleStyleViewController(
        tracksOf(*host), host->currentSubtitleLanguageIso(), host->currentSubtitleFilePath(), std::nullopt,
        host->subtitleVideoId(), host->subtitleEpisodeId(), false, false, callbacks.onSelected, callbacks.onTranslated);
    sheet->setOnDismiss(callbacks.onDismiss);
    auto* navigation = new NavigationController(sheet);
    navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::pageSheet);
    navigation->setSheetDetents({ViewController::Detent::large});
    navigation->setPrefersGrabberVisible(true);
    navigation->setOnDismissedByUser(callbacks.onDismiss);
    page->present(navigation, true);
    return sheet;
}

} // namespace corvale
