#include "FakeVideoPlayerView.h"

#include <type_traits>

namespace corvale::test {

static_assert(!std::is_abstract_v<FakeVideoPlayerView>, "the fake must implement the whole player interface");
static_assert(!std::is_abstract_v<FakeLoadingIndicator>, "the fake must implement the whole indicator interface");

} // namespace corvale::test
