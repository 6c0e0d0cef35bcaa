#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/truetype_face.h"
#include "runtime/frame_loop.h"
#include "runtime/log.h"
#include "runtime/result.h"
#include "runtime/screen.h"
#include "runtime/system.h"

namespace platform {

/// The app's resizable window. The mouse's left button and the first finger are the touch.
class SdlWindow final : public runtime::Window, public runtime::System {
 public:
  struct Options {
    std::string title;
    runtime::Size view_size;
    std::filesystem::path art_folder;
    std::span<const runtime::Sprite> sprites;  ///< Their files must all be there.
  };

  static runtime::Result<std::unique_ptr<SdlWindow>> open(const Options& options,
                                                          TrueTypeFace& face, runtime::Log& log);
  ~SdlWindow() override;

  runtime::Screen& screen();

  State poll(runtime::InputQueue& input) override;
  void sleep_until(runtime::TimePoint time) override;
  void sleep_until_event() override;

  runtime::PlatformType platform_type() const override;
  void set_power_saving(bool on) override;
  std::uint32_t random_seed() override;

 private:
  struct Parts;
  explicit SdlWindow(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
  bool away_ = false;
};

/// The folder that the running program lies in.
std::filesystem::path program_folder();

}  // namespace platform
