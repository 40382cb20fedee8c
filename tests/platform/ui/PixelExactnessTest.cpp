// What a viewer sees at the pixel: frame edges, truncated text, shadows of different shapes, icon rendering and
// the weights of the app's font, checked on rendered images at the pixel ratios of real screens.
#include "platform/core/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace corvale;

namespace {

constexpr qreal kPixelRatios[] = {1.0, 1.5, 2.0};

QImage render(QWidget* widget, qreal dpr) {
    QImage image((QSizeF(widget->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

// Runs of equal "is it lit" along row y: the lengths of the dark runs between lit ones.
QList<int> darkGapsAlongRow(const QImage& image, int y) {
    QList<int> gaps;
    int run = -1; // -1 until the first lit pixel
    for (int x = 0; x < image.width(); ++x) {
        const bool lit = qGray(image.pixel(x, y)) > 60;
        if (lit) {
            if (run > 0) {
                gaps << run;
            }
            run = 0;
        } else if (run >= 0) {
            ++run;
        }
    }
    return gaps;
}

} // namespace

TEST(PixelExactnessTest, FramesRoundTheirEdgesSoNeighboursKeepTheirGaps) {
    const struct {
        QRectF frame;
        QRect pixels;
    } cases[] = {
        {{16, 0, 83.5, 10}, {16, 0, 84, 10}},     // right edge 99.5 -> 100
        {{107.5, 0, 83.5, 10}, {108, 0, 83, 10}}, // 107.5..191: the width gives, not the gap
        {{290.5, 0, 83.5, 10}, {291, 0, 83, 10}}, // ends at 374, where its container's inset begins
        {{0.4, 0.6, 10.2, 10.2}, {0, 1, 11, 10}}, // edges 0.4..10.6 and 0.6..10.8
        {{5, 5, 0.3, 0.3}, {5, 5, 0, 0}},         // never negative
        {{0, 59.5, 390, 0.5}, {0, 59, 390, 1}},   // a half-point hairline at a half-pixel offset still shows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(View::pixelAligned(c.frame), c.pixels) << c.frame.x() << "," << c.frame.width();
    }
}

TEST(PixelExactnessTest, AGridOfFourColumnsKeepsEqualGapsAndItsLastBorderAtEveryPixelRatio) {
    // Four bordered cards across a 390-point row with 16-point insets and 8-point gaps: 83.5 points each.
    View row;
    row.setBackgroundColor(DynamicColor(QColor(0, 0, 0)));
    row.resize(390, 40);
    const qreal width = (390 - 32 - 3 * 8) / 4.0;
    for (int i = 0; i < 4; ++i) {
        auto* card = new View(&row);
        card->setBackgroundColor(DynamicColor(QColor(0, 0, 0)));
        card->setBorder(1, DynamicColor(QColor(255, 255, 255)));
        card->setFrame(QRectF(16 + i * (width + 8), 10, width, 20));
        card->show();
    }
    for (const qreal dpr : kPixelRatios) {
        const QImage image = render(&row, dpr);
        const int y = int(20 * dpr);
        QList<int> gaps = darkGapsAlongRow(image, y);
        // Inside each card (between its two borders) and between cards alternate; take the gaps between cards.
        ASSERT_EQ(gaps.size(), 7) << dpr;
        const QList<int> between{gaps[1], gaps[3], gaps[5]};
        EXPECT_EQ(between[0], between[1]) << "dpr " << dpr;
        EXPECT_EQ(between[1], between[2]) << "dpr " << dpr;
        EXPECT_NEAR(between[0], 8 * dpr, 1) << "dpr " << dpr;
        // The last card's right border is drawn, ending where the 16-point inset begins.
        const int lastBorder = int(std::ceil(374 * dpr)) - 1;
        EXPECT_GT(qGray(image.pixel(lastBorder, y)), 60) << "dpr " << dpr;
        EXPECT_LT(qGray(image.pixel(lastBorder + int(dpr) + 1, y)), 60) << "dpr " << dpr;
    }
}

TEST(PixelExactnessTest, LabelsEndTheLastLineThatFitsWithAnEllipsis) {
    const struct {
        const char* name;
        QString text;
        int numberOfLines;
        qreal width;
        int frameLines; // lines of room in the frame
        int shownLines;
        bool ellipsis;
    } cases[] = {
        {"unlimited lines, one line of room", QStringLiteral("Picture in Picture"), 0, 80, 1, 1, true},
        {"two lines asked, one of room", QStringLiteral("Picture in Picture mode"), 2, 80, 1, 1, true},
        {"two lines asked and room for three", QStringLiteral("Picture in Picture mode for everyone"), 2, 80, 3, 2,
         true},
        {"text fits", QStringLiteral("Speed"), 0, 80, 1, 1, false},
        {"one line asked, too long", QStringLiteral("Midnight Contract Marriage"), 1, 80, 1, 1, true},
    };
    for (const auto& c : cases) {
        Label label;
        label.setFont(Font::system(16, Font::Weight::medium));
        label.setTextColor(DynamicColor(QColor(255, 255, 255)));
        label.setNumberOfLines(c.numberOfLines);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setText(c.text);
        const qreal lineHeight = QFontMetricsF(label.labelFont()).height();
        label.setFrame(QRectF(0, 0, c.width, std::ceil(lineHeight * c.frameLines)));
        const QStringList lines = label.displayedLines();
        ASSERT_EQ(lines.size(), c.shownLines) << c.name;
        EXPECT_EQ(lines.last().endsWith(QStringLiteral("…")), c.ellipsis)
            << c.name << ": " << lines.join('|').toStdString();
        for (const qreal dpr : kPixelRatios) {
            // Nothing is drawn below the last shown line: no half-cut line at the frame's edge.
            const QImage image = render(&label, dpr);
            const int firstFreeRow = int(std::ceil(lineHeight * c.shownLines * dpr));
            for (int y = firstFreeRow; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_LT(qGray(image.pixel(x, y)), 40) << c.name << " dpr " << dpr << " row " << y;
                }
            }
            // The text's ink stays inside the frame's width.
            bool inkAtRightEdge = false;
            for (int y = 0; y < image.height(); ++y) {
                inkAtRightEdge = inkAtRightEdge || qGray(image.pixel(image.width() - 1, y)) > 100;
            }
            EXPECT_FALSE(inkAtRightEdge) << c.name << " dpr " << dpr;
        }
    }
}

TEST(PixelExactnessTest, ALabelDrawsItsTextAsThePainterDrawsItAndRedrawsItWhenItChanges) {
    // A label keeps its shaped lines between paints: what it draws must be what the painter draws for the same
    // text on the font's baseline, for Latin, a Chinese title with Latin in it (two faces on one line) and an
    // Arabic line, at every pixel ratio, and a new text or font must never draw the glyphs kept for the last one.
    const struct {
        const char* name;
        QString text;
        QFont font;
    } cases[] = {
        {"Latin", QStringLiteral("Midnight Contract 2024"), Font::system(16, Font::Weight::medium)},
        {"Chinese with Latin", QStringLiteral("总裁的契约新娘 EP 12"), Font::bold(16)},
        {"Arabic", QStringLiteral("عقد منتصف الليل"), Font::system(15)},
        {"the Latin text again in another font", QStringLiteral("Midnight Contract 2024"), Font::bold(20)},
    };
    Label label;
    label.setTextColor(DynamicColor(QColor(255, 255, 255)));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const auto& c : cases) {
        label.setFont(c.font);
        label.setText(c.text);
        const QFontMetricsF metrics(c.font);
        label.setFrame(QRectF(0, 0, std::ceil(metrics.horizontalAdvance(c.text)) + 4, std::ceil(metrics.height())));
        for (const qreal dpr : kPixelRatios) {
            const QImage drawn = render(&label, dpr);
            const QImage again = render(&label, dpr);
            QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(dpr);
            expected.fill(Qt::black);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(c.font);
            painter.setPen(QColor(255, 255, 255));
            painter.setLayoutDirection(c.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            painter.drawText(QPointF(0, metrics.ascent()), c.text);
            painter.end();
            EXPECT_EQ(drawn, expected) << c.name << " dpr " << dpr;
            EXPECT_EQ(again, drawn) << c.name << " dpr " << dpr << ": a second paint from the kept lines";
        }
    }
}

TEST(PixelExactnessTest, AWrappedLabelDrawsEachLineAsThePainterDrawsThatLineAlone) {
    // A wrapped label draws the glyphs it shaped while wrapping: each line must look as the painter draws that line
    // on its own, in its own direction, at its place. Right to left, a wrapped line's trailing space is on its left
    // (aligned right, the ink stays off the edge by that space); a line in another direction than its paragraph
    // orders its runs by its own; a divided or cut line is drawn with its hyphen or ellipsis.
    const QString arabic = QStringLiteral("مسلسل عقد منتصف الليل الحلقة الأخيرة");
    const struct {
        const char* name;
        QString text;
        const char* language;
        int numberOfLines;
        qreal width;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"Latin, leading", QStringLiteral("Midnight Contract Marriage of the CEO"), "en", 0, 120, Qt::AlignLeft,
         Qt::LeftToRight},
        {"Arabic, leading in a right-to-left interface", arabic, "ar", 0, 110, Qt::AlignLeft, Qt::RightToLeft},
        {"Arabic in a left-to-right interface", arabic, "ar", 0, 110, Qt::AlignLeft, Qt::LeftToRight},
        {"Arabic whose second line starts in Latin", QStringLiteral("مسلسل جديد Midnight Contract الحلقة"), "ar", 0,
         110, Qt::AlignLeft, Qt::RightToLeft},
        {"Chinese", QStringLiteral("总裁的契约新娘第十二集今晚上线"), "zh", 0, 100, Qt::AlignLeft, Qt::LeftToRight},
        {"a word divided with a hyphen", QStringLiteral("Wiedergabetempo"), "de", 0, 66, Qt::AlignLeft,
         Qt::LeftToRight},
        {"cut at two lines", QStringLiteral("Midnight Contract Marriage of the CEO and his secret"), "en", 2, 120,
         Qt::AlignRight, Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        Localization::apply(QString::fromUtf8(c.language));
        Label label;
        label.setLayoutDirection(c.direction);
        label.setFont(Font::system(15, Font::Weight::semibold));
        label.setTextColor(DynamicColor(QColor(255, 255, 255)));
        label.setNumberOfLines(c.numberOfLines);
        label.setAlignment(c.alignment | Qt::AlignTop);
        label.setText(c.text);
        const QFontMetricsF metrics(label.labelFont());
        label.setFrame(QRectF(0, 0, c.width, label.sizeThatFits(c.width).height()));
        const QStringList lines = label.displayedLines();
        ASSERT_GE(lines.size(), 2) << c.name;
        const Qt::Alignment placed = QStyle::visualAlignment(c.direction, c.alignment);
        for (const qreal dpr : kPixelRatios) {
            // Placed at fractional positions (centred) the two ways of drawing may round a glyph apart; leading and
            // trailing lines sit where their widths put them.
            QImage expected((QSizeF(label.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(dpr);
            expected.fill(Qt::black);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(label.labelFont());
            painter.setPen(QColor(255, 255, 255));
            for (int i = 0; i < lines.size(); ++i) {
                const qreal advance = metrics.horizontalAdvance(lines[i]);
                const qreal x = (placed & Qt::AlignHCenter) ? (label.width() - advance) / 2
                                : (placed & Qt::AlignRight) ? label.width() - advance
                                                            : 0;
                painter.setLayoutDirection(lines[i].isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
                painter.drawText(QPointF(x, i * metrics.height() + metrics.ascent()), lines[i]);
            }
            painter.end();
            EXPECT_EQ(render(&label, dpr), expected)
                << c.name << " dpr " << dpr << ": " << lines.join('|').toStdString();
        }
    }
    Localization::apply(QStringLiteral("en"));
}

TEST(PixelExactnessTest, AButtonDrawsTheTitleItHasNowAsANewButtonMadeThatWay) {
    // Whatever changed since its last paint (the title, its font, the direction it is read in, the pixel ratio), a
    // button looks as a new one made that way does.
    const auto style = [](Button& button, const QString& title) {
        button.setTitle(title);
        button.setTitleColor(SystemColor::white());
        button.setBackgroundColor(DynamicColor(QColor(142, 142, 147)));
        button.resize(160, 34);
    };
    struct Case {
        const char* name;
        std::function<void(Button&)> change;
        qreal dpr;
    };
    const Case cases[] = {
        {"new title", [](Button& b) { b.setTitle(QStringLiteral("Vollbild")); }, 1.0},
        {"other script", [](Button& b) { b.setTitle(QStringLiteral("全屏播放")); }, 1.0},
        {"new font", [](Button& b) { b.setTitleFont(Font::system(15, Font::Weight::bold)); }, 1.0},
        {"right to left",
         [](Button& b) {
             b.setTitle(QStringLiteral("ملء الشاشة 1"));
             b.setLayoutDirection(Qt::RightToLeft);
         },
         1.0},
        {"sharper screen", [](Button&) {}, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button changed;
        style(changed, QStringLiteral("Fullscreen"));
        (void)render(&changed, 1.0);
        c.change(changed);

        Button fresh;
        style(fresh, QStringLiteral("Fullscreen"));
        c.change(fresh);
        const QImage expected = render(&fresh, c.dpr);
        EXPECT_EQ(render(&changed, c.dpr), expected);
        Button untitled;
        style(untitled, QString());
        EXPECT_NE(render(&untitled, c.dpr), expected) << "the title is drawn";
    }
}

TEST(PixelExactnessTest, ARoundedViewThatClipsCutsItsChildrenAtItsRoundedCornersOnly) {
    // A card of radius 20 rounded at its top corners holds a white child: where the child reaches a rounded corner
    // it is cut to the curve, wherever else it is drawn whole (a nested child too), and a square corner cuts nothing.
    const struct {
        const char* name;
        QRectF child; // in the card
        QPoint cutAt; // in the card: must stay dark (outside the curve), or (-1, -1)
        QPoint inkAt; // in the card: must be lit
    } cases[] = {
        {"child filling the card", QRectF(0, 0, 100, 80), QPoint(1, 1), QPoint(50, 40)},
        {"child in the top-right corner", QRectF(70, 0, 30, 30), QPoint(98, 1), QPoint(80, 20)},
        {"child clear of the corners", QRectF(25, 25, 50, 30), QPoint(-1, -1), QPoint(26, 26)},
        {"child on the square bottom-left corner", QRectF(0, 60, 20, 20), QPoint(-1, -1), QPoint(0, 79)},
    };
    for (const auto& c : cases) {
        for (const bool nested : {false, true}) {
            View page;
            page.resize(140, 120);
            auto* card = new View(&page);
            card->setCornerRadius(20);
            card->setMaskedCorners(View::topLeft | View::topRight);
            card->setClipsToBounds(true);
            card->setFrame(QRectF(20, 20, 100, 80));
            View* holder = card;
            QRectF frame = c.child;
            if (nested) {
                // The child inside a transparent view of the card's size: the card's corners still cut it.
                holder = new View(card);
                holder->setFrame(QRectF(0, 0, 100, 80));
            }
            auto* child = new View(holder);
            child->setBackgroundColor(DynamicColor(QColor(255, 255, 255)));
            child->setFrame(frame);
            const QImage image = render(&page, 1);
            const QPoint offset(20, 20);
            const std::string name = std::string(c.name) + (nested ? ", nested" : "");
            if (c.cutAt.x() >= 0) {
                EXPECT_LT(qGray(image.pixel(c.cutAt + offset)), 40) << name;
            }
            EXPECT_GT(qGray(image.pixel(c.inkAt + offset)), 200) << name;
        }
    }
}

namespace {

// A card as the grids show one: a rounded container holding a cover cut at its top corners (a picture, a badge
// with a shadow and a label, a gradient over both), a title over the cover and a line of text beneath it.
struct CardParts {
    View* card;
    ImageView* cover;
    Label* title;
    Label* badgeLabel;
    View* badge;
};

CardParts makeCard(QWidget* page, bool drawsSubviews) {
    auto* card = new View(page);
    card->setBackgroundColor(DynamicColor(QColor(40, 40, 44)));
    card->setCornerRadius(12);
    auto* cover = new ImageView(card);
    cover->setBackgroundColor(DynamicColor(QColor(10, 10, 12)));
    cover->setCornerRadius(12);
    cover->setMaskedCorners(View::topLeft | View::topRight);
    cover->setClipsToBounds(true);
    cover->setContentMode(ImageView::ContentMode::aspectFill);
    QImage picture(60, 90, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    QPainter(&picture).fillRect(QRect(0, 60, 60, 30), QColor(30, 90, 200));
    cover->setImage(Image(picture));
    auto* badge = new View(cover);
    badge->setBackgroundColor(DynamicColor(QColor(0, 122, 255)));
    badge->setCornerRadius(6);
    badge->setShadow({QColor::fromRgbF(0, 0, 0, 0.3), QPointF(0, 1), 2, 0.5});
    auto* badgeLabel = new Label(badge);
    badgeLabel->setFont(Font::bold(11));
    badgeLabel->setTextColor(DynamicColor(QColor(255, 255, 255)));
    badgeLabel->setText(QStringLiteral("2024"));
    badgeLabel->setAlignment(Qt::AlignCenter);
    auto* gradient = new GradientLayer(cover);
    gradient->setColors({DynamicColor(QColor::fromRgbF(0, 0, 0, 0)), DynamicColor(QColor::fromRgbF(0, 0, 0, 0.7))});
    auto* title = new Label(card);
    title->setFont(Font::system(15, Font::Weight::semibold));
    title->setTextColor(DynamicColor(QColor(255, 255, 255)));
    title->setNumberOfLines(2);
    title->setText(QStringLiteral("A title long enough to take two lines"));
    auto* tags = new Label(card);
    tags->setFont(Font::system(13));
    tags->setTextColor(DynamicColor(QColor(120, 140, 255)));
    tags->setText(QStringLiteral("Drama"));
    card->setFrame(QRectF(10, 10, 171, 150));
    cover->setFrame(QRectF(0, 0, 171, 96));
    badge->setFrame(QRectF(6, 6, 40, 20));
    badgeLabel->setFrame(QRectF(0, 0, 40, 20));
    gradient->setFrame(QRectF(0, 0, 171, 96));
    title->setFrame(QRectF(8, 48, 155, 40));
    tags->setFrame(QRectF(8, 100, 120, 18));
    card->setDrawsSubviews(drawsSubviews);
    return {card, cover, title, badgeLabel, badge};
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

TEST(PixelExactnessTest, ACardDrawnInOnePaintLooksAsItsPartsDrawnOneByOne) {
    // The same card twice, once drawn whole by its container: the pictures match (within rounding) in both reading
    // directions and at the pixel ratios of real screens, after its parts change, and with a faded part inside (which
    // makes every part paint itself again).
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const qreal dpr : {1.0, 2.0}) {
            View pageAlone;
            View pageWhole;
            for (View* page : {&pageAlone, &pageWhole}) {
                page->setLayoutDirection(direction);
                page->resize(191, 170);
            }
            const CardParts alone = makeCard(&pageAlone, false);
            const CardParts whole = makeCard(&pageWhole, true);
            const std::string name = std::string(direction == Qt::RightToLeft ? "right to left" : "left to right") +
                                     " at " + std::to_string(dpr);
            EXPECT_LE(largestDifference(render(&pageAlone, dpr), render(&pageWhole, dpr)), 2) << name;

            QImage other(40, 40, QImage::Format_RGB32);
            other.fill(QColor(20, 200, 90));
            for (const CardParts& card : {alone, whole}) {
                card.cover->setImage(Image(other));
                card.title->setText(QStringLiteral("Changed"));
                card.badge->setFrame(QRectF(10, 8, 50, 20));
                card.badgeLabel->setFrame(QRectF(0, 0, 50, 20));
            }
            const QImage changed = render(&pageWhole, dpr);
            EXPECT_LE(largestDifference(render(&pageAlone, dpr), changed), 2) << name << ", changed";

            for (const CardParts& card : {alone, whole}) {
                card.title->setAlpha(0.5);
            }
            EXPECT_LE(largestDifference(render(&pageAlone, dpr), render(&pageWhole, dpr)), 2) << name << ", faded";
        }
    }
}

TEST(PixelExactnessTest, GradientLayersOfOneSizeDrawTheirOwnColoursAsAFilledGradientWould) {
    // Two layers of one size (kept renderings are shared by size): each shows its own colours, within a step of
    // rounding of the gradient filled straight onto the page, at every pixel ratio.
    const QColor colours[][2] = {{QColor(0, 0, 0, 0), QColor(0, 0, 0, 180)},
                                 {QColor(255, 0, 0, 40), QColor(0, 0, 255)}};
    for (const qreal dpr : kPixelRatios) {
        View page;
        page.setBackgroundColor(DynamicColor(QColor(255, 255, 255)));
        page.resize(200, 100);
        for (int i = 0; i < 2; ++i) {
            auto* layer = new GradientLayer(&page);
            layer->setColors({DynamicColor(colours[i][0]), DynamicColor(colours[i][1])});
            layer->setFrame(QRectF(i * 100, 0, 100, 100));
        }
        const QImage drawn = render(&page, dpr);
        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(dpr);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        for (int i = 0; i < 2; ++i) {
            QLinearGradient gradient(QPointF(i * 100 + 50, 0), QPointF(i * 100 + 50, 100));
            gradient.setColorAt(0, colours[i][0]);
            gradient.setColorAt(1, colours[i][1]);
            painter.fillRect(QRectF(i * 100, 0, 100, 100), gradient);
        }
        painter.end();
        EXPECT_LE(largestDifference(drawn, expected), 2) << "dpr " << dpr;
    }
}

TEST(PixelExactnessTest, ARoundedViewDrawsTheBorderItHasNow) {
    // A rounded view keeps its background, border included, as a picture between paints: each change of the
    // border must show at the next paint, at every pixel ratio.
    View button;
    button.setBackgroundColor(DynamicColor(QColor(40, 40, 40)));
    button.setCornerRadius(10);
    button.resize(80, 40);
    const struct {
        qreal width;
        QColor color;
        QColor top; // the middle of the top edge
    } steps[] = {
        {1, QColor(255, 255, 255), QColor(255, 255, 255)},
        {1, QColor(255, 0, 0), QColor(255, 0, 0)},
        {3, QColor(0, 0, 255), QColor(0, 0, 255)},
        {0, QColor(0, 0, 255), QColor(40, 40, 40)},
    };
    for (const qreal dpr : kPixelRatios) {
        for (const auto& step : steps) {
            button.setBorder(step.width, DynamicColor(step.color));
            const QImage image = render(&button, dpr);
            const QColor top = image.pixelColor(int(40 * dpr), 0);
            EXPECT_EQ(top.rgb(), step.top.rgb())
                << "dpr " << dpr << ", border " << step.width << " " << step.color.name().toStdString();
            // Inside the border, the background.
            EXPECT_EQ(image.pixelColor(int(40 * dpr), int(20 * dpr)).rgb(), QColor(40, 40, 40).rgb());
        }
    }
}

TEST(PixelExactnessTest, ShadowsOfTwoShapesOfOneSizeAreTheirOwn) {
    // Two cards of one size, one rounded at its bottom-left corner, one at its bottom-right: each casts the shadow
    // of its own shape (a shared cached shadow would round the wrong corner).
    View page;
    page.setBackgroundColor(DynamicColor(QColor(255, 255, 255)));
    page.resize(300, 120);
    const View::Corners corners[] = {View::bottomLeft, View::bottomRight};
    for (int i = 0; i < 2; ++i) {
        auto* card = new View(&page);
        card->setCornerRadius(20);
        card->setMaskedCorners(corners[i]);
        card->setShadow({QColor(0, 0, 0), QPointF(0, 0), 2, 1.0});
        card->setFrame(QRectF(20 + i * 150, 20, 80, 80));
        card->show();
    }
    const QImage image = render(&page, 1);
    const auto darkAt = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // Left card: bottom-left corner rounded (light), bottom-right square (dark).
    EXPECT_FALSE(darkAt(22, 97));
    EXPECT_TRUE(darkAt(97, 97));
    // Right card: the mirror image.
    EXPECT_TRUE(darkAt(172, 97));
    EXPECT_FALSE(darkAt(247, 97));
}

TEST(PixelExactnessTest, IconsAreRenderedOncePerSizeColourAndPixelRatio) {
    const Image icon = Image::systemNamed(QStringLiteral("heart.fill"), 22);
    const auto paint = [&](qreal dpr, const QColor& tint, int times) {
        QImage image(QSize(64, 64) * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int i = 0; i < times; ++i) {
            icon.draw(painter, QRectF(4, 4, 26, 26), tint);
        }
        return image;
    };
    const int start = Image::symbolRenderCount();
    const QImage first = paint(1, Qt::red, 1);
    paint(1, Qt::red, 19);
    EXPECT_EQ(Image::symbolRenderCount() - start, 1) << "twenty paints, one rendering";
    paint(1, Qt::blue, 3);
    EXPECT_EQ(Image::symbolRenderCount() - start, 2) << "another colour";
    paint(2, Qt::red, 3);
    EXPECT_EQ(Image::symbolRenderCount() - start, 3) << "another pixel ratio";
    EXPECT_EQ(paint(1, Qt::red, 1), first) << "the cached icon looks the same";
}

TEST(PixelExactnessTest, EveryWeightOfTheAppFontIsItsOwnFace) {
    // Medium and semibold must not fall back to regular and bold: each weight sets the text wider than the last.
    const QString sample = QStringLiteral("Picture in Picture 2024");
    const Font::Weight weights[] = {Font::Weight::regular, Font::Weight::medium, Font::Weight::semibold,
                                    Font::Weight::bold};
    qreal previous = 0;
    QStringList styles;
    for (const Font::Weight weight : weights) {
        const QFont font = Font::system(17, weight);
        const qreal width = QFontMetricsF(font).horizontalAdvance(sample);
        EXPECT_GT(width, previous) << "weight " << int(weight) << " style "
                                   << QFontInfo(font).styleName().toStdString();
        previous = width;
        styles << QFontInfo(font).styleName();
    }
    styles.removeDuplicates();
    EXPECT_EQ(styles.size(), 4) << styles.join(", ").toStdString();
}

namespace {

// How many pixels of `widget` are strongly coloured (an emoji drawn in colour, not a grey outline).
int colouredPixels(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.hsvSaturation() > 120 && c.value() > 120)
                ++coloured;
        }
    }
    return coloured;
}

} // namespace

// An emoji typed into a field looks as it does in a label: in colour.
TEST(PixelExactnessTest, EmojiInTextFieldsAndLabelsAreDrawnInColour) {
    const QString smile = QStringLiteral("😀🎬");
    View page;
    page.setBackgroundColor(SystemColor::black());
    page.setFrame(QRectF(0, 0, 300, 200));
    auto* label = new Label(&page);
    label->setFont(Font::system(24));
    label->setTextColor(SystemColor::white());
    label->setText(smile);
    label->setFrame(QRectF(0, 0, 300, 40));
    auto* field = new TextField(&page);
    field->setFont(Font::system(24));
    field->setTextColor(SystemColor::white());
    field->setText(smile);
    field->setFrame(QRectF(0, 60, 300, 40));
    auto* view = new TextView(&page);
    view->setFont(Font::system(24));
    view->setText(smile);
    view->setFrame(QRectF(0, 120, 300, 60));
    page.show();
    const int inLabel = colouredPixels(label);
    EXPECT_GT(inLabel, 50) << "the label's emoji";
    EXPECT_GT(colouredPixels(field), inLabel / 2) << "the text field's emoji";
    EXPECT_GT(colouredPixels(view), inLabel / 2) << "the text view's emoji";
}

namespace {

// A view painted as a plain view is, whose type alone differs: the painting of its parent may not assume what it
// paints.
class OtherView : public View {};

} // namespace

TEST(PixelExactnessTest, ACardCastsTheShadowOfItsShapeWhateverItsSize) {
    // A view's shadow is its rounded shape's soft shadow at any size: the same as the shadow of that shape given as
    // the shadow's path, corners, edges and middle alike, at every pixel ratio (a wrong middle or a corner moved by
    // a pixel differs by far more than a shade).
    const struct {
        QSize size;
        qreal cornerRadius;
        View::Corners corners;
        qreal shadowRadius;
        QPointF offset;
    } cases[] = {
        {QSize(358, 192), 12, View::allCorners, 10, QPointF(0, 2)},
        {QSize(171, 263), 8, View::allCorners, 4, QPointF(0, 1)},
        {QSize(300, 60), 16, View::Corners(View::topLeft | View::topRight), 20, QPointF(0, -2)},
        {QSize(100, 41), 0, View::allCorners, 3, QPointF(1, 1)},
        {QSize(44, 44), 22, View::allCorners, 6, QPointF(0, 2)},
        {QSize(400, 30), 40, View::allCorners, 8, QPointF(0, 0)},
        {QSize(9, 120), 2, View::allCorners, 1, QPointF(0, 0)},
    };
    for (const auto& c : cases) {
        const auto scene = [&](bool ownPath) {
            auto page = std::make_unique<View>();
            page->setBackgroundColor(DynamicColor(QColor(250, 250, 250)));
            page->resize(c.size + QSize(80, 80));
            auto* card = new View(page.get());
            card->setCornerRadius(c.cornerRadius);
            card->setMaskedCorners(c.corners);
            card->setShadow({QColor(20, 0, 60), c.offset, c.shadowRadius, 0.7});
            if (ownPath) {
                card->setShadowPath(View::roundedPath(QRectF(QPointF(), QSizeF(c.size)), c.cornerRadius, c.corners));
            }
            card->setFrame(QRectF(QPointF(40, 40), QSizeF(c.size)));
            card->show();
            return page;
        };
        const auto shaped = scene(false);
        const auto pathed = scene(true);
        for (const qreal dpr : kPixelRatios) {
            const QImage a = render(shaped.get(), dpr);
            const QImage b = render(pathed.get(), dpr);
            ASSERT_EQ(a.size(), b.size());
            // The rasterizer may round a large shape's corner pixel a shade apart from a small one's.
            EXPECT_LE(largestDifference(a, b), 4) << c.size.width() << "x" << c.size.height() << " at " << dpr;
        }
    }
}

TEST(PixelExactnessTest, AShadowBehindAnOpaqueViewLooksAsOneBehindAnyView) {
    // The middle of a shadow hidden under an opaque plain view is not drawn: the picture must stay the one a view
    // of another type gets, whose shadow is drawn whole, and a view that lets its shadow show through keeps it.
    const struct {
        const char* name;
        QColor background;
        qreal radius;
        QPointF offset;
        qreal alpha;
    } cases[] = {
        {"opaque, rounded", QColor(40, 90, 200), 12, QPointF(0, 2), 1.0},
        {"opaque, square", QColor(40, 90, 200), 0, QPointF(3, 2), 1.0},
        {"opaque, shadow off the whole pixel", QColor(40, 90, 200), 12, QPointF(0.5, 1.25), 1.0},
        {"translucent", QColor(40, 90, 200, 120), 12, QPointF(0, 2), 1.0},
        {"faded", QColor(40, 90, 200), 12, QPointF(0, 2), 0.5},
    };
    for (const auto& c : cases) {
        const auto scene = [&](View* card) {
            auto page = std::make_unique<View>();
            page->setBackgroundColor(DynamicColor(QColor(250, 250, 250)));
            page->resize(140, 160);
            card->setParent(page.get());
            card->setCornerRadius(c.radius);
            card->setBackgroundColor(DynamicColor(c.background));
            card->setShadow({QColor(0, 0, 0), c.offset, 8, 0.6});
            card->setAlpha(c.alpha);
            card->setFrame(QRectF(20, 20, 100, 120));
            card->show();
            return page;
        };
        const auto plain = scene(new View);
        const auto other = scene(new OtherView);
        for (const qreal dpr : kPixelRatios) {
            EXPECT_EQ(render(plain.get(), dpr), render(other.get(), dpr)) << c.name << " at " << dpr;
        }
    }
}

TEST(PixelExactnessTest, ARoundedBackgroundIsItsFilledShapeCopiedOver) {
    // Its plain middle is filled and only its corner rows are copied from the kept picture: the pixels must be
    // those of the whole kept picture drawn over the parent.
    for (const qreal radius : {12.0, 7.5, 60.0}) {
        View page;
        page.setBackgroundColor(DynamicColor(QColor(250, 250, 250)));
        page.resize(140, 160);
        auto* card = new View(&page);
        card->setCornerRadius(radius);
        card->setBackgroundColor(DynamicColor(QColor(40, 90, 200)));
        card->setFrame(QRectF(20, 20, 100, 120));
        card->show();
        for (const qreal dpr : kPixelRatios) {
            card->hide();
            QImage expected = render(&page, dpr);
            card->show();
            // Kept at the pixel ratio of the screen the view is on, as the app paints it.
            const qreal keptRatio = card->devicePixelRatioF();
            QImage kept((QSizeF(card->size()) * keptRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
            kept.setDevicePixelRatio(keptRatio);
            kept.fill(Qt::transparent);
            {
                QPainter p(&kept);
                p.setRenderHint(QPainter::Antialiasing);
                p.fillPath(card->shapePath(QRectF(card->rect())), QColor(40, 90, 200));
            }
            {
                QPainter p(&expected);
                p.drawImage(QPointF(card->pos()), kept);
            }
            EXPECT_EQ(largestDifference(render(&page, dpr), expected), 0) << "radius " << radius << " at " << dpr;
        }
    }
}

TEST(PixelExactnessTest, ARoundedBackgroundKeepsItsBorderDownItsSides) {
    View page;
    page.setBackgroundColor(DynamicColor(QColor(250, 250, 250)));
    page.resize(140, 160);
    auto* card = new View(&page);
    card->setCornerRadius(12);
    card->setBackgroundColor(DynamicColor(QColor(40, 90, 200)));
    card->setBorder(2, DynamicColor(QColor(255, 0, 0)));
    card->setFrame(QRectF(20, 20, 100, 120));
    card->show();
    const QImage image = render(&page, 1);
    for (const int x : {20, 119}) {
        EXPECT_EQ(image.pixel(x, 80), qRgb(255, 0, 0)) << x;
    }
    EXPECT_EQ(image.pixel(70, 80), qRgb(40, 90, 200));
}

// A view scaled in paint shrinks as one picture about its centre, faded as one picture when it is also faded, while
// its frame, its children's frames and what takes input stay where they are; at 1 it is drawn as it was.
TEST(PixelExactnessTest, AViewScaledInPaintShrinksAsOnePictureAboutItsCentre) {
    View page;
    page.setBackgroundColor(DynamicColor(QColor(255, 255, 255)));
    page.resize(200, 200);
    auto* card = new View(&page);
    card->setBackgroundColor(DynamicColor(QColor(255, 0, 0)));
    card->setFrame(QRectF(50, 50, 100, 100));
    card->show();
    // A child overlapping the card: faded as one picture, the card must not show through it.
    auto* child = new View(card);
    child->setBackgroundColor(DynamicColor(QColor(0, 0, 255)));
    child->setFrame(QRectF(0, 0, 100, 20));
    child->show();
    const QImage before = render(&page, 1.0);

    card->setPaintScale(0.5);
    card->setAlpha(0.5);
    EXPECT_EQ(card->frame(), QRectF(50, 50, 100, 100));
    EXPECT_EQ(child->frame(), QRectF(0, 0, 100, 20));
    for (const qreal dpr : kPixelRatios) {
        SCOPED_TRACE(dpr);
        const QImage image = render(&page, dpr);
        const auto at = [&](int x, int y) { return image.pixelColor(QPointF(x * dpr, y * dpr).toPoint()); };
        EXPECT_EQ(at(60, 60), QColor(255, 255, 255)) << "the corner of the unscaled card is page again";
        EXPECT_EQ(at(140, 140), QColor(255, 255, 255));
        const QColor middle = at(100, 110);
        EXPECT_NEAR(middle.red(), 255, 2);
        EXPECT_NEAR(middle.green(), 128, 3) << "the card is faded to half";
        const QColor top = at(100, 79); // the child, now 75..85 high
        EXPECT_NEAR(top.red(), 128, 3) << "the card shows through its own child";
        EXPECT_NEAR(top.blue(), 255, 2);
    }
    card->setPaintScale(1.0);
    card->setAlpha(1.0);
    EXPECT_EQ(card->graphicsEffect(), nullptr);
    EXPECT_EQ(render(&page, 1.0), before);
}
