#include "Models/Subtitle.h"
#include "ModelTestSupport.h"
#include "Models/SubtitleLanguageNames.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::dictionary;

TEST(SubtitleTest, LanguageNamesFallBackToTheBaseCodeThenTheCodeItself) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"pt_BR", "Português (Brasil)"},
        {"pt_AO", "Português"},
        {"zh-Hant", "繁體中文"},
        {"ar_AR", "العربية"},
        {"EN", "EN"},
        {"xx_YY", "Xx_YY"},
        {"", ""},
        {"en", "English"},
        {"zh-Hans-CN", "Zh-Hans-CN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(subtitleLanguageName(QString::fromUtf8(c.code)), QString::fromUtf8(c.name)) << c.code;
}

TEST(SubtitleTest, DecodingFillsLanguageAndNameAndRequiresThePath) {
    const auto ko = Subtitle::decode(dictionary(R"({"id":1,"iso_639_1":"ko","file_path":"/s/ko.srt"})"));
    ASSERT_TRUE(ko);
    EXPECT_EQ(ko->language, QStringLiteral("한국어"));
    EXPECT_EQ(ko->name, QStringLiteral("한국어"));

    const auto named = Subtitle::decode(
        dictionary(R"({"id":1,"iso_639_1":"ko","language":"Korean","name":"","file_path":"/s/ko.srt"})"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->language, QStringLiteral("Korean"));
    EXPECT_EQ(named->name, QStringLiteral("Korean"));

    const auto lenient =
        Subtitle::decode(dictionary(R"({"id":2,"iso_639_1":"en","language":5,"name":null,"file_path":"f"})"));
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->name, QStringLiteral("English"));
    EXPECT_EQ(Subtitle::decode(lenient->encode()), lenient);

    for (const char* json : {R"({"id":1,"iso_639_1":"ko"})", R"({"id":"1","iso_639_1":"ko","file_path":"f"})",
                             R"({"id":1,"iso_639_1":null,"file_path":"f"})"})
        EXPECT_FALSE(Subtitle::decode(dictionary(json))) << json;
}
