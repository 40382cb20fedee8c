#include "platform/core/URLOpener.h"

#include <gtest/gtest.h>

using namespace corvale;

TEST(URLOpenerTest, OpensWebAndMailURLsAndRefusesOthers) {
    URLOpener::Recorder recorder;
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases{
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"mailto:support@example.com?subject=Feedback", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"corvale-custom://x", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
    };
    QList<QUrl> expected;
    for (const auto& c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(URLOpener::open(url), c.opened) << c.url;
        if (c.opened)
            expected.append(url);
    }
    EXPECT_EQ(recorder.urls(), expected);
}
