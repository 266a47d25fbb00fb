/*
 * Checks the Base64 encoder and decoder. Fixed vectors are encoded and then decoded back,
 * formatted output is checked for where its line feeds fall, and each decoding failure or warning
 * is read from the XmlError out-parameter after the call.
 */
#include "formats/xml/Base64.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

struct EncodeCase {
    const char* data;
    const char* text;
};

// Every 3 bytes become 4 characters, and a final 1 or 2 bytes are padded with "==" or "=". For
// example, "foob" is "Zm9v" followed by "Yg==".
const EncodeCase kEncodeCases[] = {
    {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesWithPadding) {
    for (const EncodeCase& c : kEncodeCases) {
        std::vector<uint8_t> data = Bytes(c.data);
        std::string text = Base64::Encode(data.data(), data.size(), false);
        EXPECT_EQ(text, c.text);
        // The length leaves room for a terminating null: "foobar" encodes to 8 characters, so the
        // length must be at least 9.
        EXPECT_LE(text.size() + 1, Base64::EncodedLength(data.size(), false));
        XmlError error;
        // Decoding the reference text rather than the produced text keeps a faulty Encode from
        // hiding a matching Decode fault.
        EXPECT_EQ(Base64::Decode(c.text, &error), data) << c.text;
        EXPECT_EQ(error, XmlError::None);
    }
}

TEST(Base64, FormattedTextBreaksEvery72Characters) {
    std::vector<uint8_t> data(150);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    std::string text = Base64::Encode(data.data(), data.size(), true);
    // 150 bytes make 50 groups, which is 200 characters. These are split into lines of 72, 72 and
    // 56, with a line feed after the two full lines only.
    ASSERT_EQ(text.size(), 200u + 2);
    EXPECT_EQ(text[72], '\n');
    EXPECT_EQ(text[145], '\n');
    EXPECT_EQ(text.size() + 1, Base64::EncodedLength(data.size(), true));
    // 54 bytes fill exactly one line, which still ends with a line feed.
    EXPECT_EQ(Base64::Encode(data.data(), 54, true).back(), '\n');
    // 53 bytes also give 72 characters, with the last group padded, yet no line feed follows. Only
    // a complete run of 54 input bytes ends a line.
    EXPECT_EQ(Base64::Encode(data.data(), 53, true).find('\n'), std::string::npos);
    XmlError error;
    EXPECT_EQ(Base64::Decode(text.c_str(), &error), data);
    EXPECT_EQ(error, XmlError::None);
}

TEST(Base64, SkipsBlanks) {
    XmlError error;
    EXPECT_EQ(Base64::Decode(" Zm9v\r\n\tYmFy ", &error), Bytes("foobar"));
    EXPECT_EQ(error, XmlError::None);
}

TEST(Base64, RejectsIllegalCharacters) {
    XmlError error;
    EXPECT_EQ(Base64::DecodedSize("Zm9v*mFy", &error), 0u);
    EXPECT_EQ(error, XmlError::Base64IllegalCharacter);
    uint8_t out[8];
    EXPECT_FALSE(Base64::Decode("Zm9v-mFy", out, sizeof out, &error));
    EXPECT_EQ(error, XmlError::Base64IllegalCharacter);
    // The vector form reports failure as an empty result, dropping even the "Zm9v" that decoded
    // correctly.
    EXPECT_TRUE(Base64::Decode("Zm9v*", &error).empty());
}

TEST(Base64, RefusesABufferOneByteTooSmall) {
    uint8_t out[5];
    XmlError error;
    // "Zm9vYmFy" decodes to six bytes, so a five-byte buffer is one byte short.
    EXPECT_FALSE(Base64::Decode("Zm9vYmFy", out, 5, &error));
    EXPECT_EQ(error, XmlError::Base64BufferTooSmall);
    uint8_t exact[6];
    size_t written = 0;
    EXPECT_TRUE(Base64::Decode("Zm9vYmFy", exact, 6, &error, &written));
    EXPECT_EQ(error, XmlError::None);
    EXPECT_EQ(written, 6u);
}

TEST(Base64, WarnsAboutTruncatedText) {
    XmlError error;
    // The two leftover characters still count as one byte, giving 3 from "Zm9v" plus 1.
    EXPECT_EQ(Base64::DecodedSize("Zm9vYg", &error), 4u);
    EXPECT_EQ(error, XmlError::Base64DataSizeNotMultipleOf4);
    EXPECT_EQ(Base64::Decode("Zm9vYg", &error), Bytes("foob"));
    EXPECT_EQ(error, XmlError::Base64Truncated);
    // Padding before the buffer is full also means the text was cut short.
    uint8_t out[4];
    size_t written = 0;
    EXPECT_TRUE(Base64::Decode("Zg==", out, sizeof out, &error, &written));
    EXPECT_EQ(error, XmlError::Base64Truncated);
    EXPECT_EQ(written, 1u);
}

}  // namespace
