/*
 * Shows the settings page as a grouped table and carries out what its rows and switches ask for.
 * Each applySnapshot call rebuilds the rows from the services and stored settings, keeps them in
 * rows_ by id and hands only the ids to the diffable data source; the height, cell and selection
 * closures then look the rows up again by id. A change that alters a row's text therefore has to
 * be followed by applySnapshot before it shows. Switches write their setting at once, while
 * pickers and the cache prompt act from alert actions. Callbacks that touch the page hold it
 * through a QPointer, because they can run after it is gone.
 */
#include "Controllers/SettingsViewController.h"

#include "Controllers/ContactSupportViewController.h"
#include "Controllers/MessageAlert.h"
#include "Services/AppNotificationNames.h"
#include "Services/ByteCountFormatter.h"
#include "Services/CacheService.h"
#include "Services/ConfigService.h"
#include "Services/Downloads/DownloadTaskDatabaseService.h"
#include "Services/Downloads/VideoDownloadManager.h"
#include "Services/HistoryService.h"
#include "Services/LanguageService.h"
#include "Services/NetworkInfoService.h"
#include "Views/Base/SettingsItemCell.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/URLOpener.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/Consent.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/DiffableDataSource.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace corvale {

namespace {

// Position matters: label i belongs to the stored resolution value i + 2, so 0 is 2 (360p) and 3
// is 5 (1080p). The picker, saveDefaultResolution and the cases in defaultResolutionLabel all rely
// on this offset and must change together.
const char* const kSettingsResolutionLabels[] = {"360p", "540p", "720p", "1080p"};

// The default applies only when the key is missing. A key that exists but can't be read as a
// boolean gives false, even where whenAbsent is true.
bool settingsFlag(const QString& key, bool whenAbsent) {
    auto& defaults = UserDefaults::standard();
    if (!defaults.contains(key))
        return whenAbsent;
    return defaults.boolean(key).value_or(false);
}

} // namespace

// The table is a child of this widget, so Qt's parent ownership deletes it. The size text is a
// placeholder until refreshCacheSize replaces it.
SettingsViewController::SettingsViewController(QWidget* parent)
    : ViewController(parent)
    , tableView_(new TableView(TableView::Style::insetGrouped, this))
    , cacheSizeString_(QStringLiteral("0 KB")) {}

// Defined here because deleting the data source held by the unique_ptr needs its complete type,
// which this file includes.
SettingsViewController::~SettingsViewController() = default;

// On until the viewer turns it off: a missing key counts as enabled.
bool SettingsViewController::isBackgroundPlaybackEnabled() {
    return settingsFlag(backgroundPlaybackKey, true);
}

bool SettingsViewController::isRecommendTabShown() {
    return settingsFlag(showRecommendTabKey, true);
}

// Unlike the other two switches this one is off by default: only a stored true turns it on.
bool SettingsViewController::isWifiOnlyDownloadEnabled() {
    return UserDefaults::standard().boolean(wifiOnlyDownloadKey).value_or(false);
}

// The order matters. The cell class must be registered before a cell is dequeued, and
// applySnapshot returns without doing anything while there is no data source.
void SettingsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setupUI();
    configureDataSource();
    applySnapshot();
    refreshCacheSize();
}

// Runs on each return to the page, so values changed elsewhere in the meantime, and a cache that
// has grown, show up without reloading the view.
void SettingsViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController())
        tabs->setTabBarHidden(true);
    refreshCacheSize();
    applySnapshot();
}

void SettingsViewController::setupUI() {
    setTitle(Localization::text("profileSettings"));
    setBackgroundColor(SystemColor::systemBackground());
    tableView_->registerCell<SettingsItemCell>(QStringLiteral("SettingsItemCell"));
    // A hidden cell outside the table that is used only for measuring. It goes through the same
    // configureCell as the visible cells, so the height is worked out from exactly the content
    // that will be shown.
    sizingCell_ = new SettingsItemCell(this);
    sizingCell_->hide();
    QPointer<SettingsViewController> self(this);
    tableView_->heightForRow = [self](const IndexPath& path, qreal width) -> qreal {
        // dataSource_ is null until configureDataSource has run, so a height asked for earlier
        // falls back to the minimum.
        if (!self || !self->dataSource_)
            return SettingsItemCell::minimumHeight;
        const auto row = self->rowFor(self->dataSource_->snapshot().itemIdentifier(path));
        if (!row)
            return SettingsItemCell::minimumHeight;
        self->configureCell(self->sizingCell_, *row);
        // The minimum is a floor: a row whose text needs more room at this width grows, and a
        // short one never shrinks below it.
        return qMax(SettingsItemCell::minimumHeight, self->sizingCell_->preferredHeight(width));
    };
    tableView_->onSelectRow = [self](const IndexPath& path) {
        if (!self || !self->dataSource_)
            return;
        if (const auto row = self->rowFor(self->dataSource_->snapshot().itemIdentifier(path)))
            self->selectRow(row->kind);
    };
}

void SettingsViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // Only the top edge respects the safe area; the table reaches the other three edges of the
    // page.
    tableView_->setFrame(bounds().adjusted(0, safeAreaInsets().top(), 0, 0));
}

// The id comes from the kind alone, so it stays the same when the row's text changes, and the diff
// sees the same item instead of a removal and an insertion. It also means that a kind can appear
// only once in the table.
QString SettingsViewController::rowId(RowKind kind) {
    return QString::number(int(kind));
}

// Returns a copy, because applySnapshot clears and refills rows_ and a pointer into it would not
// survive that. An unknown id gives nullopt, which callers treat as nothing to show or do.
std::optional<SettingsViewController::SettingsRow> SettingsViewController::rowFor(const QString& id) const {
    const auto it = rows_.constFind(id);
    if (it == rows_.constEnd())
        return std::nullopt;
    return *it;
}

void SettingsViewController::configureDataSource() {
    QPointer<SettingsViewController> self(this);
    dataSource_ = std::make_unique<DiffableDataSource>(
        tableView_, [self](CollectionView* view, const IndexPath& path, const QString& item) -> CollectionViewCell* {
            // The cast relies on setupUI having registered SettingsItemCell under this same
            // identifier. The cell is dequeued before the check on self so that the closure has
            // one to return in either case.
            auto* cell =
                static_cast<SettingsItemCell*>(view->dequeueReusableCell(QStringLiteral("SettingsItemCell"), path));
            if (!self)
                return cell;
            if (const auto row = self->rowFor(item))
                self->configureCell(cell, *row);
            self->tableView_->decorateCell(cell, path);
            return cell;
        });
    // The table gets a plain pointer; the unique_ptr member stays the owner.
    tableView_->setDataSource(dataSource_.get());
}

// Fills both the visible cells and the measuring cell. Switch positions are read from the stored
// settings at this moment and are not part of SettingsRow, so a refilled cell shows the current
// state. A kind without a case of its own gets a disclosure mark.
void SettingsViewController::configureCell(SettingsItemCell* cell, const SettingsRow& row) {
    SettingsItemCell::ViewModel model;
    model.iconSystemName = row.iconSystemName;
    model.iconTintColor = QColor(Qt::white);
    model.iconBackgroundColor = row.iconBackgroundColor;
    model.title = row.title;
    model.subtitle = row.subtitle;
    model.valueText = row.valueText;
    switch (row.kind) {
    case RowKind::backgroundPlaybackToggle:
        model.showsSwitch = true;
        model.switchValue = isBackgroundPlaybackEnabled();
        break;
    case RowKind::wifiOnlyDownloadToggle:
        model.showsSwitch = true;
        model.switchValue = isWifiOnlyDownloadEnabled();
        break;
    case RowKind::recommendTabToggle:
        model.showsSwitch = true;
        model.switchValue = isRecommendTabShown();
        break;
    default:
        model.showsDisclosure = true;
        break;
    }
    QPointer<SettingsViewController> self(this);
    // The handler keeps the kind by value, since row refers to a local copy of the caller that
    // ends with the call.
    const RowKind kind = row.kind;
    cell->configure(model, [self, kind](bool on) {
        if (!self)
            return;
        if (kind == RowKind::backgroundPlaybackToggle)
            self->setBackgroundPlaybackEnabled(on);
        else if (kind == RowKind::wifiOnlyDownloadToggle)
            self->setWifiOnlyDownloadEnabled(on);
        else if (kind == RowKind::recommendTabToggle)
            self->setShowRecommendTab(on);
    });
}

