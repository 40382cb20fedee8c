#pragma once

#include "platform/ui/View.h"

namespace corvale {

// The row of page dots under a carousel. GUI thread only.
class PageControl final : public View {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    void setNumberOfPages(int pages);
    [[nodiscard]] int numberOfPages() const { return pages_; }
    void setCurrentPage(int page);
    [[nodiscard]] int currentPage() const { return current_; }
    void setCurrentPageIndicatorTintColor(const DynamicColor& color);
    void setPageIndicatorTintColor(const DynamicColor& color);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pages_ = 0;
    int current_ = 0;
    DynamicColor currentColor_;
    DynamicColor otherColor_;
};

} // namespace corvale
