#include "platform/network/ogg_check.h"

#include <sndfile.h>

#include <vector>

#include "platform/owned.h"

namespace platform {

bool is_ogg_audio(const std::filesystem::path& file) {
  SF_INFO info{};
  const Owned<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
  if (!sound || (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_OGG) {
    return false;
  }
  std::vector<float> frame(info.channels);
  return sf_readf_float(sound.get(), frame.data(), 1) == 1;
}

}  // namespace platform
