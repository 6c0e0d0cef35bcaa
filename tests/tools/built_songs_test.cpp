/*
 * Tests the song sources together with the audio built from them. BuiltSong runs once for each
 * .song file: it composes the source to learn when notes should sound, decodes the finished audio,
 * and measures its loudness and the moment at which each cued note's pitch sets in. The two later
 * tests need no audio; one follows the scroll cues to see how high a sounding row gets, the other
 * compares words across songs. Since sources are composed anew here, audio left from an earlier
 * state of a source can fail.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cctype>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <numeric>
#include <span>

#include "platform/owned.h"
#include "platform/truetype_face.h"
#include "song/composer.h"
#include "song/parser.h"

namespace song {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> song_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(KARAOKE_SONG_SOURCES)) {
    if (entry.path().extension() == ".song") {
      names.push_back(entry.path().stem());
    }
  }
  // A folder is listed in no fixed order; sorting keeps the order of the tests stable.
  std::ranges::sort(names);
  return names;
}

fs::path source_of(const std::string& name) {
  return fs::path(KARAOKE_SONG_SOURCES) / (name + ".song");
}

struct Audio {
  int rate = 0;
  std::vector<float> mono;
  float peak = 0;  ///< Of either channel.
};

// Expects two interleaved channels. A file that cannot be opened gives no samples, which the
// length check in the test catches.
Audio decode(const fs::path& path) {
  SF_INFO info{};
  const platform::Owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_READ, &info));
  Audio audio{info.samplerate, {}, 0};
  std::vector<float> block(8192);
  // The even block size keeps the two samples of a frame together.
  while (const sf_count_t count = file ? sf_read_float(file.get(), block.data(), 8192) : 0) {
    for (sf_count_t at = 0; at < count; at += 2) {
      audio.mono.push_back((block[at] + block[at + 1]) / 2);
      audio.peak = std::max({audio.peak, std::abs(block[at]), std::abs(block[at + 1])});
    }
  }
  return audio;
}

// Mean power relative to full scale: a steady 0.1 has a mean square of 0.01, which is -20 dB. The
// span must not be empty.
double decibels(std::span<const float> samples) {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return 10 * std::log10(energy / samples.size());
}

/// How far from `time`, within a tenth of a second, the sound at the key's pitch rises most.
double onset_error(const Audio& audio, double time, int key) {
  constexpr int reach = 100;  // Milliseconds, like the window.
  constexpr int window = 30;
  // Key 69 is 440 Hz and 12 keys double it, so key 81 gives 880 Hz.
  const double frequency = 440 * std::exp2((key - 69) / 12.0);
  // Millisecond 0 lies 130 ms before `time`, which leaves room for the reach and one window. The
  // audio must extend that far to both sides, or the at() below throws.
  const auto frame = [&](int millisecond) {
    return std::lround((time + (millisecond - reach - window) / 1000.0) * audio.rate);
  };

  // The guide's mallet also rings two octaves up, more faintly but clear of the band's chords.
  std::vector<double> rises(2 * reach + 1);
  for (const auto& [partial, weight] : {std::pair{1, 1}, {4, 8}}) {
    // Multiplying by a turning phase and summing shows how much of this one frequency a stretch
    // holds, wherever in its swing the tone begins.
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * partial * frequency / audio.rate);
    std::complex<double> phase = 1;
    // Running totals, one for each millisecond, so that the sum over a window is the difference of
    // two entries.
    std::vector<std::complex<double>> sums{0};
    for (int millisecond = 0; millisecond < 2 * (reach + window); ++millisecond) {
      sums.push_back(sums.back());
      for (long at = frame(millisecond); at < frame(millisecond + 1); ++at, phase *= turn) {
        sums.back() += phase * static_cast<double>(audio.mono.at(at));
      }
    }
    for (std::size_t at = 0; at < rises.size(); ++at) {
      // The two windows meet at millisecond at + 30, which is `time` plus (at - 100) ms. The last
      // index, 200, reaches entry 260, the final total.
      const auto before = sums[at + window] - sums[at];
      const auto after = sums[at + 2 * window] - sums[at + window];
      rises[at] += weight * (std::abs(after) - std::abs(before));
    }
  }
  // Index 100 is `time` itself, so a maximum at 112 means that the sound comes 0.012 s late.
  return (std::ranges::max_element(rises) - rises.begin() - reach) / 1000.0;
}

/// The times at which the song's cues say that a note begins.
std::vector<double> cue_times(const Composition& composition, const Recording& recording) {
  std::vector<double> times;
  times.reserve(composition.song.pointer.size());
  for (const core::pointer_cue& cue : composition.song.pointer) {
    times.push_back(cue.time);
  }
  // Steps fall on the lines' first notes, and windows open around them.
  if (times.empty()) {
    for (std::size_t line = 0; line < composition.source->lines.size(); ++line) {
      times.push_back(recording.timing.onset({line, 0}));
    }
  }
  return times;
}

class BuiltSong : public testing::TestWithParam<std::string> {};

TEST_P(BuiltSong, IsEvenlyLoudAndHasItsNotesAtItsCues) {
  const auto typeface = platform::TrueTypeFace::open(KARAOKE_FONT);
  const auto composition = compose_file(source_of(GetParam()), **typeface);
  ASSERT_TRUE(composition) << composition.failure().message;
  const std::optional<Recording>& recording = composition->recording;
  if (!recording) {
    return;  // The song that lends the recording is tested.
  }
  const fs::path built_in = fs::path(KARAOKE_CONTENT_DIR) / "audio" / composition->song.audio;
  const Audio audio = decode(
      fs::exists(built_in) ? built_in : fs::path(KARAOKE_HOST_DIR) / composition->song.audio);
  // More than one second is needed, since the first second is also measured on its own below.
  ASSERT_GT(audio.mono.size(), audio.rate);

  // Taken from the single channels, because their mean could hide a peak in one of them.
  EXPECT_LT(audio.peak, 0.99);
  // Accepts -20.5 to -17.5 dB over the whole song.
  EXPECT_NEAR(decibels(audio.mono), -19, 1.5);
  EXPECT_GT(decibels(std::span(audio.mono).first(audio.rate)), -35);

  const std::vector<render::PlayedNote>& guide = recording->performance.tracks.front().notes;
  const std::vector<double> times = cue_times(*composition, *recording);
  // A tenth of the cues may miss, rounded down: four of 45, but none of nine.
  std::vector<double> missed;
  for (const double time : times) {
    // Finds the cue in the score first, within 10 ms, to learn which key to listen for.
    const auto note = std::ranges::find_if(
        guide, [&](const auto& played) { return std::abs(played.start - time) < 0.01; });
    ASSERT_NE(note, guide.end()) << "no note is played at " << time;
    if (std::abs(onset_error(audio, time, note->key)) > 0.03) {
      missed.push_back(time);
    }
  }
  // Now and then the band covers a note's pitch, and the rise that is found is the band's.
  EXPECT_LE(missed.size(), times.size() / 10) << testing::PrintToString(missed);
}

// GoogleTest accepts only letters, digits and underscores in these names, so song files must be
// named accordingly.
INSTANTIATE_TEST_SUITE_P(Songs, BuiltSong, testing::ValuesIn(song_names()),
                         [](const auto& test) { return test.param; });

TEST(Songs, NoRowReachesTheValanceWhileItSounds) {
  constexpr double valance = 56;
  constexpr double pointer_above_row = 38;
  const auto typeface = platform::TrueTypeFace::open(KARAOKE_FONT);
  for (const std::string& name : song_names()) {
    const auto composition = compose_file(source_of(name), **typeface);
    ASSERT_TRUE(composition) << composition.failure().message;
    const core::Song& song = composition->song;
    const std::optional<Recording>& recording = composition->recording;
    if (song.pointer.empty() || !recording) {
      continue;
    }
    for (const render::PlayedNote& note : recording->performance.tracks.front().notes) {
      // The pointer cue in force when the note starts is the one before this. The 10 ms of slack
      // let a cue count that falls just after the start.
      const auto next =
          std::ranges::upper_bound(song.pointer, note.start + 0.01, {}, &core::pointer_cue::time);
      double row_top = std::prev(next)->y + pointer_above_row;
      // Moves made before the note ends lift the row. A pointer at 150 puts the row at 188, and
      // two moves of 60 leave it at 68, still clear of the valance at 56; a third would fail.
      for (const core::song_cue& cue : song.scroll) {
        row_top -= cue.time < note.end ? cue.move : 0;
      }
      EXPECT_GE(row_top, valance) << "song " << name << " at " << note.end << " s";
    }
  }
}

TEST(Songs, ShareNoTitleAndNoLine) {
  std::map<std::string, std::string> owners;
  const auto claim = [&](const std::string& name, const std::string& kind,
                         const std::string& text) {
    // The kind in front keeps a title from clashing with a line. Case, spaces and punctuation do
    // not count: "Ho, ho!" and "ho ho" both become "line hoho".
    std::string letters = kind;
    for (const unsigned char character : text) {
      if (std::isalpha(character) != 0) {
        letters += static_cast<char>(std::tolower(character));
      }
    }
    // The first song to claim a text stays its owner, so a line that is repeated within one song
    // passes.
    EXPECT_EQ(owners.try_emplace(letters, name).first->second, name) << text;
  };
  for (const std::string& name : song_names()) {
    const auto source = load_source(source_of(name));
    ASSERT_TRUE(source) << source.failure().message;
    claim(name, "title ", source->title);
    for (const Lyric& lyric : source->lines) {
      claim(name, "line ", lyric.words.text);
    }
  }
}

}  // namespace
}  // namespace song
