/*
 * Collects an issue type and a description, then turns them into a support e-mail that is handed
 * to the mail program. The form is a table with two fixed sections; the cells write their input
 * back into selectedIssueTypeIndex_ and issueDescription_ through callbacks, and those two members
 * are what gets validated and sent. Sending runs from sendButtonTapped through sendSupportEmail to
 * finishSending, which ends each outcome by closing the loading alert. setupUI has to run before
 * applySnapshot because it creates the data source.
 */
#include "Controllers/ContactSupportViewController.h"

#include "Controllers/MessageAlert.h"
#include "Services/ConfigService.h"
#include "Services/FeedbackService.h"
#include "Views/Base/UIColor.h"
#include "Views/SupportFormCells.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/DiffableDataSource.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"

#include <QGuiApplication>
#include <QPointer>

namespace corvale {

namespace {

// These keys name the rows in the snapshot, and the cell provider picks the cell type by them.
// They stay the same when the user's input changes.
const QString kSupportIssueTypeItem = QStringLiteral("issueType");
const QString kSupportDescriptionItem = QStringLiteral("description");

// A section title of the form.
class SupportSectionHeader final : public CollectionReusableView {
public:
    explicit SupportSectionHeader(QWidget* parent = nullptr)
        : CollectionReusableView(parent)
        , label_(new Label(this)) {
        label_->setFont(Font::system(13, Font::Weight::semibold));
        label_->setTextColor(SystemColor::label());
    }
    void setText(const QString& text) { label_->setText(text); }

protected:
    // Insets the title by 32 on the left, 16 on the right and 8 above and below, so the 40-point
    // header leaves a label 24 high.
    void layoutSubviews() override { label_->setFrame(bounds().adjusted(16 + 16, 8, -16, -8)); }

private:
    Label* label_;
};

} // namespace

ContactSupportViewController::ContactSupportViewController(QWidget* parent)
    : SupportFormContract(parent)
    , tableView_(new TableView(TableView::Style::insetGrouped, this)) {}

ContactSupportViewController::~ContactSupportViewController() = default;

void ContactSupportViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    applySnapshot();
}

void ContactSupportViewController::setupUI() {
    setTitle(Localization::text("supportTitle"));
    setBackgroundColor(UIColor::appBackground());
    // The callbacks below are kept by the bar button, the table and its cells, so they hold the
    // screen through this pointer and check it before use.
    QPointer<ContactSupportViewController> self(this);
    auto* send = new BarButtonItem(Localization::text("supportSendEmail"), [self] {
        if (self)
            self->sendButtonTapped();
    });
    send->setTintColor(UIColor::appPrimary());
    navigationItem()->setRightBarButtonItem(send);
    tableView_->setCardColor(DynamicColor::clear());
    tableView_->registerCell<IssueTypeCell>(IssueTypeCell::reuseIdentifier);
    tableView_->registerCell<IssueDescriptionCell>(IssueDescriptionCell::reuseIdentifier);
    tableView_->registerHeader<SupportSectionHeader>(QStringLiteral("SupportSectionHeader"));
    // Rows are told apart by section number here, which depends on applySnapshot adding the issue
    // type first and the description second.
    tableView_->heightForRow = [](const IndexPath& path, qreal) {
        return path.section == 0 ? IssueTypeCell::rowHeight : IssueDescriptionCell::rowHeight;
    };
    tableView_->heightForHeader = [](int) { return 40.0; };
    dataSource_ = std::make_unique<DiffableDataSource>(
        tableView_, [self](CollectionView* view, const IndexPath& path, const QString& item) -> CollectionViewCell* {
            // The casts in both branches rely on the cell classes registered above under the same
            // reuse identifiers.
            if (item == kSupportIssueTypeItem) {
                auto* cell =
                    static_cast<IssueTypeCell*>(view->dequeueReusableCell(IssueTypeCell::reuseIdentifier, path));
                if (!self)
                    return cell;
                // A reused cell may carry another state, so the stored choice and the callback are
                // set on each pass, and before reloadGrid, which redraws the grid.
                cell->selectedIndex = self->selectedIssueTypeIndex_;
                cell->onIssueTypeSelected = [self](int index) {
                    if (self)
                        self->selectedIssueTypeIndex_ = index;
                };
                cell->reloadGrid();
                return cell;
            }
            auto* cell = static_cast<IssueDescriptionCell*>(
                view->dequeueReusableCell(IssueDescriptionCell::reuseIdentifier, path));
            if (!self)
                return cell;
            // An empty description is passed as no text at all rather than as an empty string.
            cell->configure(Localization::text("supportIssueDescriptionPlaceholder"),
                            self->issueDescription_.isEmpty() ? std::nullopt
                                                              : std::optional<QString>(self->issueDescription_));
            // Typing updates only the stored text. The cell already shows it, so no snapshot is
            // applied and the cell being edited is not rebuilt.
            cell->onTextChanged = [self](const QString& text) {
                if (self)
                    self->issueDescription_ = text;
            };
            cell->onBeginEditing = [self] {
                if (self)
                    self->scrollToDescription();
            };
            return cell;
        });
    dataSource_->setHeaderProvider([](CollectionView* view, const IndexPath& path, const QString&) {
        auto* header = static_cast<SupportSectionHeader*>(
            view->dequeueReusableHeader(QStringLiteral("SupportSectionHeader"), path));
        header->setText(Localization::text(path.section == 0 ? "supportIssueType" : "supportIssueDescription"));
        return header;
    });
    // The table gets a plain pointer while dataSource_ keeps ownership, so the data source has to
    // live as long as the table uses it.
    tableView_->setDataSource(dataSource_.get());
}

