#include "platform/sound/output.h"

#include <AL/alext.h>

#include <array>

namespace platform {

Output::Selection::Selection(const Output& output) { alcSetThreadContext(output.context_.get()); }

Output::Selection::~Selection() { alcSetThreadContext(nullptr); }

std::unique_ptr<Output> Output::open_card(int sample_rate) {
  const std::array attributes{ALC_FREQUENCY, sample_rate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  return start(Device(alcOpenDevice(nullptr)), attributes.data());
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
  alcGetInteger64vSOFT(device_.get(), ALC_DEVICE_CLOCK_LATENCY_SOFT, values.size(), values.data());
  const auto [clock, latency] = values;
  return {.mixed = clock * nanosecond, .heard = (clock - latency) * nanosecond};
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
  alcRenderSamplesSOFT(device_.get(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace platform
