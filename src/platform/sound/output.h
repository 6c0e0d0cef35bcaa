#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

#include "platform/owned.h"

namespace platform {

/// An OpenAL device with its one context: the sound card, or a loopback that mixes on demand.
class Output {
 public:
  /// Seconds on the device's clock. The card mixes a period at a time and ahead of the listener,
  /// so `mixed` jumps, while `heard` follows it evenly.
  struct Time {
    double mixed = 0;
    double heard = 0;
  };

  /// Directs this thread's OpenAL calls to an output for as long as it lives.
  class Selection {
   public:
    explicit Selection(const Output& output);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection();
  };

  // Null if there is no such device.
  static std::unique_ptr<Output> open_card(int sample_rate);
  static std::unique_ptr<Output> open_loopback(int sample_rate);

  Time time() const;
  /// False once the card has been unplugged or its server has gone.
  bool connected() const;
  void set_suspended(bool suspended);

  /// Loopback only: mixes the next frames, interleaved.
  void render(std::span<float> stereo);

 private:
  using Device = Owned<ALCdevice, alcCloseDevice>;
  static std::unique_ptr<Output> start(Device device, const ALCint* attributes);

  Device device_;
  Owned<ALCcontext, alcDestroyContext> context_;
  double usual_latency_ = 0;  ///< Seconds.
};

}  // namespace platform
