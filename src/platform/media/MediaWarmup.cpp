// GStreamer's headers come before Qt's: GLib's structures have members named like Qt's `signals` keyword.
#include <gst/gst.h>

#include "platform/media/MediaWarmup.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThreadPool>

#include <dlfcn.h>

#include <atomic>

namespace corvale {

namespace {

std::atomic<bool> warm{false};

// What a devserver or CDN episode plays through: the HLS source, the transport stream, the decoders.
constexpr const char* kWarmElements[] = {"playbin",    "souphttpsrc", "hlsdemux",     "tsdemux",      "h264parse",
                                         "avdec_h264", "aacparse",    "avdec_aac",    "videoconvert", "audioconvert",
                                         "multiqueue", "queue2",      "audioresample"};

} // namespace

void preferLibsoup2() {
    static const bool loaded = ::dlopen("libsoup-2.4.so.1", RTLD_NOW | RTLD_GLOBAL) != nullptr;
    (void)loaded;
}

void warmUpMediaPlayback() {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    QThreadPool::globalInstance()->start([] {
        preferLibsoup2();
        if (gst_init_check(nullptr, nullptr, nullptr)) {
            for (const char* name : kWarmElements) {
                // Making an element loads its plugin's library; the element itself is let go at once.
                if (GstElement* element = gst_element_factory_make(name, nullptr)) {
                    gst_object_unref(element);
                }
            }
        }
        // Qt's media devices are GUI-thread objects: their first look-up runs there, once GStreamer is ready.
        QMetaObject::invokeMethod(
            QThreadPool::globalInstance(),
            [] {
                (void)QMediaDevices::audioOutputs();
                warm = true;
            },
            Qt::QueuedConnection);
    });
}

bool isMediaPlaybackWarm() {
    return warm;
}

} // namespace corvale
