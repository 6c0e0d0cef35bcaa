/*
 * Wraps an OpenAL Soft device and its context, for a sound card or for a loopback device that
 * mixes into memory on request. Both ways of opening pass their attributes to start(), which gives
 * null if the device or the context cannot be made. A Selection makes the context current for the
 * calling thread alone, while the other calls here go straight to the device.
 */
#include "platform/sound/output.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace platform {

Output::Selection::Selection(const Output& output) { alcSetThreadContext(output.context_.get()); }

// Leaves no context selected instead of restoring an earlier one, so selections on one thread must
// not be nested.
Output::Selection::~Selection() { alcSetThreadContext(nullptr); }

std::unique_ptr<Output> Output::open_card(int sample_rate) {
  // Names and values alternate, and the 0 ends the list.
  const std::array attributes{ALC_FREQUENCY, sample_rate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto card = start(Device(alcOpenDevice(nullptr)), attributes.data());
  if (card) {
    constexpr double periods_buffered = 3;
    ALCint periods_per_second = 0;
    alcGetIntegerv(card->device_.get(), ALC_REFRESH, 1, &periods_per_second);
    // At 50 periods a second this is 3 / 50 = 0.06 s. The lower bound of 1 prevents a division by
    // zero.
    card->usual_latency_ = periods_buffered / std::max(periods_per_second, 1);
  }
  return card;
}

std::unique_ptr<Output> Output::open_loopback(int sample_rate) {
  // clang-format off
  const std::array attributes{
      ALC_FREQUENCY, sample_rate,
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
      ALC_HRTF_SOFT, ALC_FALSE,
      ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,  // It is slow, and nobody hears this output clip.
      0};
  // clang-format on
  return start(Device(alcLoopbackOpenDeviceSOFT(nullptr)), attributes.data());
}

std::unique_ptr<Output> Output::start(Device device, const ALCint* attributes) {
  if (!device) {
    return nullptr;
  }
  auto output = std::make_unique<Output>();
  output->device_ = std::move(device);
  output->context_.reset(alcCreateContext(output->device_.get(), attributes));
  return output->context_ ? std::move(output) : nullptr;
}

Output::Time Output::time() const {
  constexpr double nanosecond = 1e-9;
  std::array<ALCint64SOFT, 2> values{};
  // Both values come from one call, so that they belong to the same moment. They are in
  // nanoseconds.
  alcGetInteger64vSOFT(device_.get(), ALC_DEVICE_CLOCK_LATENCY_SOFT, values.size(), values.data());
  const double mixed = values[0] * nanosecond;
  const double latency = values[1] * nanosecond;
  // A sound server that has just woken up reports next to no latency for a second or two.
  constexpr double least_believable_latency = 0.005;
  // At 2 s mixed, a latency of 20 ms gives 1.98 s heard. If 1 ms is reported and the usual latency
  // is 0.06 s, it gives 1.94 s.
  return {.mixed = mixed,
          .heard = mixed - (latency < least_believable_latency ? usual_latency_ : latency)};
}

bool Output::connected() const {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_.get(), ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

void Output::set_suspended(bool suspended) {
  if (suspended) {
    alcDevicePauseSOFT(device_.get());
  } else {
    alcDeviceResumeSOFT(device_.get());
  }
}

void Output::render(std::span<float> stereo) {
  // OpenAL counts frames, not floats: 882 floats are 441 frames.
  alcRenderSamplesSOFT(device_.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace platform
