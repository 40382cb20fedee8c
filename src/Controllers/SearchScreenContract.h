#pragma once

#include "platform/ui/ViewController.h"

#include <QString>

#include <functional>

namespace corvale {

// What the show page needs of the search screen: a fresh one to push, and a keyword search run in it (the keyword
// trimmed; an empty one runs nothing; a search also records the keyword in the history). The search screen
// registers its factory; without one the page has no search to offer. GUI thread only.
class SearchScreenContract : public ViewController {
    Q_OBJECT
public:
    using Factory = std::function<SearchScreenContract*()>;

    static void setFactory(Factory factory);
    // A new search screen, or null while none is registered.
    [[nodiscard]] static SearchScreenContract* make();

    virtual void searchKeyword(const QString& keyword) = 0;

protected:
    explicit SearchScreenContract(QWidget* parent = nullptr);
};

} // namespace corvale
