#include "Views/Base/ViewGradientLayer.h"

#include "platform/ui/GradientLayer.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace corvale {

namespace {
constexpr const char* kKey = "gradientLayer";
}

GradientLayer* gradientLayer(const QWidget* view) {
    if (!view) {
        return nullptr;
    }
    const QVariant stored = view->property(kKey);
    auto* object = stored.value<QObject*>();
    return qobject_cast<GradientLayer*>(object);
}

void setGradientLayer(QWidget* view, GradientLayer* layer) {
    if (!view) {
        return;
    }
    // The view keeps the layer alive, as the platform's association does.
    if (layer && !layer->parent()) {
        layer->setParent(view);
    }
    view->setProperty(kKey, QVariant::fromValue<QObject*>(layer));
}

} // namespace corvale
