// UTF-8 checking and the quoting of user text in one-line reasons.

#include "common/quoted.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kestrum {
namespace {

// A named byte string and whether validUtf8 must accept it; what also names the test instance.
struct Utf8Case {
    const char* what;
    std::string bytes;
    bool valid;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, IsValidOnlyWhenWellFormed) { EXPECT_EQ(validUtf8(GetParam().bytes), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    ::testing::Values(Utf8Case{"empty", "", true}, Utf8Case{"ascii_longer_than_a_word", "Text1(0),2.5,carbon", true},
                      Utf8Case{"chinese", "碳钢线SWC", true}, Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", true},
                      Utf8Case{"highest_code_point", "\xF4\x8F\xBF\xBF", true},
                      Utf8Case{"beyond_unicode", "\xF4\x90\x80\x80", false},
                      Utf8Case{"overlong_two_bytes", "\xC0\xAF", false},
                      Utf8Case{"overlong_three_bytes", "\xE0\x80\xAF", false},
                      Utf8Case{"overlong_four_bytes", "\xF0\x80\x80\xAF", false},
                      Utf8Case{"surrogate", "\xED\xA0\x80", false}, Utf8Case{"last_before_surrogates", "\xED\x9F\xBF", true},
                      Utf8Case{"lone_continuation", "abc\x80", false},
                      Utf8Case{"cut_short_after_ascii_word", "abcdefgh\xE7\xA2", false},
                      Utf8Case{"gbk_bytes", "\xCC\xBC\xB8\xD6", false}, Utf8Case{"lead_byte_f5", "\xF5\x80\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.what); });

// The whole-text check agrees with reading the text one sequence at a time,
// over random bytes biased towards the bytes that make UTF-8 hard.
TEST(Utf8, WholeTextCheckAgreesWithReadingEachSequence)
{
    // The fixed seed makes every run draw the same strings, so a failing round can be repeated.
    std::mt19937 rng(2007);
    const unsigned char interesting[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                         0xDF, 0xE0, 0xE7, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 200000; ++round) {
        // Strings are 0 to 11 bytes long. Each byte comes from the list above half the time and
        // from all 256 values otherwise.
        std::string s(rng() % 12, '\0');
        for (char& c : s)
            c = static_cast<char>(rng() % 2 ? interesting[rng() % sizeof interesting] : rng() % 256);
        bool bySequence = true;
        // Walks the text one sequence at a time with utf8Length, which returns 0 for a malformed
        // sequence. The loop stops at the first 0, and an empty string counts as valid.
        for (std::size_t i = 0; i < s.size() && bySequence;) {
            const std::size_t length = utf8Length(std::string_view(s).substr(i));
            bySequence = length != 0;
            i += length;
        }
        // PrintToString writes the drawn bytes into the failure message, so the failing input can
        // be read off the log.
        ASSERT_EQ(validUtf8(s), bySequence) << ::testing::PrintToString(s);
    }
}

TEST(Quoted, ShowsInvisibleAndBrokenBytesAsEscapes)
{
    EXPECT_EQ(quoted("Text1(0)"), "'Text1(0)'");
    EXPECT_EQ(quoted("\xEF\xBB\xBFText1(0)"), "'\\ufeffText1(0)'");
    EXPECT_EQ(quoted("a\tb\nc"), "'a\\tb\\nc'");
    EXPECT_EQ(quoted("\xB8\xD6"), "'\\xb8\\xd6'");
    EXPECT_EQ(quoted("碳钢线"), "'碳钢线'");
}

}  // namespace
}  // namespace kestrum
