#pragma once

// The rows of the support form: the grid of issue types and the description field.
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/TableViewCell.h"

#include <functional>
#include <optional>

namespace corvale {

class CollectionView;
class ImageView;
class Label;
class TextView;

namespace SupportIssueTypes {
struct Entry {
    const char* titleKey;
    const char* symbol;
};
// The five issue types in grid order (the index is what the form keeps).
inline constexpr Entry all[] = {
    {"supportIssueBug", "exclamationmark.triangle.fill"},
    {"supportIssueFeature", "lightbulb.fill"},
    {"supportIssueAccount", "person.fill"},
    {"supportIssueVideo", "play.rectangle.fill"},
    {"supportIssueOther", "ellipsis.circle.fill"},
};
inline constexpr int count = 5;
// The tile colour of type `index`.
[[nodiscard]] DynamicColor color(int index);
} // namespace SupportIssueTypes

// One tile of the grid: an icon and a title on a card, filled with the type's colour when selected.
class IssueTypeButtonCell final : public CollectionViewCell {
    Q_OBJECT
public:
    explicit IssueTypeButtonCell(QWidget* parent = nullptr);
    void updateAppearance(bool selected, const DynamicColor& typeColor);
    [[nodiscard]] View* cardView() const { return cardView_; }
    [[nodiscard]] ImageView* iconImageView() const { return iconImageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }

protected:
    void layoutSubviews() override;

private:
    View* cardView_;
    ImageView* iconImageView_;
    Label* titleLabel_;
};

// The grid of the five issue types; reports the tapped index.
class IssueTypeCell final : public TableViewCell, private CollectionViewDataSource, private CollectionViewDelegate {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("IssueTypeCell");
    static constexpr qreal rowHeight = 180;

    explicit IssueTypeCell(QWidget* parent = nullptr);
    std::function<void(int index)> onIssueTypeSelected;
    std::optional<int> selectedIndex;
    void reloadGrid();
    // A tap on tile `index`.
    void selectItem(int index);
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }
    [[nodiscard]] IssueTypeButtonCell* tile(int index) const;

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;

    CollectionView* collectionView_;
};

// The free-text description, with a placeholder shown in the secondary colour until the viewer types.
class IssueDescriptionCell final : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("IssueDescriptionCell");
    static constexpr qreal rowHeight = 196;

    explicit IssueDescriptionCell(QWidget* parent = nullptr);
    void configure(const QString& placeholder, const std::optional<QString>& text);
    std::function<void(const QString& text)> onTextChanged;
    std::function<void()> onBeginEditing;
    [[nodiscard]] TextView* textView() const { return textView_; }
    [[nodiscard]] bool isShowingPlaceholder() const { return showingPlaceholder_; }

protected:
    void layoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void beginEditing();
    void endEditing();

    TextView* textView_;
    QString placeholder_;
    bool showingPlaceholder_ = true;
    bool settingText_ = false;
};

} // namespace corvale
