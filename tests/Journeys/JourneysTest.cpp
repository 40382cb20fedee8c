// The whole app as a viewer uses it: the real start-up against the devserver, driven through its widgets, a
// screenshot at every step, and at every step what the viewer would see checked.
#include "JourneyFixture.h"

#include "Views/SubtitleView.h"
#include "platform/ui/Label.h"

#include <QRegularExpression>

#include <algorithm>

using namespace corvale;
using namespace corvale::journeys;
using test::waitFor;

namespace {

// The visible widgets named `name` inside `parent`, left to right, then top to bottom.
QList<QWidget*> visibleIn(QWidget* parent, const QString& name) {
    QList<QWidget*> found;
    for (QWidget* widget : parent->findChildren<QWidget*>(name)) {
        if (widget->isVisible() && !widget->visibleRegion().isEmpty())
            found << widget;
    }
    std::sort(found.begin(), found.end(), [parent](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(parent, QPoint()), pb = b->mapTo(parent, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

// The words a cell or control shows: its labels' texts, joined.
QString shownText(QWidget* widget) {
    QStringList texts;
    for (auto* label : widget->findChildren<Label*>()) {
        if (label->isVisible())
            texts << label->text();
    }
    return texts.join(QLatin1Char(' '));
}

QString cueOf(QWidget* subtitleView) {
    auto* view = qobject_cast<SubtitleView*>(subtitleView);
    return view ? view->subtitleText() : QString();
}

TEST_F(JourneyFixture, FirstLaunchWatchesABannerShowFullscreenWithSubtitles) {
    launch();
    // On the desktop the consent step asks nothing; the home tab fills behind it.
    QWidget* banner = waitForWidget(QStringLiteral("bannerCell"));
    ASSERT_NE(banner, nullptr) << "the home tab did not fill";
    EXPECT_TRUE(waitFor([&] { return showsPicture(banner); }, kJourneyWait)) << "the banner shows no picture";
    step(QStringLiteral("home"));

    // A banner opens its show, whose first episode plays.
    tap(banner);
    QWidget* player = waitForWidget(QStringLiteral("showPagePlayer"));
    ASSERT_NE(player, nullptr) << "the banner opened no show page";
    QWidget* surface = player->findChild<QWidget*>(QStringLiteral("playerSurface"));
    ASSERT_TRUE(waitFor([&] { return showsPicture(surface); }, kJourneyWait)) << "no first frame";
    auto* title = find<Label>(QStringLiteral("showPageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->text().isEmpty());
    QWidget* cues = player->findChild<QWidget*>(QStringLiteral("playerSubtitleView"));
    EXPECT_TRUE(waitFor([&] { return cueOf(cues).contains(QStringLiteral(" · 1 ")); }, kJourneyWait))
        << "episode 1's subtitles: " << cueOf(cues).toStdString();
    step(QStringLiteral("show-page-episode-1"));

    // The next episode, from the strip.
    QWidget* strip = find(QStringLiteral("showPageEpisodes"));
    ASSERT_NE(strip, nullptr);
    const auto chips = visibleIn(strip, QStringLiteral("episodeCell"));
    ASSERT_GE(chips.size(), 2);
    EXPECT_EQ(shownText(chips[1]), QStringLiteral("2"));
    tap(chips[1]);
    EXPECT_TRUE(
        waitFor([&] { return cueOf(cues).contains(QStringLiteral(" · 2 ")) && showsPicture(surface); }, kJourneyWait))
        << "episode 2 does not play: " << cueOf(cues).toStdString();
    step(QStringLiteral("show-page-episode-2"));

    // Fullscreen.
    tapNamed(QStringLiteral("showPageFullscreenButton"));
    QWidget* fullscreen = waitForWidget(QStringLiteral("fullscreenPlayerLayer"));
    ASSERT_NE(fullscreen, nullptr) << "no fullscreen player";
    ASSERT_TRUE(waitFor([&] { return showsPicture(fullscreen); }, kJourneyWait));
    step(QStringLiteral("fullscreen"));

    // Holding a finger down plays at double speed, and says so.
    bool shownWhileHeld = false;
    // Away from the controls: high on the right of the picture.
    const QPoint clear(fullscreen->width() * 85 / 100, fullscreen->height() * 25 / 100);
    longPress(fullscreen, clear, 900, [&] {
        QWidget* indicator = waitForWidget(QStringLiteral("fastForwardIndicator"), 10000);
        shownWhileHeld = indicator && shownText(indicator) == QStringLiteral("2.0x");
        step(QStringLiteral("fullscreen-double-speed"));
    });
    EXPECT_TRUE(shownWhileHeld) << "no 2.0x indicator while held";
    EXPECT_TRUE(waitFor([&] { return find(QStringLiteral("fastForwardIndicator")) == nullptr; }, 10000))
        << "the indicator stays after the finger lifts";

    // Subtitles in a second language, from the controls' subtitles button.
    if (!find(QStringLiteral("fullscreenSubtitleButton")))
        tap(fullscreen, clear);
    tapNamed(QStringLiteral("fullscreenSubtitleButton"));
    // The languages are below the style controls: the wheel over the panel brings them up.
    QWidget* firstTrack =
        scrollTo(QStringLiteral("subtitleTrackCell"), QPoint(window()->width() - 60, window()->height() * 85 / 100));
    ASSERT_NE(firstTrack, nullptr) << "no subtitle languages in the panel";
    step(QStringLiteral("subtitle-panel"));
    QWidget* panelGrid = firstTrack->parentWidget();
    while (panelGrid && !panelGrid->inherits("corvale::CollectionView"))
        panelGrid = panelGrid->parentWidget();
    ASSERT_NE(panelGrid, nullptr);
    QWidget* second = nullptr;
    for (QWidget* cell : visibleIn(panelGrid, QStringLiteral("subtitleTrackCell"))) {
        if (!shownText(cell).contains(QStringLiteral("English")))
            second = cell;
    }
    ASSERT_NE(second, nullptr) << "one subtitle language only";
    const QString secondLanguage = shownText(second);
    tap(second);
    step(QStringLiteral("subtitle-second-language"));
    QWidget* fullscreenCues = find(QStringLiteral("fullscreenSubtitleView"));
    EXPECT_TRUE(waitFor(
        [&] {
            return !cueOf(fullscreenCues).isEmpty() && !cueOf(fullscreenCues).startsWith(QStringLiteral("[English]"));
        },
        kJourneyWait))
        << secondLanguage.toStdString() << ": " << cueOf(fullscreenCues).toStdString();

    // A translation into a third language the show does not have.
    const QPoint panelArea(window()->width() - 60, window()->height() * 85 / 100);
    if (!find(QStringLiteral("fullscreenSubtitleButton")))
        tap(fullscreen, clear);
    tapNamed(QStringLiteral("fullscreenSubtitleButton"));
    QWidget* translatable = scrollTo(QStringLiteral("translatableSubtitleCell"), panelArea);
    ASSERT_NE(translatable, nullptr) << "no language to translate into";
    const QString thirdLanguage = shownText(translatable);
    tap(translatable);
    step(QStringLiteral("subtitle-translating"));
    static const QRegularExpression translated(QStringLiteral("^\\[[a-z]{2}"));
    EXPECT_TRUE(waitFor([&] { return translated.match(cueOf(fullscreenCues)).hasMatch(); }, kJourneyWait))
        << thirdLanguage.toStdString() << ": " << cueOf(fullscreenCues).toStdString();
    if (find(QStringLiteral("translatableSubtitleCell")))
        key(window(), Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return showsPicture(fullscreen); }, kJourneyWait));
    step(QStringLiteral("subtitle-translated"));

    // Back to the show page, which plays on.
    if (!find(QStringLiteral("fullscreenBackButton")))
        tap(fullscreen, clear);
    tapNamed(QStringLiteral("fullscreenBackButton"));
    ASSERT_TRUE(waitFor([&] { return find(QStringLiteral("fullscreenPlayerLayer")) == nullptr; }, kJourneyWait));
    EXPECT_TRUE(waitFor([&] { return showsPicture(surface) && find(QStringLiteral("showPageTitle")); }, kJourneyWait));
    step(QStringLiteral("show-page-after-fullscreen"));
}

} // namespace
