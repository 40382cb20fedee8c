// The cost of building, encrypting and signing one request, and the throughput of decoding a 1 MB enciphered
// envelope, each next to the floor of the same work done with OpenSSL and the JSON parser directly. After the run
// the ratios are printed; decoding should stay within 2x of its floor.
#include "Networking/CryptoService.h"
#include "Networking/EncryptedRequestBuilder.h"
#include "Networking/ResponseDecoder.h"
#include "Networking/TimeStampManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <map>
#include <string>

using namespace corvale;

namespace {

// Both sides of each comparison use these same values. rawCipher hands the keys and the IV to
// OpenSSL as bare pointers without a length, and AES-256-CBC reads 32 key bytes and 16 IV bytes,
// so a shorter string here would be read past its end.
const APIConfiguration config{QStringLiteral("http://127.0.0.1:8080"),
                              QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"),
                              QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA543210"), QStringLiteral("0123456789abcdef"),
                              QStringLiteral("signingkeysigningkeysigningkey12")};

// Shared by the API benchmark and its floor, so both serialise the same three values.
const QVariantMap requestParameters{
    {QStringLiteral("show_id"), 101}, {QStringLiteral("episode_id"), 10102}, {QStringLiteral("resolution"), 4}};

QByteArray rawCipher(bool encrypt, const QByteArray& input, const QString& key) {
    const auto keyBytes = key.toUtf8();
    const auto ivBytes = config.iv.toUtf8();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(keyBytes.constData()),
                      reinterpret_cast<const unsigned char*>(ivBytes.constData()), encrypt ? 1 : 0);
    // CBC padding adds 1 to 16 bytes, so one extra block is enough: 32 bytes of input encrypt to
    // 48. The buffer may stay uninitialised because it is cut to the written length before it is
    // returned.
    QByteArray out(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                     reinterpret_cast<const unsigned char*>(input.constData()), int(input.size()));
    // The final call handles the last block, adding the padding when encrypting and stripping it
    // when decrypting. Its output goes right after the bytes already written.
    EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    out.truncate(written + last);
    return out;
}

// About 1 MB of envelope: pages of show objects, as the list endpoints send them.
QByteArray envelopeJSON() {
    QJsonArray list;
    QByteArray json;
    // The size only changes when the list is serialised again, so the loop can end only right
    // after such a pass, and the returned text holds every show appended so far.
    for (int i = 0; json.size() < 1024 * 1024; ++i) {
        list.append(QJsonObject{
            {QStringLiteral("id"), 1000 + i},
            {QStringLiteral("name"), QStringLiteral("总裁的契约新娘 %1").arg(i)},
            {QStringLiteral("poster_path"), QStringLiteral("https://img.example.com/posters/%1.webp").arg(i)},
            {QStringLiteral("overview"), QStringLiteral("A night-shift nurse learns she is heir to an empire.")},
            {QStringLiteral("score"), 8.5},
            {QStringLiteral("number_of_episodes"), 60},
            {QStringLiteral("content_type"), 5},
            {QStringLiteral("genres"),
             QJsonArray{QJsonObject{{QStringLiteral("id"), 11}, {QStringLiteral("name"), QStringLiteral("爱情")}}}},
        });
        // Each pass serialises the whole list again, so it runs on one show in 64: at i = 0 with 1
        // show, at i = 64 with 65, and so on. The result may overshoot 1 MiB by up to 64 shows.
        if (i % 64 == 0)
            json = QJsonDocument(QJsonObject{{QStringLiteral("code"), QStringLiteral("100000")},
                                             {QStringLiteral("msg"), QStringLiteral("success")},
                                             {QStringLiteral("time"), 1700000000},
                                             {QStringLiteral("data"), QJsonObject{{QStringLiteral("list"), list}}}})
                       .toJson(QJsonDocument::Compact);
    }
    return json;
}

const QByteArray& encipheredBody() {
    // Built once, on the first call. Both decode benchmarks make that call before their timed
    // loop, so neither is charged for it and both read identical bytes.
    static const QByteArray body = rawCipher(true, envelopeJSON(), config.responseKey).toBase64();
    return body;
}

