#include "platform/sound/stream.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t queue_length = 8;
/// Played pieces that stay queued, so that a skip can go backwards.
constexpr int pieces_kept = 1;
/// A smaller error is not worth the click of a skip.
constexpr double shortest_skip = 0.001;

}  // namespace

runtime::Result<std::unique_ptr<Stream>> Stream::open(const runtime::Sound& sound,
                                                      DeviceClock clock) {
  const auto cannot_play = [&](const std::string& reason) {
    return runtime::Failure{"Cannot play " + sound.file.string() + ": " + reason};
  };
  auto decoder = Decoder::open(sound.file, sound.start_position);
  if (!decoder) {
    return cannot_play(decoder.failure().message);
  }
  auto stream = std::make_unique<Stream>(std::move(*decoder), sound, std::move(clock));
  if (stream->finished()) {
    return cannot_play("it holds no sound");
  }
  return stream;
}

Stream::Stream(Decoder decoder, const runtime::Sound& sound, DeviceClock clock)
    : file_(sound.file),
      clock_(std::move(clock)),
      decoder_(std::move(decoder)),
      queue_position_(std::max(0.0, sound.start_position)),
      heard_(queue_position_) {
  // Left to left and right to right, instead of through two virtual speakers.
  alSourcei(source_.name(), AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  add_pieces();
}

Stream::Bookmark Stream::bookmark() { return {{file_, heard_position()}, paused_, pitch_, shift_}; }

void Stream::go_on_from(const Bookmark& bookmark) {
  shift_ = bookmark.shift;
  set_pitch(bookmark.pitch);
  set_paused(bookmark.paused);
}

void Stream::feed() {
  const ALint state = get(AL_SOURCE_STATE);
  if (state == AL_STOPPED) {
    // It ran dry. Unless that was the end of the file, it goes on from there.
    drop_pieces(static_cast<int>(queue_.size()));
    alSourceRewind(source_.name());
  } else {
    drop_pieces(get(AL_BUFFERS_PROCESSED) - pieces_kept);
  }
  add_pieces();
  if (state != AL_PLAYING && !paused_ && !queue_.empty()) {
    alSourcePlay(source_.name());
  }
}

bool Stream::finished() const {
  return decoded_all_ && (queue_.empty() || get(AL_SOURCE_STATE) == AL_STOPPED);
}

void Stream::set_paused(bool paused) {
  if (paused == paused_) {
    return;
  }
  settle_pitch();
  paused_ = paused;
  if (paused) {
    alSourcePause(source_.name());
  } else {
    feed();
  }
}

void Stream::set_gain(double gain) {
  alSourcef(source_.name(), AL_GAIN, static_cast<ALfloat>(gain));
}

void Stream::set_pitch(double pitch) {
  if (pitch == pitch_) {
    return;
  }
  if (!paused_) {
    settle_pitch();
  }
  pitch_ = pitch;
  alSourcef(source_.name(), AL_PITCH, static_cast<ALfloat>(pitch));
}

double Stream::heard_position() {
  const Cursor mixed = cursor();
  // What was mixed before a pause is still on its way to the listener for a moment.
  const double mixed_until = paused_ ? changed_at_.mixed : mixed.time;
  const double on_its_way = std::max(0.0, mixed_until - clock_().heard);
  heard_ = std::max(heard_, mixed.position - on_its_way);
  return heard_;
}

double Stream::unshifted_position() const { return cursor().position - shift_; }

void Stream::keep_up_with(const Stream& leader) {
  if (paused_ || leader.paused_ || leader.pitch_ != 1) {
    return;
  }
  const Cursor theirs = leader.cursor();
  const Cursor ours = cursor();
  const double behind =
      (theirs.position - leader.shift_ - theirs.time) - (ours.position - ours.time);
  if (std::abs(behind) < buffer_seconds) {
    skip(behind);
  }
}

ALint Stream::get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_.name(), property, &value);
  return value;
}

Stream::Cursor Stream::cursor() const {
  constexpr double fixed_point_one = 0x1p32;
  constexpr double nanosecond = 1e-9;
  std::array<ALint64SOFT, 2> values{};
  alGetSourcei64vSOFT(source_.name(), AL_SAMPLE_OFFSET_CLOCK_SOFT, values.data());
  const auto [offset, clock] = values;
  return {.position = queue_position_ + offset / fixed_point_one / decoder_.sample_rate(),
          .time = clock * nanosecond};
}

void Stream::drop_pieces(int count) {
  for (; count > 0; --count) {
    ALuint unqueued = 0;
    alSourceUnqueueBuffers(source_.name(), 1, &unqueued);
    queue_position_ += static_cast<double>(queue_.front().frames) / decoder_.sample_rate();
    queue_.pop_front();
  }
}

void Stream::add_pieces() {
  const int rate = decoder_.sample_rate();
  while (!decoded_all_ && queue_.size() < queue_length) {
    const std::span<const float> stereo = decoder_.read(static_cast<int>(buffer_seconds * rate));
    if (stereo.empty()) {
      decoded_all_ = true;
      return;
    }
    Piece& piece = queue_.emplace_back();
    piece.frames = std::ssize(stereo) / 2;
    const ALuint buffer = piece.buffer.name();
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(),
                 static_cast<ALsizei>(stereo.size_bytes()), rate);
    alSourceQueueBuffers(source_.name(), 1, &buffer);
  }
}

// OpenAL ignores an offset outside the queue, which can only be at the very start or end.
void Stream::skip(double seconds) {
  if (std::abs(seconds) >= shortest_skip && get(AL_SOURCE_STATE) == AL_PLAYING) {
    const auto frames = static_cast<ALint>(std::lround(seconds * decoder_.sample_rate()));
    alSourcei(source_.name(), AL_SAMPLE_OFFSET, get(AL_SAMPLE_OFFSET) + frames);
  }
}

// The card applies a pitch to whole periods of some 23 ms, so a pitch held for one frame would
// count for one period, two or none. A skip makes up the difference from the time really held.
void Stream::settle_pitch() {
  const Output::Time now = clock_();
  if (!paused_) {
    const double due = (pitch_ - 1) * (now.heard - changed_at_.heard);
    const double gained = (pitch_ - 1) * (now.mixed - changed_at_.mixed);
    skip(due - gained);
    shift_ += due;
  }
  changed_at_ = now;
}

}  // namespace platform
