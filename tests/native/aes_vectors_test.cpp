// The cipher against the AES validation suite's known answers (electronic code book, 128-,
// 192- and 256-bit keys): one test per vector, named after its set, key size, direction and
// place in the set, so that a failure says which vector broke.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "crypto/cRijndael.h"
#include "fakes/Bytes.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/native/IconvCodePage.h"

namespace zelvani {
namespace {

using testing::FromHex;
using testing::ToHex;

struct AesVector {
    std::string set;  // GFSbox, KeySbox, VarKey, VarTxt, MMT or MCT
    int bits = 0;
    bool encrypt = true;
    std::string key, input, output;
    int line = 0;
    std::string name;
};

void PrintTo(const AesVector& vector, std::ostream* out) {
    *out << vector.set << ' ' << vector.bits << (vector.encrypt ? " E" : " D") << ", line " << vector.line;
}

// The vectors file: one vector a line, "SET BITS E|D KEY INPUT OUTPUT" in hexadecimal; lines
// beginning with # are comments.
std::vector<AesVector> LoadVectors() {
    std::vector<AesVector> vectors;
    std::ifstream in(ZELVANI_TEST_DATA "/aes-ecb-avs.txt");
    std::map<std::string, int> counts;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        AesVector vector;
        std::string direction;
        fields >> vector.set >> vector.bits >> direction >> vector.key >> vector.input >> vector.output;
        vector.encrypt = direction == "E";
        vector.line = line;
        const std::string group = vector.set + std::to_string(vector.bits) + direction;
        vector.name = group + "_" + std::to_string(++counts[group]);
        vectors.push_back(std::move(vector));
    }
    return vectors;
}

const std::vector<AesVector>& Vectors() {
    static const std::vector<AesVector> vectors = LoadVectors();
    return vectors;
}

TEST(AesVectorsFile, HoldsEverySetOfTheSuiteWhole) {
    std::map<std::string, int> groups;
    for (const AesVector& vector : Vectors()) ++groups[vector.set + " " + std::to_string(vector.bits)];
    EXPECT_EQ(Vectors().size(), 1699u);
    const std::map<std::string, int> expected{
        {"GFSbox 128", 7},     {"GFSbox 192", 6},     {"GFSbox 256", 5},   {"KeySbox 128", 21},
        {"KeySbox 192", 24},   {"KeySbox 256", 16},   {"VarKey 128", 128}, {"VarKey 192", 192},
        {"VarKey 256", 256},   {"VarTxt 128", 128},   {"VarTxt 192", 128}, {"VarTxt 256", 128},
        {"MMT 128", 20},       {"MMT 192", 20},       {"MMT 256", 20},     {"MCT 128", 200},
        {"MCT 192", 200},      {"MCT 256", 200}};
    EXPECT_EQ(groups, expected);
    for (const AesVector& vector : Vectors()) {
        SCOPED_TRACE(vector.name);
        EXPECT_EQ(vector.key.size(), static_cast<size_t>(vector.bits / 4));
        EXPECT_EQ(vector.input.size() % 32, 0u);
        EXPECT_EQ(vector.input.size(), vector.output.size());
    }
}

class AesVectorTest : public ::testing::TestWithParam<AesVector> {
protected:
    testing::RecordingMessageBox messages;
    platform::IconvCodePage936 codePage;
    crypto::cRijndael cipher{messages, codePage};

    // Each 16-byte block of `data` on its own, once, in the given direction.
    void EachBlock(std::vector<uint8_t>& data, bool encrypt) const {
        for (int32_t at = 0; at + crypto::cRijndael::kBlockBytes <= static_cast<int32_t>(data.size());
             at += crypto::cRijndael::kBlockBytes) {
            if (encrypt) {
                cipher.BlockEncrypt(data, data, at, at);
            } else {
                cipher.BlockDecrypt(data, data, at, at);
            }
        }
    }
};

TEST_P(AesVectorTest, GivesTheKnownAnswer) {
    const AesVector& vector = GetParam();
    SCOPED_TRACE("aes-ecb-avs.txt line " + std::to_string(vector.line));
    ASSERT_EQ(cipher.SetCipherKey(FromHex(vector.key), vector.bits), 0);

    std::vector<uint8_t> data = FromHex(vector.input);
    const int rounds = vector.set == "MCT" ? 1000 : 1;
    for (int round = 0; round < rounds; ++round) EachBlock(data, vector.encrypt);
    EXPECT_EQ(ToHex(data), vector.output);

    // The single-application sets hold the other way round as well.
    if (rounds == 1) {
        std::vector<uint8_t> back = FromHex(vector.output);
        EachBlock(back, !vector.encrypt);
        EXPECT_EQ(ToHex(back), vector.input);
    }
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Avs, AesVectorTest, ::testing::ValuesIn(Vectors()),
                         [](const ::testing::TestParamInfo<AesVector>& info) { return info.param.name; });

}  // namespace
}  // namespace zelvani
