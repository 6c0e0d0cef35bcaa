/*
 * Checks that a malformed song, or a song book that lacks a file, is refused with a message that
 * names the cause. Small songs are built as text around one good cue and then spoiled in one
 * place.
 */
#include "core/song.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace core {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string song_with_cue(const std::string& cue) {
  return R"({"title": "T", "audio": "a.ogg", "priority": 1, "text": "x", "scroll": [)" + cue + "]}";
}

constexpr const char* good_cue =
    R"({"time": 1, "clock": "gerak", "comparison": "at_least", "move": 50, "latch": 100})";

TEST(SongFile, SaysWhatIsMalformed) {
  ASSERT_TRUE(parse_song(song_with_cue(good_cue)));
  // Replaces the first match only, and the text to replace must occur in good_cue, or replace()
  // throws.
  const auto cue_with = [](const std::string& from, const std::string& to) {
    std::string cue = good_cue;
    return song_with_cue(cue.replace(cue.find(from), from.size(), to));
  };
  const std::pair<std::string, const char*> cases[] = {
      {"{", "parse error"},
      {R"({"title": "T"})", "audio"},
      {song_with_cue(""), "neither lines nor"},
      {cue_with("100", "101"), "no latch 101"},
      {cue_with("gerak", "jam"), "clock"},
      {cue_with("50", "\"far\""), "must be number"},
  };
  for (const auto& [text, reason] : cases) {
    const auto song = parse_song(text);
    ASSERT_FALSE(song) << text;
    EXPECT_THAT(song.failure().message, HasSubstr(reason));
  }
}

TEST(SongBook, NamesTheFileThatIsMissingOrMalformed) {
  const support::TemporaryFolder content;
  // Loads the folder anew on each call, so the checks can go from no song, to a song without its
  // audio, to JSON that is not an object.
  const auto failure = [&] { return load_song_book(content.path()).failure().message; };
  EXPECT_THAT(failure(), HasSubstr("songs/1.json"));

  std::filesystem::create_directory(content / "songs");
  support::write_file(content / "songs/1.json", song_with_cue(good_cue));
  EXPECT_THAT(failure(), HasSubstr("audio/a.ogg"));

  support::write_file(content / "songs/1.json", "[]");
  EXPECT_THAT(failure(), AllOf(HasSubstr("malformed"), HasSubstr("songs/1.json")));
}

}  // namespace
}  // namespace core
