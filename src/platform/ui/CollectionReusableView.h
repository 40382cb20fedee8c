#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/View.h"

namespace corvale {

// A view a collection view recycles (cells and section headers): it returns to a pool when scrolled away and comes
// back through prepareForReuse() for another item. GUI thread only.
class CollectionReusableView : public View {
    Q_OBJECT
public:
    explicit CollectionReusableView(QWidget* parent = nullptr)
        : View(parent) {}

    // Blank the view for its next item; subclasses call the base first.
    virtual void prepareForReuse() {}
    // Runs once, right after the collection view made the view (when the subclass is fully constructed, so
    // overrides are reached). Bases that build their subviews through an overridable operation do it here.
    virtual void awakeFromCreation() {}
    [[nodiscard]] QString reuseIdentifier() const { return reuseIdentifier_; }
    [[nodiscard]] IndexPath indexPath() const { return indexPath_; }

private:
    friend class CollectionView;
    QString reuseIdentifier_;
    IndexPath indexPath_;
};

} // namespace corvale