void BM_RequestBuild_API(benchmark::State& state) {
    // A fixed clock gives the builder the same time that the floor writes into its signed text.
    TimeStampManager clock([] { return qint64(1700000000); });
    EncryptedRequestBuilder builder(config, clock);
    for (auto _ : state) {
        auto request = builder.buildRequest(QStringLiteral("/qorn/episode/detail"), HTTPMethod::GET, requestParameters);
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(BM_RequestBuild_API);

// The floor: serialise, encrypt, Base64 and one HMAC over the same text, with nothing around them.
void BM_RequestBuild_RawFloor(benchmark::State& state) {
    const auto signingKey = config.signingKey.toUtf8();
    for (auto _ : state) {
        const auto json = QJsonDocument(QJsonObject::fromVariantMap(requestParameters)).toJson(QJsonDocument::Compact);
        const auto p = rawCipher(true, json, config.requestKey).toBase64();
        // The time and the identifier are literals, so the floor pays only for joining the text,
        // not for producing them.
        const auto text = "/qorn/episode/detail-" + p + "-1700000000-6F9619FF-8B86-D011-B42D-00C04FC964FF";
        // Sized for the largest digest OpenSSL offers; SHA-256 fills 32 bytes of it and sets
        // length to 32.
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), signingKey.constData(), int(signingKey.size()),
             reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()), digest, &length);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_RequestBuild_RawFloor);

void BM_Decode1MB_API(benchmark::State& state) {
    const ResponseDecoder decoder(config);
    const auto& body = encipheredBody();
    for (auto _ : state) {
        auto response = decoder.decodeResponse(body);
        // A run marked this way reaches RatioReporter with its error flag set and is left out of
        // the ratios.
        if (!response)
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(response);
    }
    // Counts the Base64 text, about a third larger than the JSON inside it. The floor counts the
    // same bytes, so the two rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(BM_Decode1MB_API)->Unit(benchmark::kMillisecond);

// The floor: Base64, AES-256-CBC and the JSON parser over the same bytes.
void BM_Decode1MB_RawFloor(benchmark::State& state) {
    const auto& body = encipheredBody();
    for (auto _ : state) {
        // Undoes encipheredBody in reverse order: Base64 first, then decryption with the same
        // response key.
        const auto plaintext = rawCipher(false, QByteArray::fromBase64(body), config.responseKey);
        auto document = QJsonDocument::fromJson(plaintext);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(BM_Decode1MB_RawFloor)->Unit(benchmark::kMillisecond);

// Factor from a run's display unit to nanoseconds, so that times reported in different units can
// be divided by each other: 1.5 ms becomes 1.5e6. Nanoseconds take the default branch.
double nanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kMicrosecond:
        return 1e3;
    case benchmark::kMillisecond:
        return 1e6;
    case benchmark::kSecond:
        return 1e9;
    default:
        return 1;
    }
}

// Keeps each benchmark's time per iteration, to print the ratios after the run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class still prints the usual table; this override only adds the bookkeeping.
        ConsoleReporter::ReportRuns(runs);
        // One time per benchmark: the single run, or the median of repetitions.
        for (const auto& run : runs) {
            // Single repetitions pass this test too, each overwriting the one before. The median
            // wins because the library reports aggregates after the repetitions; mean, deviation
            // and the other aggregates are skipped.
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            // The key is the bare function name, without suffixes such as a repetition count, so
            // it matches the names main looks up.
            times[run.run_name.function_name] = run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit);
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints nothing when either side has no time, as when a filter left it out or it failed. With
    // 3e6 ns for the API and 2e6 ns for the floor it prints 1.50x.
    auto ratio = [&reporter](const char* api, const char* floor) {
        const auto a = reporter.times.find(api);
        const auto f = reporter.times.find(floor);
        if (a != reporter.times.end() && f != reporter.times.end() && f->second > 0)
            std::printf("%-28s %.2fx of %s\n", api, a->second / f->second, floor);
    };
    ratio("BM_RequestBuild_API", "BM_RequestBuild_RawFloor");
    ratio("BM_Decode1MB_API", "BM_Decode1MB_RawFloor");
    // Printed as a reminder only: the exit code is 0 whatever the ratios are.
    std::printf("(decoding should stay within 2x of its floor)\n");
    benchmark::Shutdown();
    return 0;
}
