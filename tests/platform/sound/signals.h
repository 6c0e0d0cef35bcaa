#pragma once

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/owned.h"
#include "platform/sound/mixer.h"

namespace signals {

constexpr int rate = platform::Mixer::sample_rate;
constexpr runtime::Duration frame = runtime::Duration(std::chrono::seconds(1)) / 30;
constexpr int wav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

/// The sample at a second, in a channel.
using Signal = std::function<double(double, int)>;

/// The ramp rises from 0 to 1 in this many seconds, so each of its samples tells its own time.
constexpr double ramp_seconds = 20;
inline double ramp(double second, int /*channel*/) { return second / ramp_seconds; }
inline double tone(double second, int /*channel*/) { return 0.5 * std::sin(second * 2000); }

struct Format {
  int type = wav;
  int channels = 2;
  int sample_rate = rate;
};

inline std::filesystem::path write(const std::filesystem::path& file, double seconds,
                                   const Signal& signal, Format format = {}) {
  SF_INFO info{};
  info.samplerate = format.sample_rate;
  info.channels = format.channels;
  info.format = format.type;
  const platform::Owned<SNDFILE, sf_close> out(sf_open(file.c_str(), SFM_WRITE, &info));
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
  std::vector<float> samples;
  for (int index = 0; index < std::lround(seconds * format.sample_rate); ++index) {
    for (int channel = 0; channel < format.channels; ++channel) {
      samples.push_back(signal(static_cast<double>(index) / format.sample_rate, channel));
    }
  }
  sf_write_float(out.get(), samples.data(), std::ssize(samples));
  return file;
}

/// Empty if the file is not playable.
inline std::vector<float> read(const std::filesystem::path& file) {
  SF_INFO info{};
  const platform::Owned<SNDFILE, sf_close> in(sf_open(file.c_str(), SFM_READ, &info));
  std::vector<float> samples(in ? info.frames * info.channels : 0);
  samples.resize(in ? sf_read_float(in.get(), samples.data(), std::ssize(samples)) : 0);
  return samples;
}

inline float peak(std::span<const float> samples) {
  float highest = 0;
  for (const float sample : samples) {
    highest = std::max(highest, std::abs(sample));
  }
  return highest;
}

/// For what follows a stop or a pause, which newer versions of OpenAL soften with a short fade.
inline float peak_after_fade(std::span<const float> stereo) {
  constexpr std::size_t fade_frames = rate / 500;
  return peak(stereo.subspan(2 * fade_frames));
}

}  // namespace signals