// Builds everything anew on each call, including the localized texts. The section names are
// internal identifiers, while the fields of a row run kind, title, subtitle, value, icon, colour.
// The language and resolution rows carry their current choice as the value; the cache row carries
// its size as the subtitle.
QList<QPair<QString, QList<SettingsViewController::SettingsRow>>> SettingsViewController::makeSections() const {
    const auto text = [](const char* key) { return Localization::text(key); };
    // No current option means that the app follows the system language, and the row then says so.
    const auto current = LanguageService::shared().currentLanguageOption();
    QList<SettingsRow> appearance{{RowKind::language, text("languageTitle"), std::nullopt,
                                   current ? current->nativeName : text("languageSystem"), QStringLiteral("globe"),
                                   SystemColor::systemBlue()}};
    QList<SettingsRow> playback{
        {RowKind::backgroundPlaybackToggle, text("backgroundPlaybackTitle"), text("backgroundPlaybackDescription"),
         std::nullopt, QStringLiteral("music.note"), SystemColor::systemIndigo()},
        {RowKind::wifiOnlyDownloadToggle, text("wifiOnlyDownloadTitle"), text("wifiOnlyDownloadDescription"),
         std::nullopt, QStringLiteral("wifi"), SystemColor::systemTeal()},
        {RowKind::defaultResolution, text("defaultResolutionTitle"), text("defaultResolutionDescription"),
         defaultResolutionLabel(), QStringLiteral("video"), SystemColor::systemOrange()},
        {RowKind::recommendTabToggle, text("settingsShowRecommendTab"), text("settingsShowRecommendTabDescription"),
         std::nullopt, QStringLiteral("star"), SystemColor::systemYellow()},
    };
    QList<SettingsRow> privacy;
    // The consent status is asked for on every rebuild, so this row can come or go from one
    // snapshot to the next.
    if (Consent::shared().privacyOptionsRequirementStatus() == Consent::PrivacyOptionsRequirementStatus::required)
        privacy.append({RowKind::privacyOptions, text("privacyOptions"), std::nullopt, std::nullopt,
                        QStringLiteral("hand.raised.fill"), SystemColor::systemBlue()});
    privacy.append({RowKind::privacyPolicy, text("profilePrivacyPolicy"), std::nullopt, std::nullopt,
                    QStringLiteral("hand.raised"), SystemColor::systemPurple()});
    privacy.append({RowKind::termsOfService, text("profileTermsOfService"), std::nullopt, std::nullopt,
                    QStringLiteral("doc.text"), SystemColor::systemGray()});
    QList<SettingsRow> support{{RowKind::contactSupport, text("supportTitle"), std::nullopt, std::nullopt,
                                QStringLiteral("envelope"), SystemColor::systemPink()}};
    QList<SettingsRow> other{{RowKind::clearCache, text("profileClearCache"), cacheSizeString_, std::nullopt,
                              QStringLiteral("trash"), SystemColor::systemRed()}};
    return {{QStringLiteral("appearance"), appearance},
            {QStringLiteral("playback"), playback},
            {QStringLiteral("privacy"), privacy},
            {QStringLiteral("support"), support},
            {QStringLiteral("other"), other}};
}

void SettingsViewController::applySnapshot() {
    if (!dataSource_)
        return;
    // rows_ is refilled completely before the snapshot is applied, so each id the table learns
    // about already has its row. Applying first would leave cells and heights looking up missing
    // or outdated entries.
    rows_.clear();
    DiffableSnapshot snapshot;
    QStringList all;
    for (const auto& [section, rows] : makeSections()) {
        if (rows.isEmpty())
            continue;
        snapshot.appendSections({section});
        QStringList ids;
        for (const auto& row : rows) {
            ids << rowId(row.kind);
            rows_.insert(rowId(row.kind), row);
        }
        snapshot.appendItems(ids, section);
        all << ids;
    }
    // Values, subtitles and the section corners follow the state: every row on screen is filled again.
    snapshot.reconfigureItems(all);
    dataSource_->apply(snapshot);
    // Ids stay the same while texts change, as when the cache subtitle goes from the loading text
    // to a size, so row heights have to be measured again.
    tableView_->invalidateLayout();
}

void SettingsViewController::selectRow(RowKind kind) {
    switch (kind) {
    case RowKind::language:
        showLanguagePicker();
        break;
    case RowKind::defaultResolution:
        showDefaultResolutionPicker();
        break;
    case RowKind::privacyPolicy:
        openWebPage(AppConfig::string(QStringLiteral("web/baseURL")) + QStringLiteral("/privacy-policy"));
        break;
    case RowKind::termsOfService:
        openWebPage(AppConfig::string(QStringLiteral("web/baseURL")) + QStringLiteral("/terms-of-service"));
        break;
    case RowKind::privacyOptions:
        // The callback captures nothing of the page and only logs, so it needs no guard for a page
        // that has closed.
        Consent::shared().presentPrivacyOptionsForm(this, [](std::optional<Error> error) {
            if (error)
                Log::line(QStringLiteral("⚠️ [Settings] 隐私选项表单出错: ") +
                          error->localizedDescription());
        });
        break;
    case RowKind::contactSupport:
        if (auto* nav = navigationController())
            nav->pushViewController(new ContactSupportViewController, true);
        break;
    case RowKind::clearCache:
        confirmClearCache();
        break;
    // Tapping the row itself does nothing for these kinds; the change arrives through the switch
    // handler set in configureCell.
    case RowKind::backgroundPlaybackToggle:
    case RowKind::wifiOnlyDownloadToggle:
    case RowKind::recommendTabToggle:
        break;
    }
}

