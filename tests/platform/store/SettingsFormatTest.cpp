/*
 * Pins down the text form of the settings: what write produces, what read accepts and what it
 * refuses. The first test fixes the exact text, the second sends hard values through write and
 * read and compares them with the start, and the third reads lines that write itself would not
 * produce. The damage table then feeds read one broken text at a time and expects no settings,
 * along with a problem text that names the place.
 */
#include "platform/store/SettingsFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace platform;
using namespace std::string_literals;

namespace {
// Ends the header line as read requires; the damage table shows that a header without its line end
// is refused.
const std::string header = std::string(SettingsFormat::header) + "\n";

// Gives all 256 byte values, rising or falling, so NUL, quotes, backslashes, line ends and bytes
// that are not valid UTF-8 all occur.
std::string everyByte(bool reversed) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(reversed ? 255 - i : i);
    return bytes;
}
}  // namespace

TEST(SettingsFormatTest, WritesOneReadableLinePerEntryAfterTheHeader) {
    Settings settings{{"isMusicOn", 1},
                      {"matchNumber", -1},
                      {"message", "Sorry!\nYou loose the International Cup."s},
                      {"odd \"key\"", "tab\there, bell\x07, back\\slash, ⚽"s}};
    // Line ends, tabs, quotes and backslashes get short escapes and the bell becomes \x07 with two
    // hex digits, while the UTF-8 bytes of the ball stay as they are.
    EXPECT_EQ(SettingsFormat::write(settings),
              "touchline-settings 1\n"
              "i \"isMusicOn\" 1\n"
              "i \"matchNumber\" -1\n"
              "s \"message\" \"Sorry!\\nYou loose the International Cup.\"\n"
              "s \"odd \\\"key\\\"\" \"tab\\there, bell\\x07, back\\\\slash, ⚽\"\n");
}

TEST(SettingsFormatTest, EveryByteAndTheWholeIntegerRangeComeBackExactly) {
    // INT_MIN is the hard number: its digits, 2147483648, are one more than INT_MAX, so the range
    // check has to take the sign into account. The strings with a NUL give their length, 10 and 1,
    // because the literal alone would end at the NUL.
    Settings settings{{everyByte(false), everyByte(true)},
                      {"", ""s},
                      {"lowest", INT_MIN},
                      {"highest", INT_MAX},
                      {"zero", 0},
                      {std::string("nul\0inside", 10), std::string("\0", 1)}};
    std::string problem;
    auto back = SettingsFormat::read(SettingsFormat::write(settings), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, settings);
}

TEST(SettingsFormatTest, ReadsWhatAPersonMightWriteByHand) {
    std::string problem;
    // Hex digits count in either case: 4A and 4a are both 74, the letter J. Leading zeros are
    // allowed, so 007 gives 7.
    auto settings = SettingsFormat::read(header + "s \"upper\" \"\\x4A\\x4a\"\ni \"leadingZeros\" 007\n", problem);
    ASSERT_TRUE(settings) << problem;
    EXPECT_EQ(*settings, (Settings{{"upper", "JJ"s}, {"leadingZeros", 7}}));

    // A header with no entries is a valid, empty set of settings, unlike a file with no bytes.
    auto headerOnly = SettingsFormat::read(header, problem);
    ASSERT_TRUE(headerOnly) << problem;
    EXPECT_TRUE(headerOnly->empty());
}

struct DamagedText {
    const char* what;
    std::string text;
    const char* problemMentions;
};

class SettingsFormatDamageTest : public ::testing::TestWithParam<DamagedText> {};

TEST_P(SettingsFormatDamageTest, IsRefusedWithTheLineThatIsWrong) {
    std::string problem;
    // Damage in one line refuses the whole text; the sound entries before it are not handed back.
    EXPECT_FALSE(SettingsFormat::read(GetParam().text, problem)) << GetParam().what;
    EXPECT_NE(problem.find(GetParam().problemMentions), std::string::npos) << GetParam().what << ": " << problem;
}

// A last line without its line end is refused even if it looks whole, since 2 may be what is left
// of 25. The two range cases lie one step outside an int on either side. A repeated key is an
// error on its second line, even when the two entries differ in type.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFormatDamageTest,
    ::testing::Values(DamagedText{"empty file", "", "empty"},
                      DamagedText{"another program's file", "[Settings]\nvolume=3\n", "line 1"},
                      DamagedText{"a later version", "touchline-settings 2\n", "line 1"},
                      DamagedText{"header cut off", "touchline-settings 1", "line 1"},
                      DamagedText{"last line cut off", header + "i \"a\" 1\ni \"b\" 2", "line 3"},
                      DamagedText{"blank line", header + "\ni \"a\" 1\n", "line 2"},
                      DamagedText{"unknown type", header + "f \"a\" 1.5\n", "line 2"},
                      DamagedText{"two spaces", header + "i  \"a\" 1\n", "line 2"},
                      DamagedText{"key not quoted", header + "i a 1\n", "line 2"},
                      DamagedText{"quote not closed", header + "s \"a\" \"open\n", "line 2"},
                      DamagedText{"unknown escape", header + "s \"a\" \"\\q\"\n", "line 2"},
                      DamagedText{"escape at the end", header + "s \"a\" \"\\\n", "line 2"},
                      DamagedText{"one hex digit", header + "s \"a\" \"\\x4\"\n", "line 2"},
                      DamagedText{"not hex", header + "s \"a\" \"\\xzz\"\n", "line 2"},
                      DamagedText{"raw tab in quotes", header + "s \"a\" \"\t\"\n", "line 2"},
                      DamagedText{"letters in a number", header + "i \"a\" 12a\n", "line 2"},
                      DamagedText{"plus sign", header + "i \"a\" +5\n", "line 2"},
                      DamagedText{"no number", header + "i \"a\" \n", "line 2"},
                      DamagedText{"above the integer range", header + "i \"a\" 2147483648\n", "out of range"},
                      DamagedText{"below the integer range", header + "i \"a\" -2147483649\n", "out of range"},
                      DamagedText{"integer entry holding text", header + "i \"a\" \"1\"\n", "line 2"},
                      DamagedText{"string entry holding a number", header + "s \"a\" 1\n", "line 2"},
                      DamagedText{"text after the value", header + "i \"a\" 1 2\n", "line 2"},
                      DamagedText{"windows line ends", header + "i \"a\" 1\r\n", "line 2"},
                      DamagedText{"key twice", header + "i \"a\" 1\ns \"a\" \"x\"\n", "line 3"}));
