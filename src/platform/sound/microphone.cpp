#include "platform/sound/microphone.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <thread>
#include <utility>

#include "platform/owned.h"

namespace platform {
namespace {

constexpr int buffered_seconds = 4;

}  // namespace

struct OpenAlMicrophone::Capture {
  Owned<ALCdevice, alcCaptureCloseDevice> device;
};

OpenAlMicrophone::OpenAlMicrophone() = default;
OpenAlMicrophone::~OpenAlMicrophone() { close(); }

bool OpenAlMicrophone::exists() {
  // Listing the devices asks the sound server, so a yes is kept. If the microphone has gone since,
  // open() finds out.
  if (!found_) {
    const ALCchar* names = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    found_ = names != nullptr && *names != '\0';
  }
  return found_;
}

bool OpenAlMicrophone::open() {
  close();
  Capture capture;
  capture.device.reset(
      alcCaptureOpenDevice(nullptr, sample_rate, AL_FORMAT_MONO16, buffered_seconds * sample_rate));
  if (!capture.device) {
    return false;
  }
  alcCaptureStart(capture.device.get());
  if (alcGetError(capture.device.get()) != ALC_NO_ERROR) {
    return false;
  }
  capture_ = std::make_unique<Capture>(std::move(capture));
  return true;
}

void OpenAlMicrophone::close() {
  if (capture_ && !is_capturing()) {
    // With OpenAL Soft 1.24, closing never returns once PulseAudio has died under the device.
    std::thread([lost = std::move(capture_)] {}).detach();
  }
  capture_.reset();
}

bool OpenAlMicrophone::is_capturing() const {
  ALCint connected = ALC_FALSE;
  if (capture_) {
    alcGetIntegerv(capture_->device.get(), ALC_CONNECTED, 1, &connected);
  }
  return connected == ALC_TRUE;
}

Microphone::Samples OpenAlMicrophone::read() {
  if (!capture_) {
    return {};
  }
  ALCint count = 0;
  alcGetIntegerv(capture_->device.get(), ALC_CAPTURE_SAMPLES, 1, &count);
  Samples samples(count);
  if (count > 0) {
    alcCaptureSamples(capture_->device.get(), samples.data(), count);
  }
  return samples;
}

}  // namespace platform
