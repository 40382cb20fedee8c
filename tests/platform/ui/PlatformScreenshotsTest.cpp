// Renders the platform's own pieces (navigation, tabs, alerts, action sheets, toasts, page sheets, icons) in dark
// appearance at phone size into $CORVALE_SCREENSHOTS.
#include "platform/ui/AlertController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiTestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

using namespace corvale;

namespace {

// Drives the platform's views through one state after another and saves an image of each, then
// paints the icon resources onto a single sheet. TextScreen is filler content for the navigation,
// tab and page sheet states. The first test keeps one window throughout, so its order matters:
// each modal is dismissed before the next is presented, and the pushed screen stays beneath them.
// Few things are asserted; the images are meant to be looked at.
class TextScreen final : public ViewController {
public:
    explicit TextScreen(const QString& text) {
        setBackgroundColor(SystemColor::systemBackground());
        label_ = new Label(this);
        label_->setText(text);
        label_->setNumberOfLines(0);
        label_->setFont(Font::system(17));
        label_->setTextColor(SystemColor::secondaryLabel());
    }

protected:
    // The width is known only at layout, so the frame is set here: a 390-wide screen leaves 350
    // for the text, with 20 on either side.
    void viewDidLayoutSubviews() override { label_->setFrame(QRectF(20, 20, width() - 40, 200)); }

private:
    Label* label_;
};

class PlatformScreenshotsTest : public testing::Test {
protected:
    // Both settings are static and so reach beyond this fixture, which is why TearDown turns
    // animation on again.
    void SetUp() override {
        Appearance::setCurrent(Appearance::Style::dark);
        Animator::setEnabled(false);
    }
    void TearDown() override { Animator::setEnabled(true); }
};

TEST_F(PlatformScreenshotsTest, ShellAlertsSheetsAndToasts) {
    PhoneWindow window;
    auto* home = new TextScreen(QStringLiteral("Home feed goes here."));
    home->setTitle(QStringLiteral("Home"));
    auto* nav = new NavigationController(home);
    home->navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("Edit"), [] {}));
    auto* tabs = new TabBarController;
    tabs->setTabs({{nav, QStringLiteral("Home"), QStringLiteral("house.fill"), {}},
                   {new TextScreen(QStringLiteral("Categories")),
                    QStringLiteral("Discover"),
                    QStringLiteral("square.grid.2x2"),
                    {}},
                   {new TextScreen(QStringLiteral("Me")), QStringLiteral("Me"), QStringLiteral("person.fill"), {}}});
    window.setRootViewController(tabs);
    window.show();
    test::spin(20);
    auto* detail = new TextScreen(QStringLiteral("A pushed screen with a back button."));
    detail->setTitle(QStringLiteral("Details"));
    nav->pushViewController(detail, false);
    test::saveScreenshot(&window, QStringLiteral("platform-navigation-tabs"));
    // Checked after the image is saved, so a failed push still leaves a picture, but stops the
    // test before the modals.
    ASSERT_EQ(nav->topViewController(), detail);

    auto* alert = new AlertController(QStringLiteral("Delete download?"),
                                      QStringLiteral("The episode will be removed from this device."),
                                      AlertController::Style::alert);
    alert->addAction({QStringLiteral("Cancel"), AlertController::Action::Style::cancel, {}});
    alert->addAction({QStringLiteral("Delete"), AlertController::Action::Style::destructive, {}});
    // Asks for an animated presentation, yet the image is taken with no wait between; this relies
    // on SetUp having disabled the animator.
    tabs->present(alert, true);
    test::saveScreenshot(&window, QStringLiteral("platform-alert"));
    tabs->dismiss(false);

    auto* sheet = new AlertController(QStringLiteral("Playback speed"), {}, AlertController::Style::actionSheet);
    for (const char* speed : {"0.5x", "1.0x", "1.5x", "2.0x"}) {
        // The last field is true for "1.0x" alone. QByteArray compares the characters, where two
        // plain char pointers would compare addresses.
        sheet->addAction(
            {QString::fromUtf8(speed), AlertController::Action::Style::normal, {}, QByteArray(speed) == "1.0x"});
    }
    sheet->addAction({QStringLiteral("Cancel"), AlertController::Action::Style::cancel, {}});
    tabs->present(sheet, true);
    test::saveScreenshot(&window, QStringLiteral("platform-action-sheet"));
    tabs->dismiss(false);

    auto* page = new TextScreen(QStringLiteral("A page sheet with a grabber."));
    page->setModalPresentationStyle(ViewController::ModalPresentationStyle::pageSheet);
    page->setPrefersGrabberVisible(true);
    page->setBackgroundColor(SystemColor::secondarySystemBackground());
    tabs->present(page, true);
    test::saveScreenshot(&window, QStringLiteral("platform-page-sheet"));
    tabs->dismiss(false);

    Toast::show(tabs, QStringLiteral("Added to favourites"), 5000);
    test::saveScreenshot(&window, QStringLiteral("platform-toast"));
}

TEST_F(PlatformScreenshotsTest, SymbolSheet) {
    (void)Image::systemNamed(QStringLiteral("photo")).size();
    QStringList names;
    // Without iterator flags, subfolders are not entered.
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.svg")});
    while (it.hasNext()) {
        // Only the last suffix is dropped: "square.grid.2x2.svg" gives "square.grid.2x2", where
        // baseName() would stop at "square".
        names << QFileInfo(it.next()).completeBaseName();
    }
    names.sort();
    // Added after the sort so that an unknown name takes the last cell, showing what is drawn for
    // it.
    names << QStringLiteral("no.such.symbol");
    const int columns = 6;
    const int cell = 65;
    // Rows are rounded up: 61 names give (61 + 5) / 6 = 11 rows, an image of 390 by 715.
    QImage sheet(columns * cell, ((int(names.size()) + columns - 1) / columns) * cell,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0, 0, 0));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < names.size(); ++i) {
        // Fills row by row: index 8 is column 2 of row 1, at (130, 65).
        const QRectF box((i % columns) * cell, (i / columns) * cell, cell, cell);
        // The icon spans 8 to 36 down the cell, clear of the label, which starts at 40.
        Image::systemNamed(names[i], 24).draw(painter, QRectF(box.center().x() - 14, box.top() + 8, 28, 28), Qt::white);
        painter.setPen(QColor(150, 150, 155));
        painter.setFont(Font::system(8));
        painter.drawText(box.adjusted(2, 40, -2, 0), Qt::AlignHCenter | Qt::TextWordWrap, names[i]);
    }
    painter.end();
    const QString dir = test::screenshotsDirectory();
    // With no directory set nothing is written, but the count below is still checked.
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        sheet.save(QDir(dir).filePath(QStringLiteral("platform-symbols.png")));
    }
    // The count includes the unknown name, so at least 60 icon files must be found.
    EXPECT_GT(names.size(), 60);
}

} // namespace
