#pragma once

#include "platform/ui/TableViewCell.h"

namespace corvale {

// The base of the app's list rows: as BaseCollectionViewCell, for table rows.
class BaseTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BaseTableViewCell(QWidget* parent = nullptr)
        : TableViewCell(parent) {}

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
