/*
 * Checks that parsing one section of INI text and setting entries in it agree with each other.
 * Hand-picked texts fix what the parser accepts, and the other tests write values with
 * set_ini_entries() and expect parse_ini_section() to return them unchanged. Values that could not
 * survive that round trip have to be refused.
 */
#include "platform/storage/ini_text.h"

#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;
using runtime::IniEntry;
using runtime::IniSection;

// Text without the section gives an empty one. Names of sections and keys depend on case, the last
// of two equal keys wins, and a comment mark counts only at the start of a line. One pair of
// enclosing quotes is removed, which protects blanks. Zero bytes are dropped but other odd bytes
// are kept, and a broken or overlong header does not end the section.
TEST(IniText, ReadsWhatAHostMayServe) {
  const struct {
    std::string text;
    IniSection expected;
  } cases[] = {
      {"", {}},
      {"<html>Not found</html>", {}},
      {"\xEF\xBB\xBF[s]\r\na=1\r\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"[s]\na=#one#two; x=y [z]\n", {{"a", "#one#two; x=y [z]"}}},
      {"[s]\n a = \" kept \" \nb=say \"hi\"\nc=\n",
       {{"a", " kept "}, {"b", "say \"hi\""}, {"c", ""}}},
      {"a=0\n[S]\na=1\n[s]\nA=2\n;b=3\n#c=4\n[t]\nd=5\n", {{"A", "2"}}},
      {"[s]\na=1\na=2\n", {{"a", "2"}}},
      {"[s]\na=x\0y\nb=\xFF\xFE\n"s, {{"a", "xy"}, {"b", "\xFF\xFE"}}},
      {"[s]\n[unclosed\na=1\n", {{"a", "1"}}},
      {"[s]\n[" + std::string(1000, 'x') + "]\na=1\n", {{"a", "1"}}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(*parse_ini_section(text, "s"), expected) << text;
  }
}

// The second write goes through the text of the first, so quoting must survive being copied as
// well as being read.
TEST(IniText, ValuesSurviveBeingWrittenAndLaterWrites) {
  for (const char* value :
       {"", "Belum Di Rilis", " blanks\t", "\"", "\"quoted\"", "\" both \"", "#a;b=c", "<<<END"}) {
    const auto once = set_ini_entries("", "s", std::vector<IniEntry>{{"a", value}});
    const auto twice = set_ini_entries(*once, "s", std::vector<IniEntry>{{"b", "1"}});
    EXPECT_EQ(*parse_ini_section(*twice, "s"), (IniSection{{"a", value}, {"b", "1"}})) << *twice;
  }
}

// A line break would end the value early: the first one would read back as a=a and b=c. A zero
// byte would be dropped on reading.
TEST(IniText, RefusesValuesThatWouldNotReadBack) {
  for (const std::string& value : {"a\nb=c"s, "a\rb"s, "a\0b"s}) {
    EXPECT_FALSE(set_ini_entries("", "s", std::vector<IniEntry>{{"a", value}}));
  }
}

TEST(IniText, AWrittenValueReadsBackWhateverBytesTheFileHeld) {
  const std::vector<std::string> pieces = {"[",  "]",  "[s]", "=",   "\"",
                                           ";",  "#",  " ",   "\t",  "\r\n",
                                           "\n", "\r", "a",   "\0"s, "\xEF\xBB\xBF"};
  const std::vector<IniEntry> entry = {{"key", "value"}};
  // A fixed seed and plain remainders give the same texts in every run.
  std::mt19937 random(1);
  for (int round = 0; round < 20'000; ++round) {
    std::string text;
    for (auto count = random() % 30; count > 0; --count) {
      text += pieces[random() % pieces.size()];
    }
    // The pieces cannot spell the key, so the entry is added to whatever the parser finds in the
    // random text, and all the rest must stay as it was.
    IniSection expected = *parse_ini_section(text, "s");
    expected["key"] = "value";
    ASSERT_EQ(*parse_ini_section(*set_ini_entries(text, "s", entry), "s"), expected)
        << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace platform
