/*
 * Checks how a show's data ends up on the detail card: the poster path chosen, the description cut
 * to three lines with a trailing "more", and the labels, tags and favourite button that
 * VideoDetailUIUpdater fills. The poster and cut tests call functions directly with plain values;
 * the updater tests pass real views to setViews and read those views back. Translation settings
 * and services are shared across the process, so SetUp installs the settings afresh and TearDown
 * clears the services. Some results arrive through the event loop, which is why tests call settle,
 * spin or waitFor before asserting.
 */
#include "Controllers/VideoDetailUIUpdater.h"

#include "Models/Video.h"
#include "Services/DatabaseService.h"
#include "Services/FavoriteService.h"
#include "Services/FirebaseTranslationCacheService.h"
#include "Services/SharedTranslationDatabase.h"
#include "Services/SubtitleDependencies.h"

#include "Services/FakeTranslator.h"
#include "Views/Base/ViewGradientLayer.h"
#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"
#include "support/TestSupport.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// An invalid variant leaves its key out altogether, while a null QString is still a valid variant
// and puts in an empty path. The cases below rely on that difference.
QVariantMap poster(const QVariant& aspect, const QVariant& path) {
    QVariantMap p;
    if (aspect.isValid())
        p.insert(QStringLiteral("aspect_type"), aspect);
    if (path.isValid())
        p.insert(QStringLiteral("file_path"), path);
    return p;
}

// Aspect type 1 marks a portrait poster and may come as a number or as text that converts to one:
// "+1" counts, "1x" does not. The first portrait decides: if its path is empty, the choice falls
// back to the first poster in the list, here /a.png, and a later portrait with a path is not
// considered. A path that is a number is not turned into text, so such a list gives no result.
TEST(SelectPosterPathTest, PicksThePortraitPosterElseTheFirst) {
    const QString a = QStringLiteral("/a.png");
    const QString c = QStringLiteral("/c.png");
    struct Case {
        const char* name;
        QList<QVariantMap> posters;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases = {
        {"portrait wins", {poster(2, a), poster(1, c)}, c},
        {"portrait as a digit string", {poster(2, a), poster(QStringLiteral("+1"), c)}, c},
        {"first portrait without a path stops the search",
         {poster(2, a), poster(QStringLiteral("1"), QString()), poster(1, c)},
         a},
        {"no portrait: the first", {poster(2, a), poster(3, c)}, a},
        {"aspect that is not a number", {poster(QStringLiteral("1x"), c)}, c},
        {"empty list", {}, std::nullopt},
        {"paths that are not texts", {poster(1, 5), poster(2, QVariantList())}, std::nullopt},
    };
    // Called c2 because c is already the path of the second poster.
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.name);
        EXPECT_EQ(selectPosterPath(c2.posters), c2.expected);
    }
}

// The description's three-line cut, measured as the label draws it.
class DescriptionCutTest : public testing::Test {
protected:
    QFont font = Font::system(15);
    // Computed from font, which therefore has to be declared before it. Three times this height is
    // the limit used for the cuts.
    qreal lineHeight = QFontMetricsF(font).height();
    qreal width = 200;
    QString suffix = QStringLiteral(" more");

    static bool endsOnGraphemeBoundary(const QString& whole, const QString& prefix) {
        if (!whole.startsWith(prefix))
            return false;
        // The finder runs over the whole text, because whether a position is a boundary depends on
        // what follows it. Run over the prefix alone, it would accept the end of any prefix.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, whole);
        finder.setPosition(prefix.size());
        return finder.isAtBoundary();
    }
};

// A text that fits gets no suffix and comes back unchanged.
TEST_F(DescriptionCutTest, ShortTextIsShownWhole) {
    const auto cut =
        VideoDetailUIUpdater::cutDescription(QStringLiteral("A short story."), suffix, font, width, 3 * lineHeight);
    EXPECT_FALSE(cut.cut);
    EXPECT_EQ(cut.shown, QStringLiteral("A short story."));
}

