#pragma once

#include "platform/ui/ViewController.h"

#include <QString>

#include <functional>
#include <optional>

namespace corvale {

// What the show page needs of the support form: a fresh form whose optional context (the show's title, the episode
// number and the show id) it fills before showing it; the form carries them into the support message. The form
// registers its factory; without one the page cannot open it. GUI thread only.
class SupportFormContract : public ViewController {
    Q_OBJECT
public:
    using Factory = std::function<SupportFormContract*()>;

    static void setFactory(Factory factory);
    // A new support form, or null while none is registered.
    [[nodiscard]] static SupportFormContract* make();

    std::optional<QString> videoTitle;
    std::optional<int> episodeNumber;
    std::optional<qint64> videoId;

protected:
    explicit SupportFormContract(QWidget* parent = nullptr);
};

} // namespace corvale
