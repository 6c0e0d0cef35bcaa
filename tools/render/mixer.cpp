#include "render/mixer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "render/synthesizer.h"

namespace render {
namespace {

constexpr double song_level = -19;  ///< Decibels below full scale.
/// Leaves room for the encoder, whose output overshoots its input.
constexpr float ceiling = 0.75F;
constexpr float limiter_attack = 1.0F / (0.005F * sample_rate);
constexpr float limiter_release = 1.0F / (0.25F * sample_rate);
constexpr std::size_t fade_frames = sample_rate;

constexpr std::size_t block_size = channels * sample_rate * 2 / 5;
/// A block with less than this share of the average power is a pause.
constexpr double pause_share = 0.1;
/// Of a high-pass filter at about 70 Hz: the ear, and a phone's speaker, make little of deep bass.
constexpr float bass_cut = 0.99F;

double amplitude(double decibels) { return std::pow(10, decibels / 20); }

/// The root mean square while something sounds.
double loudness(const Sound& sound) {
  std::vector<double> powers;
  float filtered[channels] = {};
  for (std::size_t start = channels; start + block_size <= sound.size(); start += block_size) {
    double sum = 0;
    for (std::size_t at = start; at < start + block_size; ++at) {
      float& value = filtered[at % channels];
      value = bass_cut * (value + sound[at] - sound[at - channels]);
      sum += value * value;
    }
    powers.push_back(sum / block_size);
  }
  const auto mean = [&] {
    return powers.empty() ? 0 : std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
  };
  std::erase_if(powers, [floor = pause_share * mean()](double power) { return power < floor; });
  return std::sqrt(mean());
}

float gain_to_reach(double level, const Sound& sound) {
  const double measured = loudness(sound);
  return measured > 0 ? static_cast<float>(amplitude(level) / measured) : 0;
}

/// Applies `gain`, dipping smoothly around each peak that would pass the ceiling, and fades out.
void master(Sound& sound, float gain) {
  const std::size_t frames = sound.size() / channels;
  std::vector<float> dips(frames);
  float dip = 1;
  for (std::size_t frame = frames; frame-- > 0;) {
    const float peak =
        gain * std::max(std::abs(sound[frame * channels]), std::abs(sound[frame * channels + 1]));
    dips[frame] = dip = std::min(dip + limiter_attack, ceiling / std::max(peak, ceiling));
  }
  for (std::size_t frame = 0; frame < frames; ++frame) {
    dip = std::min(dip + limiter_release, dips[frame]);
    const float fade = std::min(1.0F, static_cast<float>(frames - frame) / fade_frames);
    sound[frame * channels] *= gain * dip * fade;
    sound[frame * channels + 1] *= gain * dip * fade;
  }
}

}  // namespace

runtime::Result<Sound> mix(const Performance& performance,
                           const std::filesystem::path& sound_font) {
  Sound sum(channels * static_cast<std::size_t>(performance.seconds * sample_rate));
  Sound part(sum.size());
  for (const Track& track : performance.tracks) {
    if (auto failure = synthesize(track, sound_font, part)) {
      return *failure;
    }
    const float gain = gain_to_reach(track.level, part);
    std::ranges::transform(sum, part, sum.begin(),
                           [gain](float so_far, float sample) { return so_far + gain * sample; });
  }
  part = Sound();
  master(sum, gain_to_reach(song_level, sum));
  return sum;
}

}  // namespace render
