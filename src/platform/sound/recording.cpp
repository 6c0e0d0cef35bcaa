/*
 * Cuts arriving samples into short blocks, holds them while later arrivals tighten their times,
 * then writes them to the take at the song's position. add first stores a mark of clock time and
 * song position, and song_position_at interpolates between such marks when write places a block.
 * Both queues run from old to new, so the times given to add must not go backwards.
 */
#include "platform/sound/recording.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr int rate = Microphone::sample_rate;
constexpr runtime::Duration holding_time = 700ms;
/// Short, because a pause begins or ends somewhere inside a block.
constexpr std::size_t block_frames = rate / 50;
/// The times jitter and the two devices' clocks drift. Moving the voice clicks, so it runs on
/// unbroken until it is this far from its place.
constexpr std::int64_t tolerated_frames = rate / 50;

runtime::Duration length_of(const Microphone::Samples& samples) {
  return runtime::Duration(1s) * std::ssize(samples) / rate;
}

}  // namespace

Recording::Recording(TakeFile file, runtime::Log& log) : file_(std::move(file)), log_(log) {}

Recording::~Recording() {
  for (const Block& block : held_) {
    write(block);
  }
}

void Recording::add(runtime::TimePoint now, double song_position,
                    const Microphone::Samples& samples) {
  marks_.push_back({now, song_position});
  for (std::span rest = samples; !rest.empty();) {
    const std::span part = rest.first(std::min(rest.size(), block_frames));
    held_.push_back({{part.begin(), part.end()}, now});
    rest = rest.subspan(part.size());
  }

  runtime::TimePoint latest = now;
  // Runs from the newest block to the oldest, and can move an end earlier but not later. Three
  // blocks of 20 ms that arrive at 1000 ms end at 1000, 980 and 960 ms, and a block held before
  // them at 940 ms at the latest.
  std::for_each(held_.rbegin(), held_.rend(), [&latest](Block& block) {
    block.end = std::min(block.end, latest);
    latest = block.end - length_of(block.samples);
  });

  for (; !held_.empty() && held_.front().end < now - holding_time; held_.pop_front()) {
    write(held_.front());
  }
  // Twice as long, for samples that are still on their way.
  while (marks_.size() > 1 && marks_[1].time < now - 2 * holding_time) {
    marks_.pop_front();
  }
}

void Recording::restart() {
  held_.clear();
  marks_.clear();
  next_frame_.reset();
}

// Needs a mark at or after `time`. No block ends later than the arrival whose mark add has stored,
// and restart empties both queues together.
double Recording::song_position_at(runtime::TimePoint time) const {
  const auto after = std::ranges::lower_bound(marks_, time, {}, &Mark::time);
  // The song counts as standing before the first mark, so write drops a block that ends there.
  if (after == marks_.begin()) {
    return after->song_position;
  }
  const Mark& before = *std::prev(after);
  const double share = Seconds(time - before.time) / Seconds(after->time - before.time);
  return std::lerp(before.song_position, after->song_position, share);
}

void Recording::write(const Block& block) {
  const double end_position = song_position_at(block.end);
  const bool song_moved = end_position > song_position_at(block.end - length_of(block.samples));
  if (!file_ || !song_moved) {
    next_frame_.reset();
    return;
  }
  std::span samples = block.samples;
  std::int64_t first = std::llround(end_position * rate) - std::ssize(samples);
  if (next_frame_ && std::abs(first - *next_frame_) <= tolerated_frames) {
    first = *next_frame_;
  } else if (first < 0) {
    // With 100 samples that end at frame 40, first is -60: the leading 60 are cut and 40 go to
    // frame 0.
    samples = samples.subspan(-first);
    first = 0;
  }
  next_frame_ = first + std::ssize(samples);
  if (const auto failure = file_->write(first, samples)) {
    log_.write(failure->message);
    file_.reset();
  }
}

}  // namespace platform
