#include "Controllers/SubtitleStyleViewController.h"

#include "PanelTestSupport.h"
#include "Services/SubtitleStyleService.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::track;

namespace {

using Sheet = SubtitleStyleViewController;

struct Opening {
    std::optional<QString> preview;
    std::optional<qint64> videoId = 1024;
    bool heightRow = true;
};

class SubtitleStyleSheetTest : public testing::Test {
protected:
    void SetUp() override {
        Animator::setEnabled(false);
        test::configureTranslation(false);
        Screen::setSafeAreaInsetsOverride(QMarginsF(0, 47, 0, 34));
        player = new test::StandInPlayer;
        window.setRootViewController(player);
        window.show();
    }
    void TearDown() override {
        Screen::setSafeAreaInsetsOverride({}, false);
        Animator::setEnabled(true);
    }

    Sheet* open(const Opening& o, QList<QVariantMap> tracks = {track("en", "/en.srt"), track("fr", "/fr.srt")}) {
        auto* sheet = new Sheet(std::move(tracks), QStringLiteral("en"), QStringLiteral("/en.srt"), o.preview,
                                o.videoId, 77, o.heightRow, false, {}, {});
        sheet->setOnDismiss([this] { ++dismissals; });
        navigation = new NavigationController(sheet);
        navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::fullScreen);
        player->present(navigation, false);
        navigation->layoutIfNeeded();
        sheet->layoutIfNeeded();
        return sheet;
    }

    // The vertical gap between two views of the sheet's content.
    static qreal gap(const QWidget* above, const QWidget* below) {
        return below->geometry().top() - (above->geometry().bottom() + 1);
    }

    PhoneWindow window;
    test::StandInPlayer* player = nullptr;
    NavigationController* navigation = nullptr;
    int dismissals = 0;
};

TEST_F(SubtitleStyleSheetTest, FromTheShowPageThereIsNoHeightRowAndNoPreview) {
    Sheet* sheet = open({std::nullopt, 1024, false});
    EXPECT_FALSE(sheet->heightSlider()->isVisible());
    EXPECT_FALSE(sheet->subtitlePreviewLabel());
    const QWidget* colours = sheet->textColorButtons().first()->parentWidget();
    EXPECT_EQ(gap(colours, sheet->separatorView()), 32);
    const QWidget* sync = sheet->syncPlusButton()->parentWidget();
    // Separator, sync title 20 below it, the sync row, the languages 32 below that, then the grid.
    const auto labels = sheet->findChildren<Label*>();
    const Label* syncLabel = nullptr;
    const Label* languagesLabel = nullptr;
    for (const Label* label : labels) {
        if (label->text() == qtTrId("subtitleStyleSync"))
            syncLabel = label;
        if (label->text() == qtTrId("subtitleStyleLanguage"))
            languagesLabel = label;
    }
    ASSERT_TRUE(syncLabel && languagesLabel);
    EXPECT_EQ(gap(sheet->separatorView(), syncLabel), 20);
    EXPECT_EQ(gap(sync, languagesLabel), 32);
    EXPECT_EQ(gap(languagesLabel, sheet->subtitleSelectionCollectionView()), 12);
    EXPECT_EQ(sheet->subtitleSelectionCollectionView()->height(), 48) << "two tracks and the off item: one row";
}

TEST_F(SubtitleStyleSheetTest, WithoutAVideoIdTheLanguagesFollowTheHeightSlider) {
    Sheet* sheet = open({QStringLiteral("Hi"), std::nullopt, true});
    EXPECT_FALSE(sheet->syncPlusButton());
    EXPECT_TRUE(sheet->heightSlider()->isVisible());
    EXPECT_EQ(sheet->heightSlider()->maximumValue(), 844) << "portrait: the screen's longer side";
    const Label* languagesLabel = nullptr;
    for (const Label* label : sheet->findChildren<Label*>())
        if (label->text() == qtTrId("subtitleStyleLanguage"))
            languagesLabel = label;
    ASSERT_TRUE(languagesLabel);
    EXPECT_EQ(gap(sheet->heightSlider(), languagesLabel), 32);
}

