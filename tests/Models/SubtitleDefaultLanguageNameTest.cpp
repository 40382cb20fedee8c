#include "Models/Subtitle.h"

#include <gtest/gtest.h>

using corvale::Subtitle;

TEST(SubtitleDefaultLanguageNameTest, UnderscoreOnlySplitsCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "English"},  {"en_GB", "English"},    {"zh-CN", "Zh-CN"}, {"pt_br", "Português"},
        {"zh_cn", "简体中文"}, {"zh_hant", "简体中文"}, {"fil", "Fil"},     {"ms", "Bahasa Melayu"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Subtitle::defaultLanguageName(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;
}