void ContactSupportViewController::applySnapshot() {
    DiffableSnapshot snapshot;
    // The order given here decides the section numbers: 0 is the issue type and 1 the description.
    // The row heights, the header titles and the index paths used elsewhere in this class depend
    // on it.
    snapshot.appendSections({QStringLiteral("issueType"), QStringLiteral("description")});
    snapshot.appendItems({kSupportIssueTypeItem}, QStringLiteral("issueType"));
    snapshot.appendItems({kSupportDescriptionItem}, QStringLiteral("description"));
    dataSource_->apply(snapshot);
}

void ContactSupportViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    updateCloseButton();
    if (auto* tabs = tabBarController())
        tabs->setTabBarHidden(true);
}

void ContactSupportViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // Undoes the hiding done in viewWillAppear, so the two must stay paired. There may be no tab
    // bar controller, in which case both do nothing.
    if (auto* tabs = tabBarController())
        tabs->setTabBarHidden(false);
}

void ContactSupportViewController::updateCloseButton() {
    // Presented from the show page or the player, the form closes itself; pushed, the stack's back button serves.
    // Asked on every appearance: the view loads before the form is presented, when nothing presents it yet.
    auto* nav = navigationController();
    // The form can be presented directly or as part of a navigation controller that is itself
    // presented; either one calls for a close button.
    if (!presentingViewController() && !(nav && nav->presentingViewController())) {
        navigationItem()->setLeftBarButtonItem(nullptr);
        return;
    }
    // The arrow points towards the leading edge, which is the right side in right-to-left layouts.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QString symbol = rightToLeft ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left");
    // Keeps a button that already has the right symbol, so repeated appearances do not rebuild it.
    // After a change of layout direction the symbol differs and the button is replaced.
    if (auto* current = navigationItem()->leftBarButtonItem(); current && current->image().symbolName() == symbol)
        return;
    QPointer<ContactSupportViewController> self(this);
    auto* close = new BarButtonItem(Image::systemNamed(symbol, 18, Font::Weight::bold), [self] {
        if (self)
            self->closeTapped();
    });
    close->setTintColor(DynamicColor(Qt::white));
    navigationItem()->setLeftBarButtonItem(close);
}

void ContactSupportViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    tableView_->setFrame(bounds().adjusted(0, safeAreaInsets().top(), 0, 0));
}

void ContactSupportViewController::closeTapped() {
    auto* nav = navigationController();
    // Dismisses whichever controller was actually presented: the surrounding navigation controller
    // if there is one, otherwise the form itself.
    if (nav && nav->presentingViewController())
        nav->dismiss(true);
    else
        dismiss(true);
}

void ContactSupportViewController::selectIssueType(int index) {
    // With the cell on screen the choice goes through it, so the grid can show it. Otherwise the
    // index is stored directly, if it lies between 0 and count - 1, and the cell reads it when it
    // is next configured.
    if (auto* cell = qobject_cast<IssueTypeCell*>(tableView_->cellForItem({0, 0})))
        cell->selectItem(index);
    else if (index >= 0 && index < SupportIssueTypes::count)
        selectedIssueTypeIndex_ = index;
}