TEST_F(DescriptionCutTest, LongTextsAreCutOnWholeCharactersAndFitThreeLines) {
    // Apart from the Latin sample, these mix wide characters, surrogate pairs, joined emoji,
    // two-part flags and separate accents. A cut counted in UTF-16 units could split a visible
    // character in several of them.
    const std::vector<std::pair<const char*, QString>> texts = {
        {"latin", QStringLiteral("She returns to the family that betrayed her, ").repeated(6)},
        {"cjk", QStringLiteral("闪婚的丈夫竟是隐藏的大佬，她一手医术惊艳天下。").repeated(8)},
        {"emoji with joiners and flags",
         QStringLiteral("👩‍👩‍👧‍👦🇯🇵❤️‍🔥👍🏽 love ").repeated(20)},
        {"combining marks", QStringLiteral("Ne\u0301e\u0301 cafe\u0301 ").repeated(30)},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const auto cut = VideoDetailUIUpdater::cutDescription(text, suffix, font, width, 3 * lineHeight);
        ASSERT_TRUE(cut.cut);
        ASSERT_TRUE(cut.shown.endsWith(suffix));
        // Without the suffix, what remains has to be an exact beginning of the source, with no
        // trimming and no added dots.
        const QString kept = cut.shown.chopped(suffix.size());
        EXPECT_TRUE(endsOnGraphemeBoundary(text, kept)) << kept.right(6).toStdString();
        EXPECT_LE(Label::textHeight(cut.shown, font, width), 3 * lineHeight);
        // The cut is the longest that fits, less one character: two more would not fit.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        // Starts at the end of the kept text and steps two visible characters on. If n characters
        // are kept, n + 1 is the longest that fits, so n + 2 with the suffix has to overflow. The
        // samples run far enough past the cut for both steps to stay inside the text.
        finder.setPosition(kept.size());
        finder.toNextBoundary();
        finder.toNextBoundary();
        EXPECT_GT(Label::textHeight(text.left(finder.position()) + suffix, font, width), 3 * lineHeight);
    }
}

// At a width of 1 nothing fits, so the fallback keeps the first hundred visible characters and
// adds three dots and the suffix. One flag is four UTF-16 units, so a hundred flags are 400 units;
// counting units instead would keep only 25 flags.
TEST_F(DescriptionCutTest, TooNarrowForEvenTheSuffixFallsBackToAHundredCharacters) {
    const QString text = QStringLiteral("🇯🇵").repeated(150);
    const auto cut = VideoDetailUIUpdater::cutDescription(text, suffix, font, 1, lineHeight);
    ASSERT_TRUE(cut.cut);
    EXPECT_EQ(cut.shown, QStringLiteral("🇯🇵").repeated(100) + QStringLiteral("...") + suffix);
}

// The card's views, as the page hands them to the updater.
class VideoDetailUIUpdaterTest : public testing::Test {
protected:
    void SetUp() override {
        // Fixes the language, since the tests compare against English text such as the " more"
        // suffix.
        Localization::apply(QStringLiteral("en"));
        configureTranslation(false, QStringLiteral("en"));
        root.resize(390, 800);
        title = new Label(&root);
        count = new Label(&root);
        score = new Label(&root);
        tags = new View(&root);
        // The stack sits inside tags, so hiding tags hides the whole row.
        tagsStack = new StackView(StackView::Axis::horizontal, tags);
        description = new Label(&root);
        description->setFont(Font::system(15));
        description->setNumberOfLines(3);
        // The description needs a real width before the first update, because the cut depends on
        // how the text wraps.
        description->setGeometry(0, 0, 300, 80);
        posterView = new ImageView(&root);
        favorite = new Button(&root);
        // A width is needed here too: without one, the favourite look is a plain colour and no
        // gradient is made.
        favorite->setGeometry(0, 0, 170, 56);
        updater.setViews(title, count, score, tags, tagsStack, description, posterView, favorite);
    }
    // Tests share services that are locals of the test body, so the shared pointers must not stay
    // set for the next test.
    void TearDown() override {
        AzureTranslatorService::setShared(nullptr);
        FirebaseTranslationCacheService::setShared(nullptr);
    }
    // Starts from the standard dependencies and replaces only the switch lookup and the language.
    // Calling it again installs a new set, which is how a test turns translation on after SetUp
    // has turned it off.
    static void configureTranslation(bool enabled, const QString& language) {
        auto deps = SubtitleDependencies::standard();
        deps.configBool = [enabled](const QString& key) -> std::optional<bool> {
            if (key == u"corvAutoDescTranslation")
                return enabled;
            // No value for other keys, which is different from answering false.
            return std::nullopt;
        };
        deps.currentEffectiveLanguage = [language] { return language; };
        SubtitleDependencies::install(deps);
    }
    // Runs the event loop briefly so that work the updater has put off is done before the views
    // are read.
    void settle() { test::spin(5); }

    View root;
    Label* title = nullptr;
    Label* count = nullptr;
    Label* score = nullptr;
    View* tags = nullptr;
    StackView* tagsStack = nullptr;
    Label* description = nullptr;
    ImageView* posterView = nullptr;
    Button* favorite = nullptr;
    // Declared after root, so it is destroyed before the views it was given.
    VideoDetailUIUpdater updater;
};

