// A screen's Dependencies declared without braces ("Dependencies deps;", as the tests and the app write it) must
// leave every service pointer null, so that the screen falls back to the shared service instead of following
// whatever the memory held.
#include "Controllers/CategoryViewController.h"
#include "Controllers/CompletedEpisodesViewController.h"
#include "Controllers/DownloadSelectionViewController.h"
#include "Controllers/DownloadsViewController.h"
#include "Controllers/FavoritesViewController.h"
#include "Controllers/FeaturedViewController.h"
#include "Controllers/HistoryViewController.h"
#include "Controllers/VideoDetailViewController.h"
#include "Services/VideoPlaybackManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <new>
#include <vector>

using namespace corvale;

namespace {

// Default-initialises a T over memory filled with a pattern, hands its pointer members (read by `pointers`) to the
// caller, and destroys it again. A member without an initializer keeps the pattern.
template <typename T, typename Read>
std::vector<const void*> pointersOfDefaultInitialised(Read pointers) {
    alignas(T) std::array<unsigned char, sizeof(T)> storage;
    std::memset(storage.data(), 0xA5, storage.size());
    T* value = new (storage.data()) T; // no braces: default-initialisation, not value-initialisation
    std::vector<const void*> read = pointers(*value);
    value->~T();
    return read;
}

template <typename T>
struct PointerMembers;

#define CORVALE_POINTER_MEMBERS(Type, ...)                                                                             \
    template <>                                                                                                        \
    struct PointerMembers<Type> {                                                                                      \
        static std::vector<const void*> of(const Type& d) { return {__VA_ARGS__}; }                                    \
    };

CORVALE_POINTER_MEMBERS(CategoryViewController::Dependencies, d.cache)
CORVALE_POINTER_MEMBERS(FeaturedViewController::Dependencies, d.cache)
CORVALE_POINTER_MEMBERS(FavoritesViewController::Dependencies, d.favorites)
CORVALE_POINTER_MEMBERS(HistoryViewController::Dependencies, d.history)
CORVALE_POINTER_MEMBERS(DownloadsViewController::Dependencies, d.store, d.manager)
CORVALE_POINTER_MEMBERS(CompletedEpisodesViewController::Dependencies, d.store, d.manager)
CORVALE_POINTER_MEMBERS(DownloadSelectionViewController::Dependencies, d.store, d.manager)
CORVALE_POINTER_MEMBERS(VideoDetailViewController::Dependencies, d.translationCache, d.subtitleTranslation,
                        d.playback.analytics)
CORVALE_POINTER_MEMBERS(VideoPlaybackManager::Dependencies, d.analytics)

#undef CORVALE_POINTER_MEMBERS

template <typename T>
class DependenciesDefaultsTest : public testing::Test {};

using AllDependencies =
    testing::Types<CategoryViewController::Dependencies, FeaturedViewController::Dependencies,
                   FavoritesViewController::Dependencies, HistoryViewController::Dependencies,
                   DownloadsViewController::Dependencies, CompletedEpisodesViewController::Dependencies,
                   DownloadSelectionViewController::Dependencies, VideoDetailViewController::Dependencies,
                   VideoPlaybackManager::Dependencies>;
TYPED_TEST_SUITE(DependenciesDefaultsTest, AllDependencies);

TYPED_TEST(DependenciesDefaultsTest, ServicePointersStartNullWithoutBraces) {
    const auto pointers = pointersOfDefaultInitialised<TypeParam>(&PointerMembers<TypeParam>::of);
    for (size_t i = 0; i < pointers.size(); ++i)
        EXPECT_EQ(pointers[i], nullptr) << "pointer member " << i;
}

} // namespace
