/*
 * Keeps the state and controls that the subtitle panels share: style sliders, color buttons, sync
 * offset and the grid of tracks. Style and sync changes are stored at once and then announced by a
 * notification, while track choices go to the callbacks given at construction. The grid's item
 * numbers run through the tracks, then the languages offered for translation, then the off entry,
 * and counting, drawing and tapping must agree on that order. A translation marks its language as
 * busy, merges the finished track into the list and reports first the track, then its index. Color
 * buttons have to exist before the stored style is loaded, or none of them is marked as selected.
 */
#include "Controllers/SubtitleStyleBaseViewController.h"

#include "Models/Subtitle.h"
#include "Services/AppInfoUtils.h"
#include "Services/AzureTranslatorError.h"
#include "Services/CompositeCancellable.h"
#include "Services/SubtitleDependencies.h"
#include "Services/SubtitleStyleService.h"
#include "Services/SubtitleTranslationHelper.h"
#include "Views/SubtitleGridCell.h"
#include "Views/TranslatableSubtitleCell.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackView.h"
#include "platform/ui/SystemColor.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace corvale {

namespace {

// Configuration switch for offering translations; an absent value counts as off.
const QString kTranslationSwitchKey = QStringLiteral("corvSubtitleTranslationEnabled");
const QString kStyleErrorDomain = QStringLiteral("SubtitleStyle");
// Pause between handing over a translated track and reporting its index as the selection.
constexpr int kSelectionReportDelayMs = 300;

// Yields a value just for an entry that really holds a string. A missing key and a value of
// another type, such as a number, both give nothing, so callers need a single check; an empty
// string still counts as a value.
std::optional<QString> textValue(const QVariantMap& map, const QString& key) {
    const auto it = map.constFind(key);
    if (it == map.constEnd() || it->typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return it->toString();
}

QString withoutFileScheme(const QString& path) {
    return path.startsWith(QLatin1String("file://")) ? path.mid(7) : path;
}

Label* makeLabel(QWidget* parent) {
    auto* label = new Label(parent);
    label->setNumberOfLines(1);
    return label;
}

void postStyleDidChange() {
    NotificationCenter::defaultCenter().post(QString::fromLatin1(SubtitleStyleService::styleDidChangeNotification));
}

} // namespace

// The initializers depend on each other: the content view comes from the scroll view, and the
// controls are created inside the content view. Members are initialized in the order the class
// declares them, so that order must keep scrollView_ first and contentView_ before the controls.
SubtitleStyleBaseViewController::SubtitleStyleBaseViewController(
    std::optional<TrackList> subtitles, std::optional<QString> currentSubtitleLanguageIso,
    std::optional<QString> currentSubtitleFilePath, std::optional<QString> previewSubtitleText,
    std::optional<qint64> videoId, std::optional<qint64> episodeId, bool showHeightControl, bool isLandscapeContext,
    SelectionCallback onSubtitleSelected, TranslationCallback onSubtitleTranslated, QWidget* parent)
    : ViewController(parent)
    , scrollView_(new ScrollView(this))
    , contentView_(scrollView_->contentView())
    , fontSizeLabel_(makeLabel(contentView_))
    , fontSizeSlider_(new Slider(contentView_))
    , fontSizeValueLabel_(makeLabel(contentView_))
    , heightLabel_(makeLabel(contentView_))
    , heightSlider_(new Slider(contentView_))
    , heightValueLabel_(makeLabel(contentView_))
    , textColorLabel_(makeLabel(contentView_))
    , textColorStackView_(new StackView(StackView::Axis::horizontal, contentView_))
    , separatorView_(new View(contentView_))
    , subtitleSelectionLabel_(makeLabel(contentView_))
    , subtitles_(std::move(subtitles))
    , currentLanguageIso_(std::move(currentSubtitleLanguageIso))
    , currentFilePath_(std::move(currentSubtitleFilePath))
    , previewText_(std::move(previewSubtitleText))
    , videoId_(videoId)
    , episodeId_(episodeId)
    , showHeightControl_(showHeightControl)
    , isLandscapeContext_(isLandscapeContext)
    , onSubtitleSelected_(std::move(onSubtitleSelected))
    , onSubtitleTranslated_(std::move(onSubtitleTranslated))
    , styleService_(SubtitleStyleService::shared()) {
    // The sliders are read by the titles of their rows.
    fontSizeSlider_->setAccessibleName(Localization::text("subtitleStyleFontSize"));
    heightSlider_->setAccessibleName(Localization::text("subtitleStyleHeight"));
    CollectionViewFlowLayout layout;
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::vertical;
    layout.minimumInteritemSpacing = gridSpacing;
    layout.minimumLineSpacing = gridSpacing;
    layout.sectionInset = QMarginsF();
    collectionView_ = new CollectionView(layout, contentView_);

    // Translation languages are gathered once, here. With the switch off or no track list the
    // collection stays empty and the grid has no translation entries. The codes of the existing
    // tracks are passed along; tracks without a text code are skipped.
    const auto deps = SubtitleDependencies::current();
    if (deps->configBool(kTranslationSwitchKey).value_or(false) && subtitles_) {
        QStringList codes;
        for (const QVariantMap& track : *subtitles_) {
            if (const auto code = textValue(track, QStringLiteral("iso_639_1"))) {
                codes.append(*code);
            }
        }
        for (const auto& [code, name] : AppInfoUtils::translationTargetLanguages(codes)) {
            translatableLanguages_.append({code, name});
        }
    }
    // Comes last so that the reload at its end works with the finished list of languages.
    configureSubtitleCollectionView();
}

SubtitleStyleBaseViewController::~SubtitleStyleBaseViewController() {
    // A translation still running ends with the panel: nothing of it may call back into a destroyed screen.
    cancelTranslation();
}

// Handles are added when a translation starts and removed nowhere else, so those of finished
// translations are cancelled here as well.
void SubtitleStyleBaseViewController::cancelTranslation() {
    for (const auto& cancellable : cancellables_) {
        cancellable->cancel();
    }
    cancellables_.clear();
}

void SubtitleStyleBaseViewController::configureSubtitleCollectionView() {
    collectionView_->setBackgroundColor(DynamicColor::clear());
    // The grid does not scroll by itself: it sits in the outer scroll view and is given the height
    // of all its rows.
    collectionView_->setScrollEnabled(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->registerCell<SubtitleGridCell>(SubtitleGridCell::reuseIdentifier);
    collectionView_->registerCell<TranslatableSubtitleCell>(TranslatableSubtitleCell::reuseIdentifier);
    collectionView_->setDataSource(this);
    collectionView_->setCollectionDelegate(this);
    collectionView_->reloadData();
}

// A button's tag is an index into this list, so buttons and options must keep the same order. What
// gets stored is the color, not the index, which means reordering the list does not change a
// viewer's saved choice.
const std::vector<SubtitleStyleBaseViewController::TextColorOption>&
SubtitleStyleBaseViewController::textColorOptions() {
    static const std::vector<TextColorOption> options = {
        {QStringLiteral("white"), QColor::fromRgbF(1, 1, 1)},      {QStringLiteral("green"), QColor::fromRgbF(0, 1, 0)},
        {QStringLiteral("purple"), QColor::fromRgbF(0.5, 0, 0.5)}, {QStringLiteral("blue"), QColor::fromRgbF(0, 0, 1)},
        {QStringLiteral("yellow"), QColor::fromRgbF(1, 1, 0)},
    };
    return options;
}

// Compares in RGB with a tolerance, because a color that was stored and read back may be rounded.
// Purple's 0.5 kept in eight bits becomes 128/255, about 0.502, and still matches. Alpha counts
// too, so a translucent white is not equal to white.
bool SubtitleStyleBaseViewController::colorsAreEqual(const QColor& a, const QColor& b) {
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    return std::abs(x.redF() - y.redF()) < 0.01 && std::abs(x.greenF() - y.greenF()) < 0.01 &&
           std::abs(x.blueF() - y.blueF()) < 0.01 && std::abs(x.alphaF() - y.alphaF()) < 0.01;
}

// Rounds the row count up and puts spacing between rows, not after the last. With 3 columns, for
// example, 7 items give (7 + 2) / 3 = 3 rows and two gaps. For 0 items the sum would be negative,
// so the result never falls below one row.
qreal SubtitleStyleBaseViewController::gridHeight(int items) {
    const int rows = (items + gridColumns - 1) / gridColumns;
    return std::max(gridItemHeight, rows * gridItemHeight + (rows - 1) * gridSpacing);
}

// Values near zero are caught first: repeated steps can leave a tiny remainder such as -1e-17,
// which the signed format would print as "-0.0s". Other values carry their sign, so 0.5 becomes
// "+0.5s".
QString SubtitleStyleBaseViewController::syncOffsetText(double offset) {
    if (std::abs(offset) < 0.001) {
        return QStringLiteral("0.0s");
    }
    return QString::asprintf("%+.1fs", offset);
}

// Picks the most specific text available: the translator's own message, then its error code, then
// the general description. Errors of another type go straight to the description.
QString SubtitleStyleBaseViewController::translationErrorMessage(const Error& error) {
    if (const auto* translator = error.as<AzureTranslatorError>()) {
        if (!translator->apiErrorMessage.isEmpty()) {
            return translator->apiErrorMessage;
        }
        if (!translator->apiErrorCode.isEmpty()) {
            return QStringLiteral("API Error: ") + translator->apiErrorCode;
        }
    }
    return error.localizedDescription();
}

// A panel may be presented directly or as the content of a navigation controller. In the second
// case it is the navigation controller that has the presenter, so that is asked next; the result
// is null when neither has one.
ViewController* SubtitleStyleBaseViewController::presenterOf(const ViewController* screen) {
    if (ViewController* presenter = screen->presentingViewController()) {
        return presenter;
    }
    NavigationController* navigation = screen->navigationController();
    return navigation ? navigation->presentingViewController() : nullptr;
}

// Without a track list there are no items at all, not even the off entry. An empty list is
// different: it still yields the off entry, plus any translation languages.
int SubtitleStyleBaseViewController::gridItemCount() const {
    if (!subtitles_) {
        return 0;
    }
    return trackCount() + int(translatableLanguages_.size()) + 1;
}

// MARK: - Controls

void SubtitleStyleBaseViewController::configureHeightSlider() {
    // The limits come from the shorter and longer screen sides rather than width and height, so
    // they do not depend on how the screen is turned right now. On a 390 by 844 screen the maximum
    // is 390 in the landscape context and 844 in portrait.
    const QRectF screen = Screen::bounds();
    const qreal shorter = std::min(screen.width(), screen.height());
    const qreal longer = std::max(screen.width(), screen.height());
    const double maximum = isLandscapeContext_ ? shorter : longer;
    heightSlider_->setMinimumValue(0);
    heightSlider_->setMaximumValue(maximum);
    // A stored offset beyond the current maximum is shown at the maximum, and zero or a negative
    // one at 0.
    const double stored = styleService_.bottomOffset(isLandscapeContext_);
    heightSlider_->setValue(stored <= 0 ? 0 : std::min(stored, maximum));
    heightValueLabel_->setText(QString::number(qint64(heightSlider_->value())));
    // This runs with every load of the style, so the earlier connection is removed to keep one
    // change from being handled several times. It removes every connection from this signal to
    // this object, including one a subclass might have made.
    disconnect(heightSlider_, &Slider::valueChanged, this, nullptr);
    connect(heightSlider_, &Slider::valueChanged, this, [this] { heightChanged(); });
}

// Builds the row once. A further call returns early, so a different tint passed later has no
// effect.
void SubtitleStyleBaseViewController::setupSyncControls(const DynamicColor& tint) {
    if (syncStackView_) {
        return;
    }
    syncLabel_ = makeLabel(contentView_);
    syncMinusButton_ = new Button;
    syncMinusButton_->setImage(Image::systemNamed(QStringLiteral("minus.circle"), 24));
    syncMinusButton_->setTintColor(tint);
    syncMinusButton_->setContentInsets(QMarginsF());
    syncPlusButton_ = new Button;
    syncPlusButton_->setImage(Image::systemNamed(QStringLiteral("plus.circle"), 24));
    syncPlusButton_->setTintColor(tint);
    syncPlusButton_->setContentInsets(QMarginsF());
    syncValueLabel_ = makeLabel(nullptr);
    syncValueLabel_->setFont(Font::system(15, Font::Weight::medium));
    syncValueLabel_->setTextColor(tint);
    syncValueLabel_->setAlignment(Qt::AlignCenter);
    // A fixed width keeps the plus button in place while the text changes length.
    syncValueLabel_->setFixedWidth(64);
    syncStackView_ = new StackView(StackView::Axis::horizontal, contentView_);
    syncStackView_->setSpacing(12);
    syncStackView_->setAlignment(StackView::Alignment::center);
    syncStackView_->addArrangedSubview(syncMinusButton_);
    syncStackView_->addArrangedSubview(syncValueLabel_);
    syncStackView_->addArrangedSubview(syncPlusButton_);
    connect(syncMinusButton_, &Button::clicked, this, [this] { adjustSyncOffset(-syncStep); });
    connect(syncPlusButton_, &Button::clicked, this, [this] { adjustSyncOffset(syncStep); });
    updateSyncValueLabel();
}

// The offset belongs to one episode of one video. Without both ids, or before anything was stored,
// it is 0.
double SubtitleStyleBaseViewController::storedTimeOffset() const {
    if (!videoId_ || !episodeId_) {
        return 0;
    }
    return UserDefaults::standard()
        .doubleValue(SubtitleStyleService::timeOffsetKey(*videoId_, *episodeId_))
        .value_or(0);
}

void SubtitleStyleBaseViewController::updateSyncValueLabel() {
    if (syncValueLabel_) {
        syncValueLabel_->setText(syncOffsetText(storedTimeOffset()));
    }
}

// Starts from the stored value on every tap instead of keeping a copy, so a stored 1.0 and a delta
// of -0.5 give 0.5. The label is then read back from storage, and the notification goes out last
// so that observers find the new value. Without both ids a tap changes nothing.
void SubtitleStyleBaseViewController::adjustSyncOffset(double delta) {
    if (!videoId_ || !episodeId_) {
        return;
    }
    styleService_.setTimeOffset(*videoId_, *episodeId_, storedTimeOffset() + delta);
    updateSyncValueLabel();
    NotificationCenter::defaultCenter().post(
        QString::fromLatin1(SubtitleStyleService::timeOffsetDidChangeNotification));
}

// Creates the buttons once; the check on the list keeps repeated setup from adding a second row of
// them.
void SubtitleStyleBaseViewController::setupTextColorButtons() {
    if (!textColorButtons_.isEmpty()) {
        return;
    }
    textColorStackView_->setSpacing(8);
    textColorStackView_->setAlignment(StackView::Alignment::center);
    const auto& options = textColorOptions();
    for (int i = 0; i < int(options.size()); ++i) {
        auto* button = new Button;
        // The tag links the button to its option, both for marking the selection and for handling
        // the tap.
        button->setTag(i);
        button->setCornerRadius(6);
        button->setBackgroundColor(SystemColor::systemBackground().withAlpha(0.2));
        button->setBorder(1, SystemColor::systemGray4());
        button->setFixedSize(48, 32);
        button->setTitle(QStringLiteral("Aa"));
        button->setTitleFont(Font::bold(14));
        button->setTitleColor(options[size_t(i)].color);
        connect(button, &Button::clicked, this, [this, button] { textColorButtonTapped(button); });
        textColorStackView_->addArrangedSubview(button);
        textColorButtons_.append(button);
    }
}

// Brings the controls in line with the stored style. The number is read from the slider rather
// than from the service, so it shows what the slider holds; the conversion cuts off decimals, and
// 17.9 appears as 17.
void SubtitleStyleBaseViewController::loadCurrentStyle() {
    currentTextColor_ = styleService_.textColor();
    fontSizeSlider_->setValue(styleService_.fontSize());
    fontSizeValueLabel_->setText(QString::number(qint64(fontSizeSlider_->value())));
    configureHeightSlider();
    updateTextColorSelection();
}

// Redraws the border of every button, which also clears the previous mark. If the stored color
// matches no option, no button is highlighted.
void SubtitleStyleBaseViewController::updateTextColorSelection() {
    for (Button* button : std::as_const(textColorButtons_)) {
        const auto& option = textColorOptions()[size_t(button->tag())];
        if (colorsAreEqual(option.color, currentTextColor_)) {
            button->setBorder(2, SystemColor::systemOrange());
        } else {
            button->setBorder(1, SystemColor::systemGray4());
        }
    }
}

// Writes all style values together and announces them with a single notification, whereas the
// individual handlers write one value per change.
void SubtitleStyleBaseViewController::saveStyle() {
    auto& defaults = UserDefaults::standard();
    defaults.set(QLatin1String(SubtitleStyleService::fontSizeKey), fontSizeSlider_->value());
    styleService_.setTextColor(currentTextColor_);
    // Without the height row the offset is left alone; the slider may hold a value cut to the
    // screen's maximum, which would otherwise replace the stored one.
    if (showHeightControl_) {
        defaults.set(QLatin1String(isLandscapeContext_ ? SubtitleStyleService::landscapeBottomOffsetKey
                                                       : SubtitleStyleService::portraitBottomOffsetKey),
                     heightSlider_->value());
    }
    postStyleDidChange();
}

// Stores the size on every movement of the slider. The write comes before the notification, since
// observers that read the setting in response would otherwise get the old size.
void SubtitleStyleBaseViewController::fontSizeChanged() {
    fontSizeValueLabel_->setText(QString::number(qint64(fontSizeSlider_->value())));
    UserDefaults::standard().set(QLatin1String(SubtitleStyleService::fontSizeKey), fontSizeSlider_->value());
    postStyleDidChange();
    updatePreview();
}

void SubtitleStyleBaseViewController::heightChanged() {
    heightValueLabel_->setText(QString::number(qint64(heightSlider_->value())));
    // The landscape and portrait offsets have separate keys, so moving the slider in one context
    // leaves the other's position untouched.
    UserDefaults::standard().set(QLatin1String(isLandscapeContext_ ? SubtitleStyleService::landscapeBottomOffsetKey
                                                                   : SubtitleStyleService::portraitBottomOffsetKey),
                                 heightSlider_->value());
    postStyleDidChange();
    updatePreview();
}

void SubtitleStyleBaseViewController::textColorButtonTapped(Button* button) {
    const auto& options = textColorOptions();
    // The tag is used as an index below, so a button without a valid one is ignored.
    if (!button || button->tag() < 0 || button->tag() >= int(options.size())) {
        return;
    }
    currentTextColor_ = options[size_t(button->tag())].color;
    styleService_.setTextColor(currentTextColor_);
    updateTextColorSelection();
    postStyleDidChange();
    updatePreview();
}

// Lays out one title and returns its bottom edge, which the caller can use as the starting point
// for the next row. The height is rounded up so that a fractional text height is not cut off, and
// a width smaller than both margins gives 0 instead of a negative size.
qreal SubtitleStyleBaseViewController::placeTitle(Label* label, qreal top, qreal width, qreal margin) {
    const qreal available = std::max<qreal>(0, width - 2 * margin);
    const qreal height = std::ceil(label->sizeThatFits(available).height());
    label->setFrame(QRectF(margin, top, available, height));
    return top + height;
}

// Works from the right edge: with a width of 320 and a margin of 16 the number starts at 320 - 16
// - 40 = 264, and the slider spans 264 - 12 - 16 = 236 from the left margin. The number is
// centered on the slider's height, and the bottom edge is returned.
qreal SubtitleStyleBaseViewController::placeSliderRow(Slider* slider, Label* valueLabel, qreal top, qreal width,
                                                      qreal margin) {
    constexpr qreal valueWidth = 40;
    constexpr qreal gap = 12;
    const qreal height = Slider::preferredHeight;
    const qreal valueLeft = width - margin - valueWidth;
    slider->setFrame(QRectF(margin, top, std::max<qreal>(0, valueLeft - gap - margin), height));
    const qreal valueHeight = std::ceil(valueLabel->sizeThatFits(valueWidth).height());
    valueLabel->setFrame(QRectF(valueLeft, top + (height - valueHeight) / 2, valueWidth, valueHeight));
    return top + height;
}

// The stack keeps its natural width and is not stretched across the panel; just the height is set
// by the caller.
qreal SubtitleStyleBaseViewController::placeStack(StackView* stack, qreal top, qreal height, qreal margin) {
    const QSize natural = stack->sizeHint();
    stack->setFrame(QRectF(margin, top, natural.width(), height));
    return top + height;
}

// MARK: - Grid

void SubtitleStyleBaseViewController::reloadSubtitleGrid() {
    // The contents reload at once, but the height is adjusted in a later turn of the main queue.
    // The panel may be closed in between, which the guarded pointer covers.
    collectionView_->reloadData();
    QPointer<SubtitleStyleBaseViewController> self(this);
    MainQueue::async(this, [self] {
        if (self) {
            self->updateSubtitleGridHeight();
        }
    });
}

void SubtitleStyleBaseViewController::updateSubtitleGridHeight() {
    // Until the height has been given a first value there is nothing to adjust, and this method
    // does not create one.
    if (!gridHeightConstraint_) {
        return;
    }
    // A missing list needs its own case, because gridHeight(0) would still reserve one row.
    const qreal height = subtitles_ ? gridHeight(gridItemCount()) : 0;
    // Layout is requested just for a real change, which avoids needless passes after reloads that
    // keep the number of rows.
    if (*gridHeightConstraint_ != height) {
        gridHeightConstraint_ = height;
        setNeedsLayout();
    }
}

int SubtitleStyleBaseViewController::numberOfItems(CollectionView* collectionView, int section) {
    Q_UNUSED(collectionView)
    Q_UNUSED(section)
    return gridItemCount();
}

// Language and file must both match, so two tracks in the same language are told apart by their
// paths. Languages are compared through the shared rule rather than as plain text, and paths
// without regard to the file scheme. If any of the four values is missing, the track is not
// marked.
bool SubtitleStyleBaseViewController::isCurrentTrack(const QVariantMap& track) const {
    if (!currentLanguageIso_ || !currentFilePath_) {
        return false;
    }
    const auto code = textValue(track, QStringLiteral("iso_639_1"));
    const auto path = textValue(track, QStringLiteral("file_path"));
    if (!code || !path) {
        return false;
    }
    return SubtitleDependencies::current()->isSameLanguage(*currentLanguageIso_, *code) &&
           withoutFileScheme(*currentFilePath_) == withoutFileScheme(*path);
}

QString SubtitleStyleBaseViewController::trackName(const QVariantMap& track) {
    const auto code = textValue(track, QStringLiteral("iso_639_1"));
    return code ? Subtitle::defaultLanguageName(*code) : QStringLiteral("Unknown");
}

// Finds one font size for the whole grid by measuring all names together, including the off entry,
// so neighboring cells do not differ in text size. The two cell types leave different room for the
// name, hence the separate widths. Any index would do for the size query, as all items are equally
// large.
qreal SubtitleStyleBaseViewController::gridNameFontSize(CollectionView* collectionView) {
    const qreal cellWidth = sizeForItem(collectionView, {0, 0}).value_or(QSizeF()).width();
    QList<std::pair<QString, qreal>> names;
    for (int i = 0; i < trackCount(); ++i) {
        names.append({trackName(subtitles_->at(i)), SubtitleGridCell::nameWidth(cellWidth)});
    }
    for (const auto& language : translatableLanguages_) {
        names.append({language.name, TranslatableSubtitleCell::nameWidth(cellWidth)});
    }
    names.append({qtTrId("subtitleDisable"), SubtitleGridCell::nameWidth(cellWidth)});
    return SubtitleGridCell::nameFontSize(names);
}

// Maps the item number to one of three groups. With 3 tracks and 2 languages, items 0 to 2 are
// tracks, 3 and 4 are languages and 5 is the off entry. The casts hold because each reuse
// identifier was registered with exactly that cell class.
CollectionViewCell* SubtitleStyleBaseViewController::cellForItem(CollectionView* collectionView,
                                                                 const IndexPath& path) {
    const int tracks = trackCount();
    const int languages = int(translatableLanguages_.size());
    const int item = path.item;
    const qreal nameSize = gridNameFontSize(collectionView);
    if (item >= tracks && item < tracks + languages) {
        auto* cell = static_cast<TranslatableSubtitleCell*>(
            collectionView->dequeueReusableCell(TranslatableSubtitleCell::reuseIdentifier, path));
        const auto& language = translatableLanguages_[item - tracks];
        cell->setNameFontSize(nameSize);
        // The busy mark appears on the language being translated and not on the other languages.
        cell->configure(language.name, isTranslating_ && translatingLanguageCode_ == language.code);
        return cell;
    }
    auto* cell =
        static_cast<SubtitleGridCell*>(collectionView->dequeueReusableCell(SubtitleGridCell::reuseIdentifier, path));
    cell->setNameFontSize(nameSize);
    if (item < tracks) {
        const QVariantMap& track = subtitles_->at(item);
        cell->configure(trackName(track), isCurrentTrack(track));
    } else {
        // The off entry counts as chosen when there is no current language code.
        cell->configure(qtTrId("subtitleDisable"), !currentLanguageIso_.has_value());
    }
    return cell;
}

void SubtitleStyleBaseViewController::didSelectItem(CollectionView* collectionView, const IndexPath& path) {
    Q_UNUSED(collectionView)
    handleSubtitleItemSelected(path.item);
}

std::optional<QSizeF> SubtitleStyleBaseViewController::sizeForItem(CollectionView* collectionView,
                                                                   const IndexPath& path) {
    Q_UNUSED(path)
    const auto& layout = collectionView->collectionViewLayout();
    const qreal insets = layout.sectionInset.left() + layout.sectionInset.right();
    // Takes the gaps and insets off before dividing. With 3 columns, a spacing of 10 and no
    // insets, a width of 320 gives (320 - 20) / 3 = 100. Before the first layout the width can be
    // too small for the gaps, so the result is held at 0 or above.
    const qreal width =
        (collectionView->width() - ((gridColumns - 1) * layout.minimumInteritemSpacing + insets)) / gridColumns;
    return QSizeF(std::max<qreal>(0, width), gridItemHeight);
}

void SubtitleStyleBaseViewController::reportSelection(std::optional<int> index) const {
    if (onSubtitleSelected_) {
        onSubtitleSelected_(index);
    }
}

// Uses the same three groups as cellForItem. For a track or the off entry the current selection is
// updated before the report and the reload, so the redrawn grid shows the new mark.
void SubtitleStyleBaseViewController::handleSubtitleItemSelected(int item) {
    if (!subtitles_ || item < 0 || item >= gridItemCount()) {
        return;
    }
    const int tracks = trackCount();
    const int languages = int(translatableLanguages_.size());
    if (item == tracks + languages) {
        currentLanguageIso_.reset();
        currentFilePath_.reset();
        reportSelection(std::nullopt);
        reloadSubtitleGrid();
    } else if (item >= tracks) {
        // One translation runs at a time: taps on a language are ignored meanwhile, while tracks
        // and the off entry stay usable.
        if (!isTranslating_) {
            startSubtitleTranslation(translatableLanguages_[item - tracks].code);
        }
    } else {
        const QVariantMap& track = subtitles_->at(item);
        currentLanguageIso_ = textValue(track, QStringLiteral("iso_639_1"));
        currentFilePath_ = textValue(track, QStringLiteral("file_path"));
        // The reported index is a position in this panel's list, so the receiver's list has to be
        // in the same order.
        reportSelection(item);
        reloadSubtitleGrid();
    }
}

// MARK: - Translation

void SubtitleStyleBaseViewController::startSubtitleTranslation(const QString& targetLanguage) {
    // Common exit for problems found before the translation starts: it clears the busy state,
    // redraws the grid and shows the alert. The codes tell the cases apart: -1 for missing tracks
    // or ids, -2 for no usable source, -3 for a source without a file path.
    auto fail = [this](int code, const QString& message) {
        isTranslating_ = false;
        translatingLanguageCode_.reset();
        reloadSubtitleGrid();
        showTranslationError(Error::make(kStyleErrorDomain, code, message));
    };
    if (!subtitles_ || !videoId_ || !episodeId_) {
        fail(-1, Localization::text("subtitleTranslationMissingEpisode"));
        return;
    }
    const auto source =
        SubtitleTranslationHelper::selectTranslationSource(*subtitles_, currentLanguageIso_, currentFilePath_);
    if (!source) {
        fail(-2, Localization::text("subtitleTranslationNoSource"));
        return;
    }
    if (!textValue(source->track, QStringLiteral("file_path"))) {
        fail(-3, Localization::text("subtitleTranslationNoFile"));
        return;
    }
    Log::line(QStringLiteral("🚀 [SubtitleTranslationHelper] Starting translation process"));
    Log::line(QStringLiteral("📋 [SubtitleTranslationHelper] Source Language: ") + source->languageCode +
              QStringLiteral(", Target Language: ") + targetLanguage);
    Log::line(
        QStringLiteral("🎬 [SubtitleTranslationHelper] Video ID: %1, Episode ID: %2").arg(*videoId_).arg(*episodeId_));

    // Set before start() is called, so that a finish callback, however early it comes, has the
    // last word on the busy state.
    isTranslating_ = true;
    translatingLanguageCode_ = targetLanguage;
    reloadSubtitleGrid();

    QPointer<SubtitleStyleBaseViewController> self(this);
    SubtitleTranslationHelper::Callbacks callbacks;
    callbacks.onSuccess = [self](const QVariantMap& track) {
        if (self) {
            self->handleTranslatedSubtitle(track);
        }
    };
    callbacks.onFailure = [self](const Error& error) {
        if (self) {
            self->showTranslationError(error);
        }
    };
    // Success and failure leave the busy state alone; clearing it is left to this callback.
    callbacks.onFinish = [self] {
        if (self) {
            self->endTranslation();
        }
    };
    // The helper is a temporary that is gone after this statement. The handle it returns is kept
    // so that closing the panel can cancel the work.
    cancellables_.push_back(
        SubtitleTranslationHelper().start(targetLanguage, *source, *videoId_, *episodeId_, std::move(callbacks)));
}

void SubtitleStyleBaseViewController::endTranslation() {
    isTranslating_ = false;
    translatingLanguageCode_.reset();
    reloadSubtitleGrid();
}

// Takes a finished translation into the panel and makes it the current track. A result that is
// empty or lacks a language code is dropped before anything changes.
void SubtitleStyleBaseViewController::handleTranslatedSubtitle(const QVariantMap& track) {
    const auto iso = textValue(track, QStringLiteral("iso_639_1"));
    if (track.isEmpty() || !iso) {
        return;
    }
    const auto deps = SubtitleDependencies::current();
    const QString code = deps->apiLanguageCode(*iso);
    auto sameLanguage = [&](const QVariantMap& candidate) {
        const auto candidateCode = textValue(candidate, QStringLiteral("iso_639_1"));
        return candidateCode && deps->isSameLanguage(*candidateCode, code);
    };
    if (subtitles_) {
        // A track in the same language is replaced in place and a new one goes to the end, so the
        // indexes of the other tracks do not shift.
        const auto it = std::find_if(subtitles_->begin(), subtitles_->end(), sameLanguage);
        if (it != subtitles_->end()) {
            *it = track;
        } else {
            subtitles_->append(track);
        }
    }
    // The language now has a track, so it is no longer offered for translation. With 3 tracks and
    // 2 languages, a new track leaves 4 and 1, and the grid keeps its 6 items.
    translatableLanguages_.removeIf(
        [&](const TranslatableLanguage& language) { return deps->isSameLanguage(language.code, code); });
    currentLanguageIso_ = code;
    currentFilePath_ = textValue(track, QStringLiteral("file_path"));
    // The track is handed over before its index is reported, giving the receiver the chance to add
    // it to its own list first.
    if (onSubtitleTranslated_) {
        onSubtitleTranslated_(track);
    }
    reloadSubtitleGrid();

    if (!subtitles_) {
        return;
    }
    const auto it = std::find_if(subtitles_->cbegin(), subtitles_->cend(), sameLanguage);
    if (it == subtitles_->cend()) {
        return;
    }
    const int index = int(it - subtitles_->cbegin());
    QPointer<SubtitleStyleBaseViewController> self(this);
    // The index is fixed now and reported later. It still points at the same track then, because
    // tracks are replaced or appended here but never removed.
    MainQueue::after(kSelectionReportDelayMs, this, [self, index] {
        if (self) {
            self->reportSelection(index);
        }
    });
}

void SubtitleStyleBaseViewController::showTranslationError(const Error& error) {
    auto* alert = new AlertController(Localization::text("subtitleTranslationFailed"), translationErrorMessage(error),
                                      AlertController::Style::alert);
    alert->addAction({Localization::text("commonOK"), AlertController::Action::Style::normal, {}});
    // Follows the chain of presented controllers to its end, so the alert is opened by the topmost
    // one even if something is already shown over this panel.
    ViewController* presenter = this;
    while (presenter->presentedViewController()) {
        presenter = presenter->presentedViewController();
    }
    presenter->present(alert, true);
}

} // namespace corvale