// The score is divided by ten whether it is an integer or a floating number: 85 shows as 8.5 and
// 7.0 as 0.7. Text is not accepted as a score, even when it reads like one. All cases share one
// updater, so the last two also show that a visible score is hidden again.
TEST_F(VideoDetailUIUpdaterTest, TitleCountAndScore) {
    struct Case {
        const char* name;
        QVariant score;
        bool visible;
        QString text;
    };
    const std::vector<Case> cases = {
        {"integer score in tenths", qint64(85), true, QStringLiteral("★ 8.5")},
        {"floating score divided alike", 7.0, true, QStringLiteral("★ 0.7")},
        {"no score", QVariant(), false, QString()},
        {"score as text", QStringLiteral("8.5"), false, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap show{{QStringLiteral("name"), QStringLiteral("长安夜行录")},
                         {QStringLiteral("number_of_episodes"), qint64(40)}};
        // Leaves the key out for the case without a score, rather than storing an invalid value
        // under it.
        if (c.score.isValid())
            show.insert(QStringLiteral("score"), c.score);
        updater.updateShowInfo(show);
        EXPECT_EQ(title->text(), QStringLiteral("长安夜行录"));
        EXPECT_EQ(count->text(), Localization::text("videoDetailTotalEpisodes", 40));
        EXPECT_EQ(!score->isHidden(), c.visible);
        // A hidden label's text is not checked, since nobody sees it.
        if (c.visible) {
            EXPECT_EQ(score->text(), c.text);
        }
    }
    // Keys of another type leave what is shown.
    updater.updateShowInfo({{QStringLiteral("name"), 5}, {QStringLiteral("number_of_episodes"), QStringLiteral("9")}});
    EXPECT_EQ(title->text(), QStringLiteral("长安夜行录"));
    EXPECT_EQ(count->text(), Localization::text("videoDetailTotalEpisodes", 40));
}

// Of the six genres one has an empty name, leaving five, and the row stops at four. A list whose
// genres all lack a usable name still shows the row, with nothing in it; only an empty or absent
// list hides it. A number is not taken as a name.
TEST_F(VideoDetailUIUpdaterTest, GenreTags) {
    const auto genre = [](const QVariant& name) { return QVariantMap{{QStringLiteral("name"), name}}; };
    struct Case {
        const char* name;
        QVariant genres;
        bool visible;
        int tags;
    };
    const std::vector<Case> cases = {
        {"six named genres give four tags",
         QVariantList{genre("a"), genre("b"), genre(""), genre("c"), genre("d"), genre("e")}, true, 4},
        {"nameless genres: a visible empty row", QVariantList{genre(""), genre(5)}, true, 0},
        {"empty list hides the row", QVariantList{}, false, 0},
        {"no list hides the row", QVariant(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap show;
        if (c.genres.isValid())
            show.insert(QStringLiteral("genres"), c.genres);
        updater.updateShowInfo(show);
        EXPECT_EQ(!tags->isHidden(), c.visible);
        // The updater is reused, so this count also proves that tags from the previous case are
        // removed: four go down to none.
        EXPECT_EQ(tagsStack->arrangedSubviews().size(), c.tags);
    }
}

TEST_F(VideoDetailUIUpdaterTest, DescriptionCutWithMoreAndShownWholeWhenShort) {
    // The text comes under "overview" here and under "description" further down; either key is
    // accepted.
    updater.updateShowInfo({{QStringLiteral("id"), qint64(7)},
                            {QStringLiteral("overview"), QStringLiteral("Two strangers, one lost suitcase.")}});
    settle();
    EXPECT_FALSE(updater.shouldShowMore());
    EXPECT_EQ(description->text(), QStringLiteral("Two strangers, one lost suitcase."));
    EXPECT_EQ(description->trailingAccentLength(), 0);

    // Same id as before, so a new text for the same show has to replace the old one. The leading
    // emoji make the cut handle surrogate pairs as well.
    const QString longText = QStringLiteral("😂🎉 A night-shift nurse learns she is heir to an empire. ").repeated(8);
    updater.updateShowInfo({{QStringLiteral("id"), qint64(7)}, {QStringLiteral("description"), longText}});
    settle();
    EXPECT_TRUE(updater.shouldShowMore());
    // The label holds only the cut text, so the full one has to stay available from the updater.
    EXPECT_EQ(updater.fullDescription(), longText);
    EXPECT_TRUE(description->text().endsWith(QStringLiteral(" more")));
    // The accent covers the four letters of "more" but not the space before them.
    EXPECT_EQ(description->trailingAccentLength(), 4);
    EXPECT_LE(description->displayedLines().size(), 3);
    // An ellipsis here would mean that the label had to shorten the text once more, hiding part of
    // "more".
    EXPECT_FALSE(description->displayedLines().last().endsWith(QStringLiteral("…")));
}

TEST_F(VideoDetailUIUpdaterTest, NoDescriptionShowsThePlaceholderAndTranslatesNothing) {
    configureTranslation(true, QStringLiteral("fr"));
    test::FakeTranslator translator;
    AzureTranslatorService::setShared(&translator);
    // The first show has an id but no text, the second a text but no id. Neither may cause a
    // request, although translation is switched on.
    for (const auto& show : {QVariantMap{{QStringLiteral("id"), qint64(7)}},
                             QVariantMap{{QStringLiteral("overview"), QStringLiteral("Sans id")}}}) {
        updater.updateShowInfo(show);
        settle();
        EXPECT_FALSE(updater.shouldShowMore());
    }
    // The sum covers single and batch requests, so neither way of asking goes unnoticed.
    EXPECT_EQ(translator.singleRequests + translator.batchRequests, 0);
    // The loop ended with a show that has a text, so the placeholder has to replace it here.
    updater.updateShowInfo({{QStringLiteral("id"), qint64(7)}});
    EXPECT_EQ(description->text(), Localization::text("videoDetailNoDescription"));
}

TEST_F(VideoDetailUIUpdaterTest, LateTranslationOfTheShowLeftBehindIsDropped) {
    configureTranslation(true, QStringLiteral("fr"));
    test::FakeTranslator translator;
    AzureTranslatorService::setShared(&translator);
    auto db = std::make_shared<InMemorySharedTranslationDatabase>();
    // The lambda holds its own shared pointer, which keeps the database alive for as long as the
    // cache may ask for it.
    FirebaseTranslationCacheService sharedCache{[db](const QString&) { return db; }};
    FirebaseTranslationCacheService::setShared(&sharedCache);

    // The two updates follow each other without the event loop running in between, so the first
    // show is left while its translation is still due. One id is a number and the other a text,
    // and both are accepted.
    updater.updateShowInfo({{QStringLiteral("id"), qint64(101)}, {QStringLiteral("overview"), QStringLiteral("Old")}});
    updater.updateShowInfo(
        {{QStringLiteral("id"), QStringLiteral("102")}, {QStringLiteral("overview"), QStringLiteral("New")}});
    // Waits for the text to differ from the untranslated "New", which is set first. The extra spin
    // then gives the answer for "Old" time to arrive; if it were applied, the text would end in
    // ":Old".
    ASSERT_TRUE(test::waitFor([&] { return updater.fullDescription() != QStringLiteral("New"); }));
    test::spin(50);
    EXPECT_TRUE(updater.fullDescription().endsWith(QStringLiteral(":New")));
    EXPECT_TRUE(description->text().endsWith(QStringLiteral(":New")));
}

TEST_F(VideoDetailUIUpdaterTest, FavouriteButtonFollowsTheStore) {
    // Only the id is filled in, and it is the same text that updateFavoriteButton looks up below.
    Video video;
    video.id = QStringLiteral("42");
    FavoriteService::shared().addFavorite(video, false);

    updater.updateFavoriteButton(QStringLiteral("42"));
    EXPECT_TRUE(favorite->isSelected());
    GradientLayer* first = gradientLayer(favorite);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->geometry(), favorite->geometry());

    // Read again at the next appearance: one gradient, never two stacked.
    updater.updateFavoriteButton(QStringLiteral("42"));
    // Lets the event loop run before counting, so that a gradient already on its way out is not
    // counted as a second one.
    test::spin(5);
    EXPECT_EQ(root.findChildren<GradientLayer*>().size(), 1);

    // Show 43 was never added, so the same button has to lose both its selected state and its
    // gradient.
    updater.updateFavoriteButton(QStringLiteral("43"));
    EXPECT_FALSE(favorite->isSelected());
    EXPECT_FALSE(gradientLayer(favorite));
    // The new background springs in; it settles on the style's own colour.
    EXPECT_TRUE(test::waitFor([&] { return favorite->backgroundColor() == SystemColor::systemGray5(); }));

    // Without a width yet the favourite look is a solid colour.
    favorite->resize(0, 0);
    updater.updateFavoriteButton(QStringLiteral("42"));
    EXPECT_FALSE(gradientLayer(favorite));
    // Polled rather than read at once, as the colour may still be on its way to its final value.
    EXPECT_TRUE(test::waitFor([&] { return favorite->backgroundColor() == SystemColor::systemPink(); }));
}

} // namespace
