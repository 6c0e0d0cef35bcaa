#pragma once

#include <optional>
#include <string>

#include "core/numbered.h"
#include "core/song.h"
#include "runtime/audio.h"

namespace core {

template <class T>
using PerSlot = Numbered<T, 1, last_slot>;

/// A cue time of an online slot, in seconds. One that is absent never fires.
using CueTime = std::optional<double>;

/// The value of `mousebisa1` that lets a tap through.
inline constexpr int clean_tap = 100;

/// The part of the shared state that `obj_glbal` sets to these defaults.
struct SharedDefaults {
  SharedDefaults() { algoritma[1] = 5.1; }

  // The selection.
  Numbered<bool, 1, last_song> v;  ///< Whether each song is selected.
  PerSlot<bool> ol;                ///< Whether each online slot is selected.
  bool versi2 = false;             ///< "Version 2": the selection is an extra song.
  bool versi3 = false;             ///< "Version 3": the selection is an online slot.

  // The song that plays.
  double waktu = 0;  ///< "Time": the song clock, in seconds.
  double track = 0;  ///< The track position of `kecepatanlagu`, in seconds.
  std::optional<runtime::SoundInstance> kecepatanlagu;  ///< "Song speed": its sound instance.

  // Recording, across restarts of the stage.
  bool bisarecord = false;       ///< "May record": record at the next start of the stage.
  bool hapustmblrecord = false;  ///< "Remove record button": a take exists, so play it back.
  bool posisi = false;           ///< "Position": the phone interrupted playback mode.
  int q = 0;                     ///< The handle of the record button's virtual key.
  bool dataada = false;          ///< "Data exists": the stage has run.

  // The menu's gates.
  int mousebisa1 = 0;      ///< "Mouse may": `clean_tap` while the touch has not moved, else 0.
  int bisadownload99 = 0;  ///< "May download": 1 while a row's download runs, else 0.

  /// "Song": the streams of the extra songs.
  Numbered<std::optional<runtime::Sound>, first_extra_song, last_song> lagu;

  // The online catalog. A slot's members of these five and of `ol` are its `catalog_slot`.
  PerSlot<std::string> judul{"Akan Hadir"};     ///< "Title", at first "coming soon".
  PerSlot<std::string> link{"link"};            ///< The link to the audio.
  PerSlot<std::string> tex{"link"};             ///< The lyric text.
  PerSlot<std::string> algo;                    ///< The link to the cue file.
  PerSlot<std::optional<runtime::Sound>> song;  ///< The stream.
  std::string info;                             ///< The host's free text.
  std::string tesjaringan;                      ///< "Network test": the staged first title.
  /// "Algorithm": the cue times of the selected slot. Only the first `latch_count` are used.
  Numbered<CueTime, 1, 200> algoritma{500};

  // Read by nothing. The refresh and the playback controller have members of the same names.
  bool bisadownload = false;  ///< "May download".
  int bisadownload100 = 1;    ///< Likewise.
  int volume = 1;
  int restart = 0;
};

/// All that crosses objects, rooms and restarts of the stage. The fields below are given their
/// values by the set-ups of the rooms.
struct SharedState : SharedDefaults {
  bool jalan = false;   ///< "Go", but true means paused.
  int gerak = 0;        ///< "Move": whole seconds of unpaused play since the song started.
  int panjang = 0;      ///< "Length": only shown, by the debug overlay.
  bool rekam = true;    ///< "Record": read by nothing.
  double scrol100 = 0;  ///< Near where the menu was last pressed; moves nothing.
};

}  // namespace core
