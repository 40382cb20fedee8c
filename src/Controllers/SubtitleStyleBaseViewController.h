#pragma once

#include "platform/core/Error.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QColor>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvale {

class Button;
class CollectionView;
class CompositeCancellable;
class Label;
class ScrollView;
class Slider;
class StackView;
class SubtitleStyleService;

// What the two subtitle panels share: font size, height above the bottom edge, text colour, the episode's sync
// offset, and the grid of subtitle languages with its machine-translation cells. Every style change is written at
// once and announced, so players restyle live; grid choices go to the host through the callbacks, and the host
// loads the chosen track itself. Subclasses build and lay out the views and present and dismiss themselves.
// GUI thread only.
class SubtitleStyleBaseViewController : public ViewController,
                                        public CollectionViewDataSource,
                                        public CollectionViewDelegate {
    Q_OBJECT
public:
    using TrackList = QList<QVariantMap>;
    // A track index, or nothing when subtitles were switched off.
    using SelectionCallback = std::function<void(std::optional<int> index)>;
    using TranslationCallback = std::function<void(const QVariantMap& track)>;

    struct TextColorOption {
        QString name;
        QColor color;
    };
    struct TranslatableLanguage {
        QString code;
        QString name;
    };

    static constexpr qreal gridItemHeight = 48;
    static constexpr qreal gridSpacing = 8;
    static constexpr int gridColumns = 4;
    static constexpr double syncStep = 0.5;

    SubtitleStyleBaseViewController(std::optional<TrackList> subtitles,
                                    std::optional<QString> currentSubtitleLanguageIso,
                                    std::optional<QString> currentSubtitleFilePath,
                                    std::optional<QString> previewSubtitleText, std::optional<qint64> videoId,
                                    std::optional<qint64> episodeId, bool showHeightControl, bool isLandscapeContext,
                                    SelectionCallback onSubtitleSelected, TranslationCallback onSubtitleTranslated,
                                    QWidget* parent = nullptr);
    ~SubtitleStyleBaseViewController() override;

    // Set by the host after construction; runs once the panel has closed.
    void setOnDismiss(std::function<void()> callback) { onDismiss_ = std::move(callback); }
    [[nodiscard]] const std::function<void()>& dismissCallback() const { return onDismiss_; }

    [[nodiscard]] const std::optional<TrackList>& subtitles() const { return subtitles_; }
    [[nodiscard]] const std::optional<QString>& currentSubtitleLanguageIso() const { return currentLanguageIso_; }
    [[nodiscard]] const std::optional<QString>& currentSubtitleFilePath() const { return currentFilePath_; }
    [[nodiscard]] const std::optional<QString>& previewSubtitleText() const { return previewText_; }
    [[nodiscard]] std::optional<qint64> videoId() const { return videoId_; }
    [[nodiscard]] std::optional<qint64> episodeId() const { return episodeId_; }
    [[nodiscard]] bool showHeightControl() const { return showHeightControl_; }
    [[nodiscard]] bool isLandscapeContext() const { return isLandscapeContext_; }
    [[nodiscard]] const QList<TranslatableLanguage>& translatableLanguages() const { return translatableLanguages_; }
    [[nodiscard]] bool isTranslating() const { return isTranslating_; }
    [[nodiscard]] const std::optional<QString>& translatingLanguageCode() const { return translatingLanguageCode_; }
    [[nodiscard]] QColor currentTextColor() const { return currentTextColor_; }
    // Tracks, then translatable languages, then the item that switches subtitles off; none without tracks.
    [[nodiscard]] int gridItemCount() const;
    // The height the grid needs for its items, when the panel lets it grow.
    [[nodiscard]] std::optional<qreal> subtitleCollectionViewHeight() const { return gridHeightConstraint_; }

    [[nodiscard]] Slider* fontSizeSlider() const { return fontSizeSlider_; }
    [[nodiscard]] Label* fontSizeValueLabel() const { return fontSizeValueLabel_; }
    [[nodiscard]] Slider* heightSlider() const { return heightSlider_; }
    [[nodiscard]] Label* heightValueLabel() const { return heightValueLabel_; }
    [[nodiscard]] const QList<Button*>& textColorButtons() const { return textColorButtons_; }
    [[nodiscard]] Button* syncMinusButton() const { return syncMinusButton_; }
    [[nodiscard]] Button* syncPlusButton() const { return syncPlusButton_; }
    [[nodiscard]] Label* syncValueLabel() const { return syncValueLabel_; }
    [[nodiscard]] View* separatorView() const { return separatorView_; }
    [[nodiscard]] CollectionView* subtitleSelectionCollectionView() const { return collectionView_; }

    [[nodiscard]] static const std::vector<TextColorOption>& textColorOptions();
    // Equal when red, green, blue and alpha each differ by less than 0.01.
    [[nodiscard]] static bool colorsAreEqual(const QColor& a, const QColor& b);
    // The grid's height for `items` items: rows of 48 with gaps of 8, at least one row.
    [[nodiscard]] static qreal gridHeight(int items);
    // "0.0s", or the offset signed to a tenth ("+1.5s", "-0.5s").
    [[nodiscard]] static QString syncOffsetText(double offset);
    // What the translation alert says for `error`.
    [[nodiscard]] static QString translationErrorMessage(const Error& error);

    // The first screen up the presentation chain that is a `Screen` (or a navigation controller showing one on
    // top): the players the panels and the download picker resume.
    template <typename Screen>
    [[nodiscard]] Screen* findPresenting() const {
        for (ViewController* screen = presenterOf(this); screen; screen = presenterOf(screen)) {
            if (auto* match = dynamic_cast<Screen*>(screen)) {
                return match;
            }
            if (auto* navigation = qobject_cast<NavigationController*>(screen)) {
                if (auto* top = dynamic_cast<Screen*>(navigation->topViewController())) {
                    return top;
                }
            }
        }
        return nullptr;
    }

    // The screen that presented `screen`, or the one that presented its navigation controller.
    [[nodiscard]] static ViewController* presenterOf(const ViewController* screen);

    // The reaction to a tap on grid item `item` (the grid calls this).
    virtual void handleSubtitleItemSelected(int item);
    // Takes in a track the translation pipeline produced.
    virtual void handleTranslatedSubtitle(const QVariantMap& track);
    void startSubtitleTranslation(const QString& targetLanguage);
    // Ends a running translation without any further callback (the panel is closing).
    void cancelTranslation();
    void showTranslationError(const Error& error);
    // Writes every style value and announces the change.
    void saveStyle();
    void adjustSyncOffset(double delta);

    // Grid data source and delegate.
    [[nodiscard]] int numberOfItems(CollectionView* collectionView, int section) override;
    [[nodiscard]] CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    [[nodiscard]] std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;

protected:
    void configureSubtitleCollectionView();
    void configureHeightSlider();
    void setupSyncControls(const DynamicColor& tint);
    void updateSyncValueLabel();
    void setupTextColorButtons();
    void loadCurrentStyle();
    void updateTextColorSelection();
    // Runs after each live style change; the sheet redraws its preview here.
    virtual void updatePreview() {}
    void reloadSubtitleGrid();
    void updateSubtitleGridHeight();
    void fontSizeChanged();
    void heightChanged();
    void textColorButtonTapped(Button* button);
    // Whether the sync row exists (both ids known).
    [[nodiscard]] bool hasSyncControls() const { return videoId_ && episodeId_; }
    // Reports a grid choice or the end of the panel to the host.
    void reportSelection(std::optional<int> index) const;
    [[nodiscard]] double storedTimeOffset() const;
    // Layout helpers for the rows of the content, every row `margin` from both edges of a content `width` wide;
    // each returns the row's bottom edge.
    static qreal placeTitle(Label* label, qreal top, qreal width, qreal margin = 20);
    static qreal placeSliderRow(Slider* slider, Label* valueLabel, qreal top, qreal width, qreal margin = 20);
    static qreal placeStack(StackView* stack, qreal top, qreal height, qreal margin = 20);

    // Views; the subclasses style, place and show them.
    ScrollView* scrollView_;
    View* contentView_;
    Label* fontSizeLabel_;
    Slider* fontSizeSlider_;
    Label* fontSizeValueLabel_;
    Label* heightLabel_;
    Slider* heightSlider_;
    Label* heightValueLabel_;
    Label* textColorLabel_;
    StackView* textColorStackView_;
    QList<Button*> textColorButtons_;
    Label* syncLabel_ = nullptr;
    StackView* syncStackView_ = nullptr;
    Button* syncMinusButton_ = nullptr;
    Button* syncPlusButton_ = nullptr;
    Label* syncValueLabel_ = nullptr;
    View* separatorView_;
    Label* subtitleSelectionLabel_;
    CollectionView* collectionView_;
    std::optional<qreal> gridHeightConstraint_;

private:
    [[nodiscard]] int trackCount() const { return subtitles_ ? int(subtitles_->size()) : 0; }
    [[nodiscard]] bool isCurrentTrack(const QVariantMap& track) const;
    // The name a track's cell shows: its language's own name.
    [[nodiscard]] static QString trackName(const QVariantMap& track);
    // The one size every name of the grid is written in, at the grid's present width.
    [[nodiscard]] qreal gridNameFontSize(CollectionView* collectionView);
    void endTranslation();

    std::optional<TrackList> subtitles_;
    std::optional<QString> currentLanguageIso_;
    std::optional<QString> currentFilePath_;
    std::optional<QString> previewText_;
    std::optional<qint64> videoId_;
    std::optional<qint64> episodeId_;
    bool showHeightControl_;
    bool isLandscapeContext_;
    SelectionCallback onSubtitleSelected_;
    TranslationCallback onSubtitleTranslated_;
    std::function<void()> onDismiss_;
    QColor currentTextColor_ = Qt::white;
    QList<TranslatableLanguage> translatableLanguages_;
    bool isTranslating_ = false;
    std::optional<QString> translatingLanguageCode_;
    SubtitleStyleService& styleService_;
    std::vector<std::shared_ptr<CompositeCancellable>> cancellables_;
};

} // namespace corvale
