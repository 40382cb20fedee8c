#include "CardFixtures.h"
#include "Views/Base/BannerCellBase.h"
#include "Views/Base/BaseSectionHeaderView.h"
#include "Views/Base/CodeSentMessage.h"
#include "Views/Base/CountdownButtonHelper.h"
#include "Views/Base/EditModeManager.h"
#include "Views/Base/EmptyStateView.h"
#include "Views/Base/HorizontalScrollCell.h"
#include "Views/Base/PageToast.h"
#include "Views/Base/ResolutionUtil.h"
#include "Views/Base/SettingsItemCell.h"
#include "Views/Base/UIColor.h"
#include "Views/Base/ValidationUtils.h"
#include "Views/Base/ViewGradientLayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/GradientLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;

namespace {

class ComponentsTest : public testing::Test {
protected:
    void SetUp() override { Animator::setEnabled(false); }
    void TearDown() override { Animator::setEnabled(true); }
};

// ---- Cell bases ----

class ForgetfulCell final : public BaseCollectionViewCell {};

TEST(CellBasesDeathTest, ASubclassWithoutSetupUIStopsWithTheMessage) {
    EXPECT_DEATH({ (void)BaseCollectionViewCell::create<ForgetfulCell>(); }, "子类必须实现 setupUI\\(\\)");
}

class TextStrip final : public HorizontalScrollCell<QString> {
public:
    QStringList configured;
    void registerCell() override { collectionView()->registerCell<CollectionViewCell>(cellReuseIdentifier()); }
    void configureCell(CollectionViewCell*, const QString& item, const IndexPath&) override { configured << item; }
};

class InsetStrip final : public HorizontalScrollCell<QString> {
public:
    QMarginsF sectionInset() const override { return {16, 8, 16, 8}; }
    void registerCell() override { collectionView()->registerCell<CollectionViewCell>(cellReuseIdentifier()); }
    void configureCell(CollectionViewCell*, const QString&, const IndexPath&) override {}
};

TEST_F(ComponentsTest, StripSizesItemsFromItsHeight) {
    auto* strip = BaseCollectionViewCell::create<TextStrip>();
    strip->setFrame(QRectF(0, 0, 390, 200));
    strip->items = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    strip->collectionView()->reloadData();
    const QRectF first = strip->collectionView()->frameForItem({0, 0});
    const QRectF second = strip->collectionView()->frameForItem({0, 1});
    EXPECT_EQ(first.size(), QSizeF(130, 200));
    EXPECT_EQ(second.left() - first.right(), 12);
    const QRect onScreen(strip->collectionView()->cellForItem({0, 0})->mapTo(strip, QPoint(0, 0)), QSize(130, 200));
    EXPECT_EQ(onScreen.left(), 16) << "the first item sits 16 from the left edge";
    strip->collectionView()->setContentOffset(strip->collectionView()->maximumContentOffset());
    const QPoint lastRight = strip->collectionView()->cellForItem({0, 2})->mapTo(strip, QPoint(130, 0));
    EXPECT_EQ(390 - lastRight.x(), 16) << "16 of inset after the last item";

    auto* inset = BaseCollectionViewCell::create<InsetStrip>();
    inset->setFrame(QRectF(0, 0, 390, 180));
    inset->items = {QStringLiteral("a")};
    inset->collectionView()->reloadData();
    const QRectF item = inset->collectionView()->frameForItem({0, 0});
    EXPECT_DOUBLE_EQ(item.height(), 164);
    EXPECT_NEAR(item.width(), 106.6, 1e-9);
    delete strip;
    delete inset;
}

TEST_F(ComponentsTest, StripNeverReadsPastItsItemsAndReportsTaps) {
    auto* strip = BaseCollectionViewCell::create<TextStrip>();
    strip->setFrame(QRectF(0, 0, 390, 200));
    strip->items = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    strip->collectionView()->reloadData();
    QStringList tapped;
    strip->collectionView()->selectItem({0, 2});
    EXPECT_TRUE(tapped.isEmpty()) << "no callback, nothing happens";
    strip->onTap = [&](const QString& item) { tapped << item; };
    strip->collectionView()->selectItem({0, 2});
    EXPECT_EQ(tapped, QStringList{QStringLiteral("c")});
    // A shorter list assigned without a reload: the old cells stay and nothing reads past the new list.
    strip->items = {QStringLiteral("x")};
    strip->configured.clear();
    strip->collectionView()->reconfigureItems({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(strip->configured, QStringList{QStringLiteral("x")});
    strip->collectionView()->selectItem({0, 2});
    EXPECT_EQ(tapped.size(), 1);
    strip->collectionView()->reloadData();
    EXPECT_EQ(strip->collectionView()->visibleCells().size(), 1);
    strip->items.clear();
    strip->collectionView()->reloadData();
    EXPECT_TRUE(strip->collectionView()->visibleCells().isEmpty());
    delete strip;
}

class Banner final : public BannerCellBase<QString> {
public:
    QStringList loaded;
    int advances = 0;
    void loadBannerImage(ImageView*, const QString& item) override { loaded << item; }
    void scrollToNextPage() override {
        ++advances;
        BannerCellBase<QString>::scrollToNextPage();
    }
};

TEST_F(ComponentsTest, BannerRunsItsTimerOnlyWithTwoOrMoreItems) {
    auto* banner = BaseCollectionViewCell::create<Banner>();
    banner->setFrame(QRectF(0, 0, 390, 200));
    struct Case {
        QStringList items;
        bool timer;
        bool dotsHidden;
    };
    for (const Case& c : {Case{{}, false, true}, Case{{"a"}, false, true}, Case{{"a", "b", "c"}, true, false}}) {
        banner->configure(c.items);
        EXPECT_EQ(banner->timer() != nullptr, c.timer);
        EXPECT_EQ(banner->pageControl()->isHidden(), c.dotsHidden);
        EXPECT_EQ(banner->pageControl()->numberOfPages(), c.items.size());
        EXPECT_EQ(banner->imageViews().size(), c.items.size());
    }
    EXPECT_EQ(banner->timer()->interval(), 3000);
    EXPECT_EQ(banner->imageViews()[2]->frame(), QRectF(780, 0, 390, 200));
    QList<qreal> pages;
    for (int i = 0; i < 3; ++i) {
        banner->scrollToNextPage();
        pages << banner->scrollView()->contentOffset().x();
    }
    EXPECT_EQ(pages, (QList<qreal>{390, 780, 0}));
    delete banner;
}

TEST_F(ComponentsTest, BannerIndicatorDragsTapsAndReuse) {
    auto* banner = BaseCollectionViewCell::create<Banner>();
    banner->setFrame(QRectF(0, 0, 390, 200));
    banner->configure({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    banner->scrollView()->setContentOffset(QPointF(390 + 0.6 * 390, 0));
    EXPECT_EQ(banner->pageControl()->currentPage(), 2);
    banner->scrollView()->setContentOffset(QPointF(390 + 0.4 * 390, 0));
    EXPECT_EQ(banner->pageControl()->currentPage(), 1);

    banner->scrollView()->beginDrag();
    EXPECT_EQ(banner->timer(), nullptr) << "a drag holds the carousel";
    banner->scrollView()->dragBy(QPointF(-10, 0));
    banner->scrollView()->endDrag();
    EXPECT_NE(banner->timer(), nullptr) << "the end of the drag (and its settling) restarts the timer";

    QStringList tapped;
    banner->onItemTap = [&](const QString& item) { tapped << item; };
    auto* tap = new TapGestureRecognizer(banner->imageViews()[1], [banner](GestureRecognizer& g) {
        if (g.state() == GestureRecognizer::State::ended) {
            banner->handleBannerTap(g);
        }
    });
    Q_UNUSED(tap)
    banner->scrollView()->setContentOffset(QPointF(390, 0));
    banner->show();
    test::Finger(banner).tap(QPointF(100, 100));
    EXPECT_EQ(tapped, QStringList{QStringLiteral("b")});

    QPointer<ImageView> page(banner->imageViews()[0]);
    banner->prepareForReuse();
    EXPECT_EQ(banner->timer(), nullptr);
    EXPECT_TRUE(banner->imageViews().isEmpty());
    EXPECT_TRUE(banner->items().isEmpty());
    EXPECT_EQ(banner->scrollView()->contentOffset(), QPointF(0, 0));
    delete banner;
}

TEST(BannerDeathTest, ABannerWithoutAPictureLoaderStops) {
    class Plain final : public BannerCellBase<int> {};
    EXPECT_DEATH(
        {
            auto* banner = BaseCollectionViewCell::create<Plain>();
            banner->resize(100, 100);
            banner->configure({1});
        },
        "子类必须实现 loadBannerImage\\(from:\\)");
}

// ---- Empty state, header, settings row ----

TEST_F(ComponentsTest, EmptyStateStartsBlankAndMovesAsAGroup) {
    EmptyStateView view;
    view.setFrame(QRectF(0, 0, 390, 600));
    EXPECT_TRUE(view.iconImageView()->image().isNull());
    EXPECT_TRUE(view.messageLabel()->text().isEmpty());
    EXPECT_TRUE(view.refreshButton()->isHidden());
    view.refreshButton()->show();
    view.refreshButton()->sendActions(); // no callback: nothing happens
    int taps = 0;
    view.onRefreshButtonTapped = [&] { ++taps; };
    view.refreshButton()->sendActions();
    EXPECT_EQ(taps, 1);

    view.messageLabel()->setText(QStringLiteral("Short"));
    view.layoutIfNeeded();
    view.setNeedsLayout();
    view.layoutIfNeeded();
    EXPECT_EQ(view.iconImageView()->geometry(), QRect(145, 190, 100, 100));
    const QRect message = view.messageLabel()->geometry();
    const QRect button = view.refreshButton()->geometry();
    EXPECT_EQ(message.top(), 310);
    EXPECT_EQ(message.left(), 40);
    EXPECT_EQ(message.width(), 310);
    EXPECT_EQ(button.top(), message.bottom() + 1 + 30);
    EXPECT_EQ(button.size(), QSize(120, 44));

    view.iconCenterYConstraint()->setOffset(-100);
    view.layoutIfNeeded();
    EXPECT_EQ(view.iconImageView()->geometry().top(), 150);
    EXPECT_EQ(view.messageLabel()->geometry().top(), message.top() - 40);
    EXPECT_EQ(view.refreshButton()->geometry().top(), button.top() - 40);

    view.messageLabel()->setText(QString(40, QLatin1Char('w')) + QStringLiteral(" ") + QString(40, QLatin1Char('w')));
    view.setNeedsLayout();
    view.layoutIfNeeded();
    EXPECT_GT(view.messageLabel()->height(), message.height());
    EXPECT_GT(view.refreshButton()->geometry().top(), button.top() - 40);
}

// Hidden by its owner it is not placed as it is resized; shown, it is placed as one that was never hidden.
TEST_F(ComponentsTest, AnEmptyStateHiddenByItsOwnerIsPlacedWhenShown) {
    QWidget page;
    page.resize(390, 600);
    auto* view = new EmptyStateView(&page);
    view->hide();
    page.show();
    view->messageLabel()->setText(QStringLiteral("Short"));
    view->setFrame(QRectF(0, 0, 390, 600));
    view->setNeedsLayout();
    test::spin(5);
    view->show();
    EXPECT_EQ(view->iconImageView()->geometry(), QRect(145, 190, 100, 100));
    EXPECT_EQ(view->messageLabel()->geometry().top(), 310);
    EXPECT_EQ(view->messageLabel()->geometry().width(), 310);
    EXPECT_EQ(view->refreshButton()->geometry().top(), view->messageLabel()->geometry().bottom() + 1 + 30);
}

TEST_F(ComponentsTest, SectionHeaderKeepsItsInsetUntilRebuilt) {
    BaseSectionHeaderView header;
    header.setFrame(QRectF(0, 0, 390, 40));
    header.titleLabel()->setText(QStringLiteral("Title"));
    header.layoutIfNeeded();
    EXPECT_EQ(header.titleLabel()->frame().bottom(), 36);
    EXPECT_EQ(header.actionButton()->frame().right(), 390 - 16) << "an empty button still sits 16 from the edge";
    EXPECT_EQ(header.titleLabel()->frame().right(), header.actionButton()->frame().left() - 8);
    header.bottomInset = -6;
    header.setFrame(QRectF(0, 0, 390, 41));
    header.setFrame(QRectF(0, 0, 390, 40));
    EXPECT_EQ(header.titleLabel()->frame().bottom(), 36) << "the old relation holds until rebuilt";
    header.rebuildConstraints();
    EXPECT_EQ(header.titleLabel()->frame().bottom(), 34);
    EXPECT_EQ(header.separatorView()->frame(), QRectF(0, 39, 390, 1));
    int taps = 0;
    header.onActionTap = [&] { ++taps; };
    header.actionButton()->sendActions();
    EXPECT_EQ(taps, 1);
}

// A header reused for another section: its button shown again, or given a longer title, takes its full width
// again and answers a click.
TEST_F(ComponentsTest, AReusedSectionHeadersButtonComesBackWhole) {
    View page;
    page.resize(390, 100);
    auto* header = new BaseSectionHeaderView(&page);
    header->setFrame(QRectF(0, 0, 390, 40));
    page.show();
    int taps = 0;
    header->onActionTap = [&] { ++taps; };
    header->actionButton()->setHidden(true);
    test::spin(2);
    header->actionButton()->setTitle(QStringLiteral("See All"));
    header->actionButton()->setHidden(false);
    test::spin(2);
    const int wanted = header->actionButton()->sizeHint().width();
    EXPECT_GE(header->actionButton()->width(), wanted) << "the button kept the width it had while hidden";
    test::Finger(&page).tap(QPointF(header->actionButton()->mapTo(&page, header->actionButton()->rect().center())));
    EXPECT_EQ(taps, 1);

    header->actionButton()->setTitle(QStringLiteral("See All the shows"));
    test::spin(2);
    EXPECT_GE(header->actionButton()->width(), header->actionButton()->sizeHint().width());
    EXPECT_LE(header->titleLabel()->frame().right(), header->actionButton()->frame().left() - 8);
}

TEST_F(ComponentsTest, SettingsRowAppliesEveryFieldOfItsModel) {
    SettingsItemCell row;
    row.setFrame(QRectF(0, 0, 390, 60));
    QList<bool> flips;
    SettingsItemCell::ViewModel switchRow{QStringLiteral("bell"),
                                          SystemColor::white(),
                                          SystemColor::systemRed(),
                                          QStringLiteral("Alerts"),
                                          QStringLiteral("   "),
                                          std::nullopt,
                                          true,
                                          true,
                                          false};
    row.configure(switchRow, [&](bool on) { flips << on; });
    EXPECT_TRUE(row.subtitleLabel()->isHidden()) << "a subtitle of only spaces shows no line";
    EXPECT_TRUE(row.toggleSwitch()->isVisibleTo(&row));
    EXPECT_TRUE(row.toggleSwitch()->isOn());
    EXPECT_EQ(row.selectionStyle(), TableViewCell::SelectionStyle::none);
    row.toggleSwitch()->toggle();
    EXPECT_EQ(flips, QList<bool>{false});

    SettingsItemCell::ViewModel disclosure{std::nullopt,
                                           SystemColor::white(),
                                           SystemColor::systemBlue(),
                                           QStringLiteral("About"),
                                           std::nullopt,
                                           QStringLiteral(""),
                                           false,
                                           false,
                                           true};
    row.configure(disclosure, {});
    EXPECT_FALSE(row.toggleSwitch()->isVisibleTo(&row));
    EXPECT_EQ(row.selectionStyle(), TableViewCell::SelectionStyle::standard);
    EXPECT_EQ(row.accessoryType(), TableViewCell::AccessoryType::disclosureIndicator);
    EXPECT_TRUE(row.iconImageView()->isHidden());
    EXPECT_TRUE(row.iconImageView()->image().isNull());
    EXPECT_FALSE(row.iconContainerView()->isHidden()) << "the tinted square stays";
    EXPECT_TRUE(row.valueLabel()->isHidden()) << "an empty value text shows nothing";

    EXPECT_EQ(row.preferredHeight(390), 60);
    SettingsItemCell::ViewModel longText = disclosure;
    longText.subtitle = QString(30, QLatin1Char('x')).append(QStringLiteral(" ")).repeated(8);
    row.configure(longText, {});
    EXPECT_GT(row.preferredHeight(390), 60);
}

// A switch row with neither icon nor tinted square starts its text at the margin, where an icon row's square
// starts, and a title too long for one line wraps instead of being cut.
TEST_F(ComponentsTest, SettingsRowWithoutAnIconLinesUpWithTheIconRows) {
    SettingsItemCell iconRow;
    iconRow.setFrame(QRectF(0, 0, 320, 60));
    iconRow.configure({QStringLiteral("bell"), SystemColor::white(), SystemColor::systemRed(), QStringLiteral("Alerts"),
                       std::nullopt, std::nullopt, true, true, false},
                      {});
    SettingsItemCell plainRow;
    plainRow.setFrame(QRectF(0, 0, 320, 60));
    plainRow.configure({std::nullopt, SystemColor::white(), DynamicColor::clear(),
                        QStringLiteral("Geräteübergreifend synchronisieren und noch mehr"),
                        QStringLiteral("Favoriten und Verlauf"), std::nullopt, true, false, false},
                       {});
    EXPECT_TRUE(plainRow.iconContainerView()->isHidden());
    EXPECT_EQ(plainRow.textStackView()->frame().left(), iconRow.iconContainerView()->frame().left());
    EXPECT_GT(plainRow.titleLabel()->displayedLines().size(), 1);
    for (const auto& line : plainRow.titleLabel()->displayedLines())
        EXPECT_FALSE(line.endsWith(QChar(0x2026))) << line.toStdString();
    EXPECT_GT(plainRow.preferredHeight(320), 60);
    EXPECT_LT(plainRow.textStackView()->frame().right(), plainRow.toggleSwitch()->frame().left());
}

// ---- Small tools ----

TEST_F(ComponentsTest, CountdownCountsRestartsAndRestoresTheButton) {
    Button plain;
    Button coloured;
    coloured.setBackgroundColor(SystemColor::systemGreen());
    for (Button* button : {&plain, &coloured}) {
        auto* helper = new CountdownButtonHelper(button);
        int completions = 0;
        helper->startCountdown([&] { ++completions; });
        EXPECT_EQ(button->title(), QStringLiteral("60s"));
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->backgroundColor(), SystemColor::systemGray());
        helper->startCountdown([&] { ++completions; });
        const auto timers = helper->findChildren<QTimer*>();
        EXPECT_EQ(std::count_if(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); }), 1)
            << "a restart keeps a single timer";
        for (int i = 0; i < 59; ++i) {
            QMetaObject::invokeMethod(helper->timer(), "timeout");
        }
        EXPECT_EQ(button->title(), QStringLiteral("1s"));
        QMetaObject::invokeMethod(helper->timer(), "timeout");
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->title(), qtTrId("authSend"));
        EXPECT_EQ(button->backgroundColor(), button == &plain ? SystemColor::systemBlue() : SystemColor::systemGreen());
        delete helper;
    }
    // A helper released mid-countdown never completes.
    auto* helper = new CountdownButtonHelper(&plain);
    int completions = 0;
    helper->startCountdown([&] { ++completions; });
    delete helper;
    test::spin(20);
    EXPECT_EQ(completions, 0);
}

TEST(SmallToolsTest, ICloudTipsAndMasks) {
    struct Tip {
        const char* address;
        bool iCloud;
    };
    for (const Tip& t : {Tip{"someone@iCloud.com", true}, Tip{"a@ME.com", true}, Tip{"mac.com", true},
                         Tip{"x@gmail.com", false}, Tip{"", false}, Tip{"@@", false}}) {
        EXPECT_EQ(isICloudMailAddress(QString::fromUtf8(t.address)), t.iCloud) << t.address;
        const QString message = makeCodeSentMessage(QString::fromUtf8(t.address));
        EXPECT_TRUE(message.startsWith(qtTrId("authCodeSent") + QStringLiteral("\n\n"))) << t.address;
        EXPECT_TRUE(message.endsWith(qtTrId(t.iCloud ? "authCodeSentTipICloud" : "authCodeSentTipSpam")));
    }
    struct Mask {
        const char* in;
        const char* out;
    };
    for (const Mask& m :
         {Mask{"a@x.com", "*@x.com"}, Mask{"ab@x.com", "a*@x.com"}, Mask{"abc@x.com", "a***@x.com"},
          Mask{"abcd@x.com", "ab***@x.com"}, Mask{"alexander@x.com", "al***@x.com"}, Mask{"@x.com", "@x.com"},
          Mask{"abc@", "abc@"}, Mask{"plain", "plain"}, Mask{"ab@c@d", "a*@c@d"}}) {
        EXPECT_EQ(ValidationUtils::maskEmail(QString::fromUtf8(m.in)), QString::fromUtf8(m.out)) << m.in;
    }
}

TEST(SmallToolsTest, ResolutionCodesAndButtonTitles) {
    struct Code {
        const char* label;
        int code;
    };
    for (const Code& c : {Code{"360p", 2}, Code{"540P", 3}, Code{"720p", 4}, Code{"1080P", 5}, Code{"480p", 3},
                          Code{"4K", 3}, Code{"", 3}}) {
        EXPECT_EQ(ResolutionUtil::resolutionCode(QString::fromUtf8(c.label)), c.code) << c.label;
    }
    EXPECT_EQ(ResolutionUtil::buttonTitle(3, 3), qtTrId("resolutionButtonText"));
    EXPECT_EQ(ResolutionUtil::buttonTitle(3, 4), QStringLiteral("540p"));
    EXPECT_EQ(ResolutionUtil::buttonTitle(9, 4), QStringLiteral("540p"));
    EXPECT_EQ(ResolutionUtil::buttonTitle(5, 4), QStringLiteral("1080p"));
    EXPECT_EQ(ResolutionUtil::buttonTitle(2, 4), QStringLiteral("360p"));
}

// The pages' toast: a box of the given measures 120 points above the bottom, fading in over 0.3 s and out 1.5 s
// after; a second toast is laid over the first, each on its own time. What is animated is checked, not frames.
TEST(PageToastTest, MeasuresFadesAndASecondLaidOverTheFirst) {
    View host;
    host.setFrame(QRectF(0, 0, 390, 844));
    host.show();
    Animator::Recorder animations;
    QPointer<View> first = PageToast::show(&host, QStringLiteral("Added to favorites"));
    EXPECT_DOUBLE_EQ(first->cornerRadius(), 20);
    EXPECT_EQ(first->backgroundColor().resolved(), QColor::fromRgbF(0, 0, 0, 0.8));
    auto* label = first->findChild<Label*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font().pixelSize(), 14);
    EXPECT_EQ(label->frame().topLeft(), QPointF(16, 10));
    EXPECT_DOUBLE_EQ(first->frame().width(), label->frame().width() + 32);
    EXPECT_DOUBLE_EQ(first->frame().height(), label->frame().height() + 20);
    EXPECT_DOUBLE_EQ(first->frame().bottom(), 844 - 120);
    EXPECT_NEAR(first->frame().center().x(), 195, 1);
    const Animator::Record* fadeIn = animations.last(first, "alpha");
    ASSERT_NE(fadeIn, nullptr);
    EXPECT_EQ(fadeIn->durationMs, 300);
    EXPECT_EQ(fadeIn->valueFor(first, "alpha"), QVariant(1.0));

