#pragma once

#include "core/shared_state.h"
#include "core/song.h"
#include "runtime/audio.h"
#include "runtime/object.h"

namespace lyrics {

/// Starts what is selected. Should several songs be, all play and the last is `kecepatanlagu`.
class SongDispatch {
 public:
  SongDispatch(core::SharedState& state, const core::SongBook& book, runtime::Audio& audio)
      : state_(state), book_(book), audio_(audio) {}

  /// Creates the sheet of the selected song among 1 to 25 and 31 to 57.
  void start_songs(runtime::World& world) const;
  /// Plays the stream of the selected online slot.
  void start_slots() const;

 private:
  core::SharedState& state_;
  const core::SongBook& book_;
  runtime::Audio& audio_;
};

/// "Call": starts the selected song in the stage's first frame, except in playback mode.
class obj_panggil final : public runtime::Object {
 public:
  explicit obj_panggil(SongDispatch dispatch) : dispatch_(dispatch) {}
  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  SongDispatch dispatch_;
};

/// The sheet of the selected online slot. Starts its stream, except in playback mode.
class obj_song_online final : public runtime::Object {
 public:
  obj_song_online(const core::SharedState& state, SongDispatch dispatch)
      : state_(state), dispatch_(dispatch) {}
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::SharedState& state_;
  SongDispatch dispatch_;
};

}  // namespace lyrics
