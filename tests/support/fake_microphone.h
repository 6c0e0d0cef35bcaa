#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/sound/microphone.h"
#include "platform/sound/mixer.h"
#include "runtime/clock.h"

namespace support {

/// A microphone that hears what a test gives it.
class FakeMicrophone final : public platform::Microphone {
 public:
  bool present = true;
  bool fails_to_open = false;
  /// How much of what it hears after opening is lost.
  runtime::Duration start_delay{};
  /// It hands over whole packets of this many samples, as a sound server does.
  std::size_t packet_size = 1;

  bool is_open() const { return open_; }
  void unplug() { close(); }

  /// Hears what the loopback mixer rendered.
  void hear(std::span<const float> stereo) {
    static_assert(sample_rate == platform::Mixer::sample_rate);
    for (std::size_t left = 0; open_ && left < stereo.size(); left += 2) {
      if (samples_to_lose_ > 0) {
        --samples_to_lose_;
        continue;
      }
      const float mono = std::clamp((stereo[left] + stereo[left + 1]) / 2, -1.0F, 1.0F);
      heard_.push_back(std::lround(mono * std::numeric_limits<std::int16_t>::max()));
    }
  }

  bool exists() override { return present; }

  bool open() override {
    close();
    open_ = present && !fails_to_open;
    samples_to_lose_ = start_delay * sample_rate / std::chrono::seconds(1);
    return open_;
  }

  void close() override {
    open_ = false;
    heard_.clear();
  }

  bool is_capturing() const override { return open_; }

  Samples read() override {
    const auto end = heard_.end() - heard_.size() % packet_size;
    Samples packets(heard_.begin(), end);
    heard_.erase(heard_.begin(), end);
    return packets;
  }

 private:
  bool open_ = false;
  std::int64_t samples_to_lose_ = 0;
  Samples heard_;
};

}  // namespace support
