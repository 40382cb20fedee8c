#include "platform/media/LateFrameCounter.h"

#include <gst/gst.h>

#include <mutex>

namespace corvale {

namespace {

using SharedDrops = std::shared_ptr<LateFrameCounter::Drops>;

// The drops a pipeline made on this thread now is to count into; cleared once one has them.
thread_local SharedDrops* dropsForNextPipeline = nullptr;

GQuark dropsQuark() {
    static const GQuark quark = g_quark_from_static_string("corvale-late-frames");
    return quark;
}

// GStreamer's hook after an element is made; runs on the thread that made it.
void afterNewElement(GObject* /*tracer*/, GstClockTime /*ts*/, GstElement* element) {
    if (!dropsForNextPipeline || !GST_IS_PIPELINE(element)) {
        return;
    }
    g_object_set_qdata_full(G_OBJECT(element), dropsQuark(), new SharedDrops(*dropsForNextPipeline),
                            [](gpointer drops) { delete static_cast<SharedDrops*>(drops); });
    dropsForNextPipeline = nullptr;
}

// GStreamer's hook before an element posts a message; runs on the posting element's thread.
void beforePost(GObject* /*tracer*/, GstClockTime /*ts*/, GstElement* element, GstMessage* message) {
    // A bin passes its children's messages on by posting them again: each drop is counted at the element that made
    // it.
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_QOS || GST_MESSAGE_SRC(message) != GST_OBJECT_CAST(element)) {
        return;
    }
    auto* top = GST_OBJECT_CAST(gst_object_ref(element));
    while (GstObject* parent = gst_object_get_parent(top)) {
        gst_object_unref(top);
        top = parent;
    }
    if (auto* drops = static_cast<SharedDrops*>(g_object_get_qdata(G_OBJECT(top), dropsQuark()))) {
        gboolean live = FALSE;
        guint64 runningTime = GST_CLOCK_TIME_NONE;
        guint64 streamTime = GST_CLOCK_TIME_NONE;
        guint64 timestamp = GST_CLOCK_TIME_NONE;
        guint64 duration = GST_CLOCK_TIME_NONE;
        gst_message_parse_qos(message, &live, &runningTime, &streamTime, &timestamp, &duration);
        (*drops)->lastStreamTimeNs.store(GST_CLOCK_TIME_IS_VALID(streamTime) ? static_cast<qint64>(streamTime) : -1,
                                         std::memory_order_relaxed);
        (*drops)->count.fetch_add(1, std::memory_order_release);
    }
    gst_object_unref(top);
}

// A tracer of our own, never registered as a plugin feature: it only carries the hooks.
void installHooks() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gst_init_check(nullptr, nullptr, nullptr)) {
            return;
        }
        const GType type =
            g_type_register_static_simple(GST_TYPE_TRACER, "CorvaleLateFrameTracer", sizeof(GstTracerClass), nullptr,
                                          sizeof(GstTracer), nullptr, GTypeFlags(0));
        // The hooks hold the tracer for the rest of the process.
        auto* tracer = static_cast<GstTracer*>(g_object_new(type, nullptr));
        gst_object_ref_sink(tracer);
        gst_tracing_register_hook(tracer, "element-new", G_CALLBACK(afterNewElement));
        gst_tracing_register_hook(tracer, "element-post-message-pre", G_CALLBACK(beforePost));
        gst_object_unref(tracer);
    });
}

} // namespace

LateFrameCounter::LateFrameCounter(const std::function<void()>& make)
    : drops_(std::make_shared<Drops>()) {
    installHooks();
    dropsForNextPipeline = &drops_;
    make();
    dropsForNextPipeline = nullptr;
}

std::optional<double> LateFrameCounter::lastDroppedAt() const {
    if (count() == 0) {
        return std::nullopt;
    }
    const qint64 ns = drops_->lastStreamTimeNs.load(std::memory_order_relaxed);
    if (ns < 0) {
        return std::nullopt;
    }
    return static_cast<double>(ns) / 1e9;
}

} // namespace corvale
