#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/interface.h"

namespace platform {

/// A source of mono samples.
class Microphone : public runtime::Interface {
 public:
  static constexpr int sample_rate = 44'100;
  using Samples = std::vector<std::int16_t>;

  /// Whether there is one to open. Quick, and captures nothing.
  virtual bool exists() = 0;

  /// Starts capturing afresh. The first sample may be taken much later.
  [[nodiscard]] virtual bool open() = 0;
  virtual void close() = 0;
  /// False while closed, and once the device has been unplugged or its server has gone.
  virtual bool is_capturing() const = 0;

  /// All that has arrived since the last call, without waiting. Nothing while closed.
  virtual Samples read() = 0;
};

/// The system's default capture device. It keeps some seconds of sound between two reads.
class OpenAlMicrophone final : public Microphone {
 public:
  OpenAlMicrophone();
  ~OpenAlMicrophone() override;

  bool exists() override;
  bool open() override;
  void close() override;
  bool is_capturing() const override;
  Samples read() override;

 private:
  struct Capture;
  std::unique_ptr<Capture> capture_;
  bool found_ = false;
};

}  // namespace platform