    // A long text wraps, 60 points clear of either side, and lies over the first.
    const QString longText = QStringLiteral("The episode is downloading and will be ready to watch offline soon");
    View* second = PageToast::show(&host, longText);
    EXPECT_GE(second->frame().left(), 60);
    EXPECT_LE(second->frame().right(), 390 - 60);
    EXPECT_GT(second->findChild<Label*>()->frame().height(), label->frame().height()) << "wrapped";
    EXPECT_TRUE(first && first->isVisible()) << "not replaced";
    EXPECT_GT(host.children().indexOf(second), host.children().indexOf(first.data()));
    EXPECT_EQ(PageToast::currentText(&host), longText);

    // Faded in, the first stays 1.5 s and fades out over 0.3 s.
    ASSERT_TRUE(test::waitFor([&] {
        const Animator::Record* last = first ? animations.last(first, "alpha") : nullptr;
        return last && last->valueFor(first, "alpha") == QVariant(0.0);
    }));
    const Animator::Record* fadeOut = animations.last(first, "alpha");
    EXPECT_EQ(fadeOut->durationMs, 300);
    EXPECT_EQ(fadeOut->delayMs, 1500);
}

TEST_F(ComponentsTest, EditModeIsPerScreenAndItsItemFollowsTheFlag) {
    EditModeManager first;
    EditModeManager second;
    QList<bool> seen;
    first.cancellables().push_back(first.isEditingSubject().publisher().sink([&](bool v) { seen << v; }));
    first.toggle();
    first.toggle();
    EXPECT_EQ(seen, (QList<bool>{true, false}));
    EXPECT_FALSE(second.isEditing());

    QObject owner;
    int taps = 0;
    BarButtonItem* disabled = EditModeManager::makeEditBarButtonItem(
        &owner, [&] { ++taps; }, false);
    EXPECT_FALSE(disabled->isEnabled());
    disabled->trigger();
    EXPECT_EQ(taps, 0);
    BarButtonItem* enabled = EditModeManager::makeEditBarButtonItem(
        &owner, [&] { ++taps; }, true);
    EXPECT_EQ(enabled->title(), qtTrId("commonEdit"));
    enabled->trigger();
    ASSERT_EQ(enabled->menu().size(), 1u);
    EXPECT_EQ(enabled->menu()[0].image.symbolName(), QStringLiteral("pencil"));
    enabled->menu()[0].handler();
    EXPECT_EQ(taps, 2);
}

TEST_F(ComponentsTest, ColoursFollowTheAppearanceAndTheGradientSlotHoldsOnlyGradients) {
    Appearance::setCurrent(Appearance::Style::light);
    EXPECT_EQ(UIColor::appBackground().resolved(), QColor::fromRgbF(0.97, 0.97, 0.97));
    Appearance::setCurrent(Appearance::Style::dark);
    EXPECT_EQ(UIColor::appBackground().resolved(), QColor::fromRgbF(0.08, 0.08, 0.08));
    EXPECT_EQ(UIColor::appBorder().resolved().alphaF(), QColor::fromRgbF(1, 1, 1, 0.25).alphaF());
    EXPECT_EQ(UIColor::appPrimaryTint().resolved(), QColor::fromRgbF(0.55, 0.36, 0.96, 0.12));

    View view;
    EXPECT_EQ(gradientLayer(&view), nullptr);
    view.setProperty("gradientLayer", QVariant::fromValue<QObject*>(new QObject(&view)));
    EXPECT_EQ(gradientLayer(&view), nullptr) << "another kind of object reads as none";
    auto* layer = new GradientLayer;
    setGradientLayer(&view, layer);
    EXPECT_EQ(gradientLayer(&view), layer);
}

} // namespace
