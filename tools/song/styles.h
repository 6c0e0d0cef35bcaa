#pragma once

#include <string_view>
#include <vector>

#include "song/tune.h"

namespace song {

/// One bar, a character to the tick. `.` is silence and `-` holds what sounds. A drum is struck by
/// `X`, `x` or `o`, from hard to soft. Other players strike the whole chord by `X`, `x` or `o`, or
/// one of its notes by `1`, `3`, `5`, `8` (the octave) or `L` (the fifth below).
struct Pattern {
  std::string_view verse;
  std::string_view chorus;
};

struct Drum {
  int key = 0;  ///< Of the General MIDI drum kit.
  Pattern pattern;
};

struct Player {
  int program = 0;   ///< General MIDI, counted from 0.
  int lowest = 0;    ///< The MIDI note from which chords are built upward.
  double level = 0;  ///< Decibels, against the guide melody.
  double pan = 0;    ///< -1 is left, 1 right.
  Pattern pattern;
};

struct Style {
  std::string_view name;
  int beats_per_bar = 4;
  std::string_view solo;  ///< Who plays the tune where nobody sings.
  int kit = 0;
  double drum_level = 0;
  std::vector<Drum> drums;
  std::vector<int> fill;  ///< Drum keys, a tick each, that end the bar before a new passage.
  std::vector<Player> players;

  int ticks_per_bar() const { return beats_per_bar * ticks_per_beat; }
};

struct Soloist {
  std::string_view name;
  int program = 0;
  int transposition = 0;  ///< From the singer's pitch.
};

std::vector<Style> all_styles();
std::vector<Soloist> all_soloists();

}  // namespace song
