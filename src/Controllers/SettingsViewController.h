#pragma once

#include "Models/LanguageOption.h"
#include "platform/ui/ViewController.h"

#include <QHash>

#include <memory>

namespace corvale {

class DiffableDataSource;
class SettingsItemCell;
class TableView;

// The settings: app language, background playback, Wi-Fi-only downloads, default resolution, the recommendations
// tab, the privacy pages and options, contact support and clearing the cache. The one writer of the settings the
// players, the download queue and the tab bar read. GUI thread only.
class SettingsViewController final : public ViewController {
    Q_OBJECT
public:
    enum class RowKind {
        language,
        backgroundPlaybackToggle,
        wifiOnlyDownloadToggle,
        recommendTabToggle,
        defaultResolution,
        privacyPolicy,
        termsOfService,
        privacyOptions,
        contactSupport,
        clearCache,
    };
    struct SettingsRow {
        RowKind kind;
        QString title;
        std::optional<QString> subtitle;
        std::optional<QString> valueText;
        QString iconSystemName;
        DynamicColor iconBackgroundColor;
    };
    inline static const QString backgroundPlaybackKey = QStringLiteral("backgroundPlaybackEnabled");
    inline static const QString wifiOnlyDownloadKey = QStringLiteral("wifiOnlyDownloadEnabled");
    inline static const QString showRecommendTabKey = QStringLiteral("showRecommendTab");
    inline static const QString defaultResolutionKey = QStringLiteral("user_default_resolution");

    explicit SettingsViewController(QWidget* parent = nullptr);
    ~SettingsViewController() override;

    [[nodiscard]] static bool isBackgroundPlaybackEnabled();
    [[nodiscard]] static bool isRecommendTabShown();
    [[nodiscard]] static bool isWifiOnlyDownloadEnabled();
    // The sections in table order, each with its rows (a section without rows is left out of the table).
    [[nodiscard]] QList<QPair<QString, QList<SettingsRow>>> makeSections() const;
    [[nodiscard]] QString cacheSizeString() const { return cacheSizeString_; }
    [[nodiscard]] TableView* tableView() const { return tableView_; }
    // The label of the resolution in force (360p, 540p, 720p or 1080p).
    [[nodiscard]] static QString defaultResolutionLabel();

    // What a tap on the row of `kind` does.
    void selectRow(RowKind kind);
    void setBackgroundPlaybackEnabled(bool enabled);
    void setWifiOnlyDownloadEnabled(bool enabled);
    void setShowRecommendTab(bool shown);
    void showLanguagePicker();
    void selectSystemLanguage();
    void selectLanguage(const LanguageOption& option);
    void showDefaultResolutionPicker();
    void saveDefaultResolution(int optionIndex);
    void openWebPage(const QString& url);
    void confirmClearCache();
    void clearCache();
    void refreshCacheSize();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void configureDataSource();
    void applySnapshot();
    void showLanguageChangedAlert();
    [[nodiscard]] static QString rowId(RowKind kind);
    [[nodiscard]] std::optional<SettingsRow> rowFor(const QString& id) const;
    void configureCell(SettingsItemCell* cell, const SettingsRow& row);

    TableView* tableView_;
    std::unique_ptr<DiffableDataSource> dataSource_;
    SettingsItemCell* sizingCell_ = nullptr;
    QString cacheSizeString_;
    QHash<QString, SettingsRow> rows_;
};

} // namespace corvale
