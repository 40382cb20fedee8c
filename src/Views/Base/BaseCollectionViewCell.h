#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace corvale {

// The base of the app's collection cells: the subclass builds its view tree in setupUI(), which runs once the cell
// is fully made (the collection view calls it right after creating the cell; code that makes a cell directly uses
// create()). A subclass without setupUI stops the program.
class BaseCollectionViewCell : public CollectionViewCell {
    Q_OBJECT
public:
    explicit BaseCollectionViewCell(QWidget* parent = nullptr)
        : CollectionViewCell(parent) {}

    template <typename Cell, typename... Args>
    [[nodiscard]] static Cell* create(Args&&... args) {
        auto* cell = new Cell(std::forward<Args>(args)...);
        cell->awakeFromCreation();
        return cell;
    }

    void awakeFromCreation() override;

protected:
    virtual void setupUI();

private:
    bool setUp_ = false;
};

} // namespace corvale
