#include "Models/Subtitle.h"

#include <gtest/gtest.h>

using corvale::Subtitle;

TEST(SubtitleTest, DefaultLanguageNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},
        {"en_US", "English"},
        {"en_GB", "English"},
        {"zh-CN", "Zh-CN"},
        {"pt_br", "Português"},
        {"pt_BR", "Português (Brasil)"},
        {"zh_cn", "简体中文"},
        {"zh_hant", "简体中文"},
        {"zh-Hant", "繁體中文"},
        {"fil", "Fil"},
        {"", ""},
        {"ms", "Malay"},
        {"ar_AR", "العربية"},
        {"xx_YY", "Xx_YY"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(Subtitle::defaultLanguageName(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;
}
