// libFuzzer target for the subtitle parser and the loader's decoding chain: no input may crash, hang or yield a cue
// with a time that is not finite, and the parser's output is always sorted and numbered from 0.
#include "Services/SubtitleContentLoader.h"
#include "Services/SubtitleParser.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void checkEntries(const QList<corvale::SubtitleEntry>& entries, bool numbered) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        check(std::isfinite(entries[i].startTime) && std::isfinite(entries[i].endTime));
        check(!entries[i].text.isEmpty());
        if (numbered) {
            check(entries[i].index == i);
            check(i == 0 || entries[i - 1].startTime <= entries[i].startTime);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the name the text came from; the rest is the file.
    static const char* const names[] = {"a.srt", "a.vtt", "a.webvtt", "a.txt", "", "https://x/a.srt?x=1"};
    const QString name = QString::fromLatin1(names[data[0] % 6]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    const auto text = corvale::SubtitleContentLoader::decodeText(bytes);
    check(text.has_value() == !bytes.isEmpty());
    if (!text)
        return 0;
    checkEntries(corvale::SubtitleParser::parse(*text, name), true);
    checkEntries(corvale::SubtitleParser::parseSRT(*text), false);
    checkEntries(corvale::SubtitleParser::parseWebVTT(*text), false);
    if (const auto seconds = corvale::SubtitleParser::parseTimestamp(*text))
        check(std::isfinite(*seconds));
    return 0;
}
