#pragma once

namespace corvale {

// Connects the cache screen's clear and size operations to the translation stores: the local translation cache and
// the translated subtitle files. The app shell calls install() once at start-up.
struct TranslationCacheHooks {
    static void install();
};

} // namespace corvale
