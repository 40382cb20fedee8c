#pragma once

#include "Views/Base/BaseSectionHeaderView.h"

namespace corvale {

// The section header of the watch history: the base header with a 15-point title ending 6 points above its bottom.
// GUI thread only.
class HistorySectionHeaderView final : public BaseSectionHeaderView {
    Q_OBJECT
public:
    explicit HistorySectionHeaderView(QWidget* parent = nullptr);
};

} // namespace corvale
