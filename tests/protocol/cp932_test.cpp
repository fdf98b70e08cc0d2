#include "protocol/cp932.h"

#include <gtest/gtest.h>

TEST(Cp932, RoundTripsJapaneseAndAscii) {
    const std::string utf8 = "層の特性 LAYER ｶﾅ　end";
    auto sjis = torvi::utf8ToCp932(utf8);
    ASSERT_TRUE(sjis.has_value());
    // 層 is 0x91 0x77 in code page 932; a half-width katakana takes one byte.
    EXPECT_EQ(static_cast<unsigned char>((*sjis)[0]), 0x91);
    EXPECT_EQ(static_cast<unsigned char>((*sjis)[1]), 0x77);
    EXPECT_EQ(torvi::cp932ToUtf8(*sjis).value(), utf8);
}

TEST(Cp932, RefusesWhatItCannotConvert) {
    EXPECT_FALSE(torvi::utf8ToCp932("\xF0\x9F\x98\x80").has_value());  // an emoji
    EXPECT_FALSE(torvi::utf8ToCp932("\xC3").has_value());              // truncated UTF-8
    EXPECT_FALSE(torvi::cp932ToUtf8("\x81").has_value());              // lone lead byte
}
