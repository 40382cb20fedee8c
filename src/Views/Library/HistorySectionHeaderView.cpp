#include "Views/Library/HistorySectionHeaderView.h"

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace corvale {

HistorySectionHeaderView::HistorySectionHeaderView(QWidget* parent)
    : BaseSectionHeaderView(parent) {
    titleFontSize = 15;
    titleLabel()->setFont(Font::system(15, Font::Weight::semibold));
    bottomInset = -6;
    rebuildConstraints();
}

} // namespace corvale
