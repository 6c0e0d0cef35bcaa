/*
 * Decodes a sound file with libsndfile and hands it out in pieces as stereo floats between -1 and
 * 1. open() turns down files whose format is out of range and seeks to the start; each read() goes
 * on where the last one ended. Both buffers are reused, so a returned span holds only until the
 * next read().
 */
#include "platform/sound/decoder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

// A header beyond these is damaged, and believing it would cost memory or hours of playing.
constexpr int lowest_rate = 4'000;
constexpr int highest_rate = 192'000;
constexpr int most_channels = 8;

// NaN needs its own test, since it compares false with both bounds and std::clamp would pass it
// on.
float playable(float sample) { return std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F); }

}  // namespace

runtime::Result<Decoder> Decoder::open(const std::filesystem::path& file, double start_position) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) {
    return runtime::Failure{"there is no such file"};
  }
  Decoder decoder;
  SF_INFO& format = decoder.format_;
  decoder.file_.reset(sf_open(file.c_str(), SFM_READ, &format));
  if (!decoder.file_) {
    // With no handle to ask, a null one yields the error of the failed open.
    return runtime::Failure{sf_strerror(nullptr)};
  }
  if (format.samplerate < lowest_rate || format.samplerate > highest_rate ||
      format.channels > most_channels) {
    return runtime::Failure{"its sample rate or channel count is not supported"};
  }
  // At 44,100 Hz, 1.5 s becomes frame 66,150. Zero or less starts at the beginning.
  if (start_position > 0 &&
      sf_seek(decoder.file_.get(), std::llround(start_position * format.samplerate), SEEK_SET) <
          0) {
    return runtime::Failure{"it ends before its start position"};
  }
  return decoder;
}

std::span<const float> Decoder::read(int frames) {
  const int channels = format_.channels;
  decoded_.resize(frames * channels);
  const sf_count_t count = sf_readf_float(file_.get(), decoded_.data(), frames);
  // A short read shrinks the result: 100 frames give 200 samples, and none give an empty span.
  stereo_.resize(2 * std::max<sf_count_t>(count, 0));
  if (channels == 2) {
    std::transform(decoded_.data(), decoded_.data() + stereo_.size(), stereo_.data(), playable);
    return stereo_;
  }
  for (sf_count_t frame = 0; frame < count; ++frame) {
    const float* first = &decoded_[frame * channels];
    // Mono comes out alike on both sides; three channels of 0.1, 0.2 and 0.6 give 0.3 on each.
    const float mean = std::accumulate(first, first + channels, 0.0F) / channels;
    stereo_[2 * frame] = stereo_[2 * frame + 1] = playable(mean);
  }
  return stereo_;
}

}  // namespace platform