void SettingsViewController::setBackgroundPlaybackEnabled(bool enabled) {
    UserDefaults::standard().set(backgroundPlaybackKey, enabled);
    Log::line(QStringLiteral("ℹ️ [Settings] 后台播放: %1")
                  .arg(enabled ? QStringLiteral("开") : QStringLiteral("关")));
}

void SettingsViewController::setShowRecommendTab(bool shown) {
    UserDefaults::standard().set(showRecommendTabKey, shown);
    Log::line(QStringLiteral("ℹ️ [Settings] 推荐标签: %1")
                  .arg(shown ? QStringLiteral("显示") : QStringLiteral("隐藏")));
    // Posted after the value is stored, so an observer that calls isRecommendTabShown while
    // handling it reads the new state.
    NotificationCenter::defaultCenter().post(AppNotificationNames::showRecommendTabChanged);
}

// Turning the switch on also affects running work: when the device is not on Wi-Fi, each task that
// is downloading is paused. Tasks in another status are left alone, and turning the switch off
// resumes nothing here.
void SettingsViewController::setWifiOnlyDownloadEnabled(bool enabled) {
    UserDefaults::standard().set(wifiOnlyDownloadKey, enabled);
    Log::line(QStringLiteral("ℹ️ [Settings] 仅 Wi-Fi 下载: %1")
                  .arg(enabled ? QStringLiteral("开") : QStringLiteral("关")));
    if (!enabled || NetworkInfoService::shared().isWiFi())
        return;
    auto& manager = VideoDownloadManager::shared();
    for (const auto& task : manager.database().allTasks())
        if (task.status == DownloadTask::DownloadStatus::downloading)
            manager.pauseDownload(task.id);
}

void SettingsViewController::showLanguagePicker() {
    auto* sheet =
        new AlertController(Localization::text("languageTitle"), QString(), AlertController::Style::actionSheet);
    const auto current = LanguageService::shared().currentLanguageOption();
    QPointer<SettingsViewController> self(this);
    AlertController::Action system{Localization::text("languageSystem"), AlertController::Action::Style::normal,
                                   [self] {
                                       if (self)
                                           self->selectSystemLanguage();
                                   }};
    // Exactly one source decides the check marks: without a chosen option the system entry is
    // checked, otherwise the language whose code matches.
    system.isChecked = !current.has_value();
    sheet->addAction(system);
    for (const auto& option : LanguageService::supportedLanguages()) {
        // The option is captured by value because the action runs long after this loop has ended.
        AlertController::Action action{option.nativeName + QStringLiteral(" (") + option.name + QLatin1Char(')'),
                                       AlertController::Action::Style::normal, [self, option] {
                                           if (self)
                                               self->selectLanguage(option);
                                       }};
        action.isChecked = current && current->code == option.code;
        sheet->addAction(action);
    }
    sheet->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(sheet, true);
}

// With no chosen option the system language is already in effect, so picking it again changes
// nothing and shows no message. selectLanguage does the same for the current code.
void SettingsViewController::selectSystemLanguage() {
    if (!LanguageService::shared().currentLanguageOption())
        return;
    LanguageService::shared().resetToSystemLanguage();
    showLanguageChangedAlert();
}

void SettingsViewController::selectLanguage(const LanguageOption& option) {
    const auto current = LanguageService::shared().currentLanguageOption();
    if (current && current->code == option.code)
        return;
    LanguageService::shared().setLanguage(option.code);
    showLanguageChangedAlert();
}

void SettingsViewController::showLanguageChangedAlert() {
    presentMessageAlert(this, Localization::text("languageChangeMessage"), {}, Localization::text("commonSuccess"));
}

QString SettingsViewController::defaultResolutionLabel() {
    switch (ConfigService::shared().defaultResolution()) {
    case 2:
        return QStringLiteral("360p");
    case 4:
        return QStringLiteral("720p");
    case 5:
        return QStringLiteral("1080p");
    // Covers 3, the stored value of 540p, and also any value outside 2 to 5.
    default:
        return QStringLiteral("540p");
    }
}

