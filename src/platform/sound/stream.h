#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/sound/al_object.h"
#include "platform/sound/decoder.h"
#include "platform/sound/output.h"
#include "runtime/audio.h"
#include "runtime/result.h"

namespace platform {

/// One file playing through one OpenAL source, decoded a little ahead. Its output must be selected
/// for every call, the destructor included.
class Stream {
 public:
  static constexpr double buffer_seconds = 0.1;
  using DeviceClock = std::function<Output::Time()>;

  /// What it takes to go on with a stream on another output.
  struct Bookmark {
    runtime::Sound sound;
    bool paused = true;
    double pitch = 1;
    double shift = 0;
  };

  /// The stream starts paused.
  static runtime::Result<std::unique_ptr<Stream>> open(const runtime::Sound& sound,
                                                       DeviceClock clock);
  Stream(Decoder decoder, const runtime::Sound& sound, DeviceClock clock);

  /// Marks the place that was last heard.
  Bookmark bookmark();
  /// For a stream that has just been opened on the bookmark's sound.
  void go_on_from(const Bookmark& bookmark);

  /// Replaces what has been played. Due about once a buffer; several may pass without harm.
  void feed();
  bool finished() const;

  void set_paused(bool paused);
  void set_gain(double gain);
  void set_pitch(double pitch);

  /// The second of the file that the listener hears now. Never steps back.
  double heard_position();
  /// The second of the file that the mixer has reached, less what changes of pitch have gained.
  double unshifted_position() const;

  /// Jumps to where `leader` would be had its pitch never changed, if it has slipped from there by
  /// less than a buffer. Two sources slip when the card mixes between the calls that start them.
  void keep_up_with(const Stream& leader);

 private:
  struct Piece {
    AlBuffer buffer;
    std::int64_t frames = 0;
  };
  /// Where the mixer is in the file, and when on the device's clock, read in one go.
  struct Cursor {
    double position = 0;
    double time = 0;
  };

  ALint get(ALenum property) const;
  Cursor cursor() const;
  void drop_pieces(int count);
  void add_pieces();
  void skip(double seconds);
  void settle_pitch();

  std::filesystem::path file_;
  DeviceClock clock_;
  Decoder decoder_;
  std::deque<Piece> queue_;  // Before the source, which must let go of the buffers first.
  AlSource source_;
  double queue_position_;  ///< The second of the file at which the queue begins.
  bool decoded_all_ = false;
  bool paused_ = true;
  double pitch_ = 1;
  double shift_ = 0;         ///< Seconds gained through changes of pitch.
  Output::Time changed_at_;  ///< When the pause or the pitch last changed.
  double heard_;
};

}  // namespace platform
