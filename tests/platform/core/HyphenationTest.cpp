#include "platform/core/Hyphenation.h"

#include <gtest/gtest.h>

using namespace corvale;

// Division points by each language's rules, in characters: dictionaries in one-byte character sets (German, Polish,
// Russian) and in UTF-8 (Spanish, French) alike, capital letters included, German compounds (two levels of
// patterns), and Turkish by its syllables.
TEST(HyphenationTest, DividesWordsByTheirLanguagesRules) {
    struct Case {
        const char* language;
        const char* word;
        QList<int> points;
    };
    const std::vector<Case> cases = {
        {"de_DE", "Wiedergabetempo", {3, 6, 8, 10, 13}},
        {"de_DE", "Auflösung", {3, 5}},
        {"pl_PL", "Rozdzielczość", {3, 8}},
        {"ru_RU", "Скорость", {3}},
        {"fr_FR", "Télécharger", {2, 4, 8}},
        {"es_ES", "Resolución", {2, 4, 6}},
        {"tr_TR", "Çözünürlük", {2, 4, 7}},
        {"tr_TR", "saat", {2}},
        {"xx_XX", "Wiedergabetempo", {}}, // no rules: nothing to offer
        {"de_DE", "Bild", {}},            // too short to divide
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.word);
        EXPECT_EQ(Hyphenation::points(QString::fromUtf8(c.word), QString::fromUtf8(c.language)), c.points);
    }
}
