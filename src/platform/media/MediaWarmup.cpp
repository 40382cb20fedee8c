// GStreamer's headers come before Qt's: GLib's structures have members named like Qt's `signals` keyword.
#include <gio/gio.h>
#include <gst/gst.h>

#include "platform/media/MediaWarmup.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QThreadPool>
#include <QVideoSink>

#include <dlfcn.h>

#include <atomic>
#include <optional>

namespace corvale {

namespace {

std::atomic<bool> warm{false};

// What a devserver or CDN episode plays through: the HLS source, the transport stream, the decoders.
// Playbin picks the newer HLS demuxer where it is installed (its plugin brings a network library of its own), the
// older one elsewhere: both are warmed.
constexpr const char* kWarmElements[] = {"playbin",      "souphttpsrc", "hlsdemux2", "hlsdemux",     "tsdemux",
                                         "h264parse",    "avdec_h264",  "aacparse",  "avdec_aac",    "videoconvert",
                                         "audioconvert", "multiqueue",  "queue2",    "audioresample"};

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
    // Here, before the worker exists: libsoup's own start-up opens modules through GLib, so loading it with dlopen
    // on the worker (the loader's lock, then GLib's) while this thread loads GIO's modules (GLib's lock, then the
    // loader's) deadlocked the start now and then.
    preferLibsoup2();
    // GIO's TLS backend is one of its modules: loaded here for the same reason; the worker only reads its store.
    GTlsBackend* tls = g_tls_backend_get_default();
    QThreadPool::globalInstance()->start([tls] {
        if (gst_init_check(nullptr, nullptr, nullptr)) {
            for (const char* name : kWarmElements) {
                // Making an element loads its plugin's library; the element itself is let go at once.
                if (GstElement* element = gst_element_factory_make(name, nullptr)) {
                    gst_object_unref(element);
                }
            }
            // The stream's type is found by functions of a plugin of their own, loaded at the first look.
            if (GstPlugin* plugin = gst_plugin_load_by_name("typefindfunctions")) {
                gst_object_unref(plugin);
            }
        }
        // The HTTP source's session reads the system's certificate store when it first starts, even for plain
        // HTTP (tens of milliseconds of parsing on the first stream): GIO keeps the store once it is read.
        if (GTlsDatabase* database = tls ? g_tls_backend_get_default_database(tls) : nullptr) {
            g_object_unref(database);
        }
        // So it does with the system's proxy settings: the first stream's session loads GIO's proxy modules and
        // reads the desktop's settings before its first request. One look-up here does that once, for good.
        if (GProxyResolver* resolver = g_proxy_resolver_get_default()) {
            if (gchar** proxies = g_proxy_resolver_lookup(resolver, "http://127.0.0.1/", nullptr, nullptr)) {
                g_strfreev(proxies);
            }
        }
        // Qt's media integration (its plugin, the device monitor) is made by the first player and lives on the GUI
        // thread: a player made and let go there once, before any episode, takes that off the first tap.
        QMetaObject::invokeMethod(
            QThreadPool::globalInstance(),
            [] {
                QVideoSink sink;
                std::optional<QAudioOutput> audio;
                QMediaPlayer player;
                player.setVideoSink(&sink);
                // As a player does: without an output device there is no audio output to make.
                if (!QMediaDevices::audioOutputs().isEmpty()) {
                    player.setAudioOutput(&audio.emplace());
                }
                warm = true;
            },
            Qt::QueuedConnection);
    });
}

bool isMediaPlaybackWarm() {
    return warm;
}

} // namespace corvale
