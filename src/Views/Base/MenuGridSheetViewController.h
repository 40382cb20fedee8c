#pragma once

#include "Views/Base/BaseSheetViewController.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/Image.h"

#include <functional>
#include <optional>
#include <vector>

namespace corvale {

class CollectionView;
class ImageView;
class Label;

// One tile of the menu grid: an icon over a caption on a rounded grey square.
class MenuGridCell final : public CollectionViewCell {
    Q_OBJECT
public:
    explicit MenuGridCell(QWidget* parent = nullptr);

    [[nodiscard]] ImageView* imageView() const { return imageView_; }
    [[nodiscard]] Label* titleLabel() const { return titleLabel_; }

protected:
    void setupUI();
    void layoutSubviews() override;

private:
    ImageView* imageView_;
    Label* titleLabel_;
};

// An untitled bottom sheet of icon-and-caption tiles, three to a row. A tile closes the sheet and then runs its
// action (so the action may present another screen from the owner at once). GUI thread only.
class MenuGridSheetViewController final : public BaseSheetViewController,
                                          public CollectionViewDataSource,
                                          public CollectionViewDelegate {
    Q_OBJECT
public:
    struct MenuItem {
        QString title;
        std::optional<Image> image;
        std::function<void()> action;
        bool animated = true;
    };

    explicit MenuGridSheetViewController(std::vector<MenuItem> menuItems, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<MenuItem>& menuItems() const { return menuItems_; }
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }

    int numberOfItems(CollectionView* collectionView, int section) override;
    CollectionViewCell* cellForItem(CollectionView* collectionView, const IndexPath& path) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& path) override;

protected:
    void viewDidLoad() override;
    virtual void setupCollectionView();
    [[nodiscard]] qreal preferredPanelHeight(qreal width) const override;
    void layoutPanelContent() override;

private:
    std::vector<MenuItem> menuItems_;
    CollectionView* collectionView_ = nullptr;
};

} // namespace corvale