void SettingsViewController::showDefaultResolutionPicker() {
    auto* sheet = new AlertController(Localization::text("defaultResolutionTitle"), QString(),
                                      AlertController::Style::actionSheet);
    const int current = ConfigService::shared().defaultResolution();
    QPointer<SettingsViewController> self(this);
    for (int index = 0; index < 4; ++index) {
        AlertController::Action action{QString::fromLatin1(kSettingsResolutionLabels[index]),
                                       AlertController::Action::Style::normal, [self, index] {
                                           if (self)
                                               self->saveDefaultResolution(index);
                                       }};
        // The same offset as when saving: a current value of 4 checks index 2, which is 720p.
        action.isChecked = index + 2 == current;
        sheet->addAction(action);
    }
    sheet->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    present(sheet, true);
}

void SettingsViewController::saveDefaultResolution(int optionIndex) {
    // The range check protects both the stored value, which stays within 2 to 5, and the label
    // lookup in the log line below.
    if (optionIndex < 0 || optionIndex > 3)
        return;
    // Stored before applySnapshot, which builds the resolution label again. Choosing index 3
    // stores 5.
    UserDefaults::standard().set(defaultResolutionKey, optionIndex + 2);
    applySnapshot();
    Log::line(QStringLiteral("✅ [Settings] 默认清晰度: ") +
              QString::fromLatin1(kSettingsResolutionLabels[optionIndex]));
}

void SettingsViewController::openWebPage(const QString& url) {
    const QUrl page(url, QUrl::StrictMode);
    // Requires an absolute address. If the configured base were empty, the text would be just
    // "/privacy-policy", which has neither scheme nor host, and the tap would do nothing.
    if (!page.isValid() || page.scheme().isEmpty() || page.host().isEmpty())
        return;
    // The desktop's in-app browser is the system browser.
    URLOpener::open(page);
}

// Nothing is deleted until the viewer confirms; cancelling has no action attached.
void SettingsViewController::confirmClearCache() {
    auto* alert = new AlertController(Localization::text("profileClearCacheTitle"),
                                      Localization::text("profileClearCacheMessage"), AlertController::Style::alert);
    QPointer<SettingsViewController> self(this);
    alert->addAction({Localization::text("commonCancel"), AlertController::Action::Style::cancel, {}});
    alert->addAction({Localization::text("commonConfirm"), AlertController::Action::Style::destructive, [self] {
                          if (self)
                              self->clearCache();
                      }});
    present(alert, true);
}

// Reaches further than cached files: the stored search history and the history kept by
// HistoryService are erased as well, which is why it runs only from the confirmed alert.
void SettingsViewController::clearCache() {
    CacheService::shared().clearAllCache();
    if (ImageLoader::hasShared()) {
        ImageLoader::shared().clearMemory();
        QPointer<SettingsViewController> self(this);
        // Emptying the disk reports back through a callback, and the size is then counted again,
        // so the zero set below is only what the row shows in the meantime.
        ImageLoader::shared().clearDisk(this, [self] {
            if (self)
                self->refreshCacheSize();
        });
    }
    auto& defaults = UserDefaults::standard();
    defaults.remove(QStringLiteral("search_history"));
    // The cloud copy goes too (signed in with sync on): a history emptied here only would come back with the next
    // merge from the viewer's other devices.
    HistoryService::shared().clearHistory(true);
    cacheSizeString_ = QStringLiteral("0 KB");
    applySnapshot();
    presentMessageAlert(this, Localization::text("profileClearCacheSuccess"), {}, Localization::text("commonSuccess"));
}

// Shows the loading text first, then the total when the statistics arrive. Loading and appearing
// both start a count, so answers may overlap; each one overwrites the text and the last to arrive
// stays.
void SettingsViewController::refreshCacheSize() {
    cacheSizeString_ = Localization::text("commonLoading");
    applySnapshot();
    QPointer<SettingsViewController> self(this);
    CacheService::shared().getCacheStatistics([self](CacheStatistics statistics) {
        if (!self)
            return;
        // The figure is the sum of the data cache and the image caches in memory and on disk, so
        // it can be above zero even when no files are stored.
        self->cacheSizeString_ = ByteCountFormatter::fileSize(
            statistics.dataCacheSize + statistics.imageMemoryCacheSize + statistics.imageDiskCacheSize);
        self->applySnapshot();
    });
}

} // namespace corvale
