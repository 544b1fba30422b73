/*
 * Measures the AES-128 block cipher on a 16 KiB buffer, and the codec's deciphering of the longest
 * stored body in the text table. EcbBuffer fills the buffer from a fixed seed, so every run gets
 * the same bytes. Each iteration then runs the cipher over every 16-byte block in place. The
 * decode benchmark chooses its body once, before timing starts.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "content/ContentCodec.h"
#include "content/ContentPassPhrase.h"
#include "content/TableFile.h"
#include "crypto/cRijndael.h"
#include "fakes/SilentMessageBox.h"
#include "platform/native/IconvCodePage.h"

namespace {

using namespace zelvani;

// 16 KiB is 1024 blocks of 16 bytes, so one iteration makes 1024 block calls.
constexpr size_t kBufferBytes = 16 * 1024;

void EcbBuffer(benchmark::State& state, bool encrypt) {
    testing::SilentMessageBox messages;
    platform::IconvCodePage936 codePage;
    crypto::cRijndael cipher(messages, codePage);
    cipher.SetCipherKey(std::vector<uint8_t>(16, 0x2B), 128);
    std::vector<uint8_t> buffer(kBufferBytes);
    std::mt19937 random(1);
    for (auto& b : buffer) b = static_cast<uint8_t>(random());
    for (auto _ : state) {
        // Input and output are the same block, so each iteration enciphers or deciphers the
        // previous iteration's result.
        for (size_t offset = 0; offset < buffer.size(); offset += 16) {
            if (encrypt)
                cipher.BlockEncrypt(buffer, buffer, static_cast<int32_t>(offset), static_cast<int32_t>(offset));
            else
                cipher.BlockDecrypt(buffer, buffer, static_cast<int32_t>(offset), static_cast<int32_t>(offset));
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferBytes));
}

void BM_Aes128EcbEncrypt16KiB(benchmark::State& state) { EcbBuffer(state, true); }
void BM_Aes128EcbDecrypt16KiB(benchmark::State& state) { EcbBuffer(state, false); }
BENCHMARK(BM_Aes128EcbEncrypt16KiB);
BENCHMARK(BM_Aes128EcbDecrypt16KiB);

void BM_DecodeLongestStoredBody(benchmark::State& state) {
    const content::MemoryTextTable table = content::ReadTableFile(ZELVANI_TEXT_TABLE);
    std::u16string longest;
    for (const auto& [number, text] : table.Texts())
        if (!text.empty() && (text[0] == u'#' || text[0] == u'$') && text.size() > longest.size()) longest = text;
    testing::SilentMessageBox messages;
    platform::IconvCodePage936 codePage;
    const content::ContentCodec codec(content::ContentPassPhrase(), messages, codePage);
    const std::u16string_view body = std::u16string_view(longest).substr(1);
    // DecodeText derives the key and builds a new cipher on every call, so that cost is timed as
    // well.
    for (auto _ : state) benchmark::DoNotOptimize(codec.DecodeText(body));
    // Each 16-byte group is written as 32 digits and two spaces, so 34 characters count as 16
    // bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (body.size() / 34 * 16)));
    state.SetLabel(std::to_string(body.size()) + " hex characters");
}
BENCHMARK(BM_DecodeLongestStoredBody);

}  // namespace

BENCHMARK_MAIN();
