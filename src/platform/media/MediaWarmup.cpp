// GStreamer's headers come before Qt's: GLib's structures have members named like Qt's `signals` keyword.
#include <gio/gio.h>
#include <gst/gst.h>

#include "platform/media/MediaWarmup.h"

#include "platform/core/ProcessMemory.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QThreadPool>
#include <QVideoSink>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <optional>

namespace corvale {

namespace {

std::atomic<bool> warm{false};
std::atomic<bool> warmStreamDecoded{false};

// What a devserver or CDN episode plays through: the HLS source, the transport stream, the decoders.
// Players take the older HLS demuxer (preferHLSDemuxerThatPlaysFragmentedMP4); the newer one's plugin is warmed too,
// since its library loads with the plugin registry's HLS entries either way.
// What a 720p episode's decoder allocates before its first picture, with a frame thread per core on six cores
// (about 34 MB; a 1080p one takes about twice that, a 540p one about two thirds).
constexpr std::size_t kFirstDecoderBytes = 32 * 1024 * 1024;

constexpr const char* kWarmElements[] = {"playbin",      "souphttpsrc", "hlsdemux2", "hlsdemux",     "tsdemux",
                                         "h264parse",    "avdec_h264",  "aacparse",  "avdec_aac",    "videoconvert",
                                         "audioconvert", "multiqueue",  "queue2",    "audioresample"};

// Each stream the decoder finds goes on as a player's output takes it: through a queue and a converter to a sink.
void linkDecodedStream(GstElement* /*decoder*/, GstPad* pad, gpointer pipeline) {
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (!caps) {
        caps = gst_pad_query_caps(pad, nullptr);
    }
    const gchar* type = gst_caps_is_empty(caps) ? "" : gst_structure_get_name(gst_caps_get_structure(caps, 0));
    const char* converter = g_str_has_prefix(type, "video/")   ? "videoconvert"
                            : g_str_has_prefix(type, "audio/") ? "audioconvert"
                                                               : "identity";
    gst_caps_unref(caps);
    GstElement* elements[] = {gst_element_factory_make("queue", nullptr), gst_element_factory_make(converter, nullptr),
                              gst_element_factory_make("fakesink", nullptr)};
    if (std::any_of(std::begin(elements), std::end(elements), [](GstElement* e) { return e == nullptr; })) {
        for (GstElement* element : elements) {
            if (element) {
                gst_object_unref(gst_object_ref_sink(element));
            }
        }
        return;
    }
    for (GstElement* element : elements) {
        gst_bin_add(GST_BIN(pipeline), element);
    }
    gst_element_link_many(elements[0], elements[1], elements[2], nullptr);
    for (GstElement* element : elements) {
        gst_element_sync_state_with_parent(element);
    }
    GstPad* input = gst_element_get_static_pad(elements[0], "sink");
    gst_pad_link(pad, input);
    gst_object_unref(input);
}

// The short stream is decoded on one thread: with a thread per core, each with its own copy of the codec's state,
// the warm-up kept about 7 MB more of the process's memory, for state that every episode's decoder makes anew.
void decodeOnOneThread(GstBin* /*decoder*/, GstElement* element, gpointer /*unused*/) {
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads")) {
        g_object_set(element, "max-threads", 1, nullptr);
    }
}

// Loading a decoder's plugin leaves most of its first start to the first stream: the codec's tables are built, its
// frame pools made, the demuxer's and parsers' types set up as the first data arrives (up to a few tens of
// milliseconds of a first episode's start that a later one does not pay). A quarter of a second of an episode-shaped
// stream, kept in the app, is decoded here to its first picture and sound and let go, so the first episode finds
// all of that done. Returns whether it got that far.
bool decodeWarmStream() {
    QFile file(QStringLiteral(":/media/warmup.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray stream = file.readAll();
    GstElement* source = gst_element_factory_make("giostreamsrc", nullptr);
    GstElement* decoder = gst_element_factory_make("decodebin", nullptr);
    if (!source || !decoder) {
        for (GstElement* element : {source, decoder}) {
            if (element) {
                gst_object_unref(gst_object_ref_sink(element));
            }
        }
        return false;
    }
    GInputStream* input = g_memory_input_stream_new_from_data(stream.constData(), stream.size(), nullptr);
    g_object_set(source, "stream", input, nullptr);
    g_object_unref(input);
    GstElement* pipeline = gst_pipeline_new(nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, decoder, nullptr);
    gst_element_link(source, decoder);
    g_signal_connect(decoder, "element-added", G_CALLBACK(decodeOnOneThread), nullptr);
    g_signal_connect(decoder, "pad-added", G_CALLBACK(linkDecodedStream), pipeline);
    // Paused, the pipeline decodes until every sink holds its first buffer. A stream that cannot be decoded (a
    // plugin missing) ends the wait at once with a failure, a stuck one at the time-out.
    bool decoded = false;
    if (gst_element_set_state(pipeline, GST_STATE_PAUSED) != GST_STATE_CHANGE_FAILURE) {
        decoded = gst_element_get_state(pipeline, nullptr, nullptr, 5 * GST_SECOND) == GST_STATE_CHANGE_SUCCESS;
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return decoded;
}

} // namespace

void preferLibsoup2() {
    static const bool loaded = ::dlopen("libsoup-2.4.so.1", RTLD_NOW | RTLD_GLOBAL) != nullptr;
    (void)loaded;
}

void preferHLSDemuxerThatPlaysFragmentedMP4() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gst_init_check(nullptr, nullptr, nullptr)) {
            return;
        }
        GstRegistry* registry = gst_registry_get();
        GstPluginFeature* older = gst_registry_lookup_feature(registry, "hlsdemux");
        GstPluginFeature* newer = gst_registry_lookup_feature(registry, "hlsdemux2");
        if (older && newer && gst_plugin_feature_get_rank(newer) >= gst_plugin_feature_get_rank(older)) {
            gst_plugin_feature_set_rank(newer, GST_RANK_NONE);
        }
        if (older) {
            gst_object_unref(older);
        }
        if (newer) {
            gst_object_unref(newer);
        }
    });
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
            warmStreamDecoded = decodeWarmStream();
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
        // The first episode's decoder writes tens of megabytes the process never had, a page fault on every 4 KB
        // (over a hundred milliseconds of a first tap on a busy machine); later ones reuse what earlier ones freed.
        // Written here once, off the GUI thread, that memory stays with the process for the first decoder.
        preFaultAllocatorMemory(kFirstDecoderBytes);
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

bool didWarmUpDecodeAStream() {
    return warmStreamDecoded;
}

} // namespace corvale
