#include "Models/VideoEpisode.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace corvale;
using test::dictionary;

TEST(VideoEpisodeTest, NameFallsBackToTheEpisodeNumber) {
    const struct {
        const char* json;
        const char* name;
    } cases[] = {
        {R"({})", "Episode"},
        {R"({"name":"","episode_number":7})", "Episode 7"},
        {R"({"episode_number":"7"})", "Episode"},
        {R"({"name":"Pilot","episode_number":1})", "Pilot"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoEpisode::fromDictionary(dictionary(c.json)).name, QString::fromUtf8(c.name)) << c.json;
}

TEST(VideoEpisodeTest, UsableDefinitionsBecomeResolutionsElseTheDefaultsApply) {
    const auto parsed = VideoEpisode::fromDictionary(dictionary(
        R"({"id":11,"definition":[{"name":"720p","play_url":"http://h/720.m3u8","file_size":1024},{},
            {"name":"1080p"},{"name":"540p","play_url":"","file_size":"5"}]})"));
    EXPECT_EQ(parsed.id, 11);
    const QList<EpisodeResolution> expected{{QStringLiteral("720p"), QStringLiteral("http://h/720.m3u8"), 1024},
                                            {QStringLiteral("540p"), QString(), 0}};
    EXPECT_EQ(parsed.resolutions, expected);

    for (const char* json : {R"({"definition":[{"name":"720p"},{"name":"1080p"}]})", R"({"definition":"720p"})",
                             R"({"definition":[{"name":"720p","play_url":"x"},3]})", R"({})"}) {
        const auto episode = VideoEpisode::fromDictionary(dictionary(json));
        EXPECT_EQ(episode.resolutions, VideoEpisode::defaultResolutions()) << json;
    }
    EXPECT_EQ(VideoEpisode::defaultResolutions().size(), 3);
    EXPECT_EQ(VideoEpisode::defaultResolutions().last().resolution, QStringLiteral("4K"));
}
