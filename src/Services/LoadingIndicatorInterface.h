#pragma once

class QObject;

namespace corvale {

// The show page's spinner while an episode is being prepared. The page's indicator widget implements it.
class LoadingIndicatorInterface {
public:
    virtual ~LoadingIndicatorInterface() = default;

    // The object whose destruction ends the indicator; the manager holds it weakly through it.
    [[nodiscard]] virtual QObject* loadingIndicatorObject() = 0;
    virtual void startAnimating() = 0;
    virtual void stopAnimating() = 0;

protected:
    LoadingIndicatorInterface() = default;
    LoadingIndicatorInterface(const LoadingIndicatorInterface&) = default;
    LoadingIndicatorInterface& operator=(const LoadingIndicatorInterface&) = default;
};

} // namespace corvale
