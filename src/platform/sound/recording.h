#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/sound/microphone.h"
#include "platform/sound/take_file.h"
#include "runtime/clock.h"
#include "runtime/log.h"

namespace platform {

/// Writes a take so that its second n holds what was sung while the song's second n was heard.
///
/// A microphone does not say when a sample was taken. But it was taken no later than it arrived,
/// and no later than any following sample arrived, less the length of the sound between the two.
/// So samples are held for a moment, while those that follow narrow down their time; then they are
/// written at the place where the song was at that time.
class Recording {
 public:
  Recording(TakeFile file, runtime::Log& log);
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  /// Writes what is still held.
  ~Recording();

  /// Takes the samples that have just arrived, and the second of the song that is heard now.
  void add(runtime::TimePoint now, double song_position, const Microphone::Samples& samples);

  /// True once a write has failed. The file keeps what came before.
  bool has_failed() const { return !file_; }

  /// Drops what is still held: the song's positions start anew.
  void restart();

 private:
  struct Block {
    Microphone::Samples samples;
    runtime::TimePoint end;  ///< The latest time at which its last sample can have been taken.
  };
  struct Mark {
    runtime::TimePoint time;
    double song_position = 0;
  };

  double song_position_at(runtime::TimePoint time) const;
  void write(const Block& block);

  std::optional<TakeFile> file_;  ///< Until a write fails.
  runtime::Log& log_;
  std::deque<Block> held_;
  std::deque<Mark> marks_;
  std::optional<std::int64_t>
      next_frame_;  ///< Where the last block ended, unless a pause followed.
};

}  // namespace platform
