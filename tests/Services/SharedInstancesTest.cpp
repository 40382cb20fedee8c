/*
 * Checks that the first use of a shared instance from several threads at once yields a single
 * object. A helper holds eight threads behind a flag, releases them together and compares the
 * addresses they bring back. One test runs it over the shared() accessors of the services, the
 * other over a SharedSlot whose content is slow to build and counts its constructions. The race is
 * only real while the instance does not exist yet, so nothing earlier in the process should have
 * asked for it.
 */
#include "Services/FavoriteService.h"
#include "Services/FirebaseTranslationCacheService.h"
#include "Services/HistoryService.h"
#include "Services/IOSBackgroundAudioService.h"
#include "Services/LanguageService.h"
#include "platform/core/SharedSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace corvale {
namespace {

// Several threads ask for an instance that does not exist yet, all at once: every one gets the same instance.
void expectOneInstanceUnderConcurrentFirstUse(const std::function<const void*()>& get) {
    constexpr int threads = 8;
    // Without this two-step start the first thread could finish get() before the last one is even
    // created, and the calls would not overlap.
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<const void*> seen(threads, nullptr);
    std::vector<std::thread> all;
    for (int i = 0; i < threads; ++i) {
        // The index is captured by value because the loop goes on changing it; the references stay
        // valid since all threads are joined before the function returns.
        all.emplace_back([&, i] {
            ++ready;
            while (!go)
                std::this_thread::yield();
            // Each thread writes only its own element and the vector is not resized, so no lock is
            // needed. The joins make the writes visible to the comparison.
            seen[i] = get();
        });
    }
    while (ready < threads)
        std::this_thread::yield();
    go = true;
    for (auto& t : all)
        t.join();
    for (const auto* instance : seen)
        EXPECT_EQ(instance, seen.front());
}

TEST(SharedInstancesTest, FirstUseFromSeveralThreadsCreatesOneInstance) {
    struct Case {
        const char* name;
        std::function<const void*()> get;
    };
    const Case cases[] = {
        {"FavoriteService", [] { return static_cast<const void*>(&FavoriteService::shared()); }},
        {"HistoryService", [] { return static_cast<const void*>(&HistoryService::shared()); }},
        {"LanguageService", [] { return static_cast<const void*>(&LanguageService::shared()); }},
        {"IOSBackgroundAudioService", [] { return static_cast<const void*>(&IOSBackgroundAudioService::shared()); }},
        {"FirebaseTranslationCacheService",
         [] { return static_cast<const void*>(&FirebaseTranslationCacheService::shared()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectOneInstanceUnderConcurrentFirstUse(c.get);
    }
}

// A slow creation is where two unlocked callers would both see an empty slot.
struct SlowToMake {
    static inline std::atomic<int> made{0};
    SlowToMake() {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(SharedInstancesTest, SlotCreatesOnceEvenWhenCreationIsSlow) {
    SlowToMake::made = 0;
    expectOneInstanceUnderConcurrentFirstUse([] { return static_cast<const void*>(&SharedSlot<SlowToMake>::get()); });
    // Equal addresses would not reveal an extra object that was built and then thrown away, so the
    // constructor runs are counted too.
    EXPECT_EQ(SlowToMake::made.load(), 1);
}

} // namespace
} // namespace corvale