TEST_F(SubtitleStyleSheetTest, GridGrowsWithItsItems) {
    test::configureTranslation(true);
    Sheet* sheet = open({std::nullopt, 1024, false});
    const int items = sheet->gridItemCount();
    EXPECT_EQ(items, 2 + 16 + 1);
    test::spin(0);
    sheet->layoutIfNeeded();
    EXPECT_EQ(sheet->subtitleSelectionCollectionView()->height(), 5 * 48 + 4 * 8);
}

TEST_F(SubtitleStyleSheetTest, PreviewTextIsTrimmedOrAa) {
    const struct {
        std::optional<QString> text;
        const char* shown;
    } cases[] = {{std::nullopt, "Aa"},
                 {QStringLiteral(" \n\t"), "Aa"},
                 {QStringLiteral("\nYou came back.\n"), "You came back."}};
    for (const auto& c : cases) {
        Sheet* sheet = open({c.text});
        ASSERT_TRUE(sheet->subtitlePreviewLabel());
        EXPECT_EQ(sheet->subtitlePreviewLabel()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(sheet->subtitlePreviewLabel()->parentWidget(), navigation) << "it floats over the whole sheet";
        sheet->cancelTapped();
    }
}

TEST_F(SubtitleStyleSheetTest, PreviewFollowsEveryChangeWithinTheAvailableHeight) {
    Sheet* sheet = open({QStringLiteral("Where were you?")});
    ASSERT_EQ(navigation->height(), 844);
    Label* preview = sheet->subtitlePreviewLabel();
    const struct {
        double height;
        qreal bottom;
    } cases[] = {{700, -707}, {100, -140}, {0, -40}};
    for (const auto& c : cases) {
        sheet->heightSlider()->setValueFromUser(c.height);
        EXPECT_EQ(sheet->subtitlePreviewBottomConstraint(), c.bottom) << c.height;
        EXPECT_EQ(preview->geometry().bottom() + 1, 844 + c.bottom) << c.height;
    }
    EXPECT_EQ(UserDefaults::standard().doubleValue(QLatin1String(SubtitleStyleService::portraitBottomOffsetKey)), 0.0);

    sheet->fontSizeSlider()->setValueFromUser(30);
    EXPECT_EQ(preview->labelFont().pixelSize(), 30);
    sheet->textColorButtons().at(4)->sendActions();
    EXPECT_EQ(preview->textColor().resolved(), QColor::fromRgbF(1, 1, 0));
    EXPECT_EQ(SubtitleStyleService::shared().textColor(), QColor::fromRgbF(1, 1, 0));
}

TEST_F(SubtitleStyleSheetTest, BackChevronClosesWithoutWriting) {
    Sheet* sheet = open({QStringLiteral("Hi")});
    sheet->fontSizeSlider()->setValueFromUser(20);
    const QStringList keys = UserDefaults::standard().allKeys();
    test::NotificationCounter styleChanges(QStringLiteral("SubtitleStyleDidChange"));
    BarButtonItem* back = sheet->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image().symbolName(), QStringLiteral("chevron.left"));
    back->trigger();
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(player->presentedViewController());
    EXPECT_EQ(styleChanges.count, 0);
    EXPECT_EQ(UserDefaults::standard().allKeys(), keys);
}

TEST_F(SubtitleStyleSheetTest, ChoicesKeepTheSheetOpen) {
    Sheet* sheet = open({std::nullopt, 1024, false});
    sheet->handleSubtitleItemSelected(1);
    sheet->handleSubtitleItemSelected(2);
    EXPECT_EQ(player->presentedViewController(), navigation);
    EXPECT_EQ(dismissals, 0);
}

} // namespace