void ContactSupportViewController::setIssueDescription(const QString& text) {
    issueDescription_ = text;
    applySnapshot();
    // The row's key does not depend on the text, so applying the snapshot reports no changed item;
    // a visible cell is therefore configured directly.
    if (auto* cell = qobject_cast<IssueDescriptionCell*>(tableView_->cellForItem({1, 0})))
        cell->configure(Localization::text("supportIssueDescriptionPlaceholder"),
                        text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void ContactSupportViewController::scrollToDescription() {
    QPointer<ContactSupportViewController> self(this);
    // The scroll is queued instead of being run inside the cell's begin-editing callback. The
    // screen may be gone when its turn comes, so it is checked again.
    MainQueue::async(this, [self] {
        if (self)
            self->tableView_->scrollToItem({1, 0}, CollectionView::ScrollPosition::centeredVertically, true);
    });
}

void ContactSupportViewController::sendButtonTapped() {
    if (auto* focus = focusWidget())
        focus->clearFocus();
    // A loading alert that is still set means a send is in progress, so another tap is ignored
    // until finishSending clears it.
    if (loadingAlert_)
        return;
    // All problems are collected before anything is shown, so a form with neither a type nor a
    // description gets one alert with two lines.
    QStringList problems;
    if (!selectedIssueTypeIndex_)
        problems << Localization::text("supportIssueTypeRequired");
    if (issueDescription_.isEmpty())
        problems << Localization::text("supportIssueDescriptionRequired");
    if (!problems.isEmpty())
        return showAlert(problems.join(QLatin1Char('\n')));
    auto* loading = new AlertController(Localization::text("commonLoading"), QString(), AlertController::Style::alert);
    // Set and presented before sending starts, because sendSupportEmail can finish at once when no
    // address is configured, and finishSending then needs the alert in order to close it.
    loadingAlert_ = loading;
    present(loading, true);
    sendSupportEmail();
}

void ContactSupportViewController::sendSupportEmail() {
    // The validation guarantees a choice, and the clamp keeps the table lookup in range whatever
    // index is stored: -1 becomes 0, and count becomes count - 1.
    const int index = qBound(0, selectedIssueTypeIndex_.value_or(0), SupportIssueTypes::count - 1);
    const QString issueType = Localization::text(SupportIssueTypes::all[index].titleKey);
    const QVariant configured = ConfigService::shared().cachedConfig().value(QStringLiteral("corvSupportEmail"));
    // A configured value that is not a string counts as missing and ends in the same error as an
    // empty address.
    const QString address = configured.typeId() == QMetaType::QString ? configured.toString() : QString();
    if (address.isEmpty()) {
        Log::line(QStringLiteral("❌ 支持邮箱配置为空"));
        return finishSending(Localization::text("supportSystemError"));
    }
    auto* feedback = new FeedbackService(std::nullopt, this);
    feedback_ = feedback;
    QPointer<ContactSupportViewController> self(this);
    feedback->composeSupportEmailBody(
        {issueType, issueDescription_, videoTitle, episodeNumber, videoId}, [self, feedback, address](QString body) {
            // Deletion is deferred to the event loop, so the service can still supply the subject
            // further down.
            feedback->deleteLater();
            if (!self)
                return;
            // An address that is not an e-mail address never reaches the mail program: it could carry headers
            // or recipients of its own.
            const auto url = FeedbackService::mailtoURL(address, feedback->subject(), body);
            if (!url) {
                Log::line(QStringLiteral("❌ 无效的邮件 URL"));
                return self->finishSending(Localization::text("supportSystemError"));
            }
            // The callback writes to this local by reference, so it relies on openEmailURL
            // reporting a failure before it returns. If nothing is reported, the value stays empty
            // and finishSending shows no message.
            std::optional<QString> failure;
            FeedbackService::openEmailURL(*url, [&failure](const QString& text) { failure = text; });
            self->finishSending(failure);
        });
}

void ContactSupportViewController::finishSending(const std::optional<QString>& failure) {
    QPointer<ContactSupportViewController> self(this);
    const auto report = [self, failure] {
        if (self && failure)
            self->showAlert(*failure);
    };
    // The error is passed as the completion of the dismissal, so it does not compete with the
    // loading alert for presentation. If the loading alert is no longer the presented controller,
    // the error is reported directly. Both branches clear loadingAlert_, which makes sending
    // possible again.
    if (loadingAlert_ && presentedViewController() == loadingAlert_) {
        loadingAlert_->dismiss(true, report);
        loadingAlert_ = nullptr;
    } else {
        loadingAlert_ = nullptr;
        report();
    }
}

void ContactSupportViewController::showAlert(const QString& message) {
    presentMessageAlert(this, message);
}

} // namespace corvale
