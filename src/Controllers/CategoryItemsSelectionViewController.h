#pragma once

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QList>

#include <functional>
#include <optional>

namespace corvale {

class Button;
class CollectionView;
class Label;

// The full list of one filter dimension's values, as a titled grid of four columns with the current value
// highlighted. Picking a value reports its id (also the one already chosen: the owner then clears it) and closes
// the sheet; Done closes it without a report. Made for one presentation. GUI thread only.
class CategoryItemsSelectionViewController final : public ViewController,
                                                   public CollectionViewDataSource,
                                                   public CollectionViewDelegate {
    Q_OBJECT
public:
    struct Entry {
        qint64 id = 0;
        QString name;
    };

    CategoryItemsSelectionViewController(QString titleText, QList<Entry> items, std::optional<qint64> selectedId,
                                         std::function<void(qint64)> onItemSelected, QWidget* parent = nullptr);

    [[nodiscard]] const QString& titleText() const { return titleText_; }
    [[nodiscard]] const QList<Entry>& items() const { return items_; }
    [[nodiscard]] std::optional<qint64> selectedId() const { return selectedId_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }
    [[nodiscard]] Button* doneButton() const { return doneButton_; }

    void doneButtonTapped();

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;
    std::optional<QSizeF> sizeForItem(CollectionView* collectionView, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();

    QString titleText_;
    QList<Entry> items_;
    std::optional<qint64> selectedId_;
    std::function<void(qint64)> onItemSelected_;
    Label* titleLabel_;
    CollectionView* collectionView_ = nullptr;
    Button* doneButton_;
};

} // namespace corvale
