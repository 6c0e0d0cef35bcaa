/*
 * Builds a take under a draft name, moves it over the old one once a first sample has been
 * written, then writes samples at given frames. Both create and write go through put, which keeps
 * length_ at the furthest frame reached, so that write knows where a gap begins. If create gives
 * up after opening the draft, it removes it and the old take stays.
 */
#include "platform/sound/take_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

runtime::Failure cannot_write(const std::filesystem::path& file, const std::string& reason) {
  return {"Cannot record to " + file.string() + ": " + reason};
}

}  // namespace

runtime::Result<TakeFile> TakeFile::create(const std::filesystem::path& file, int sample_rate) {
  const std::filesystem::path draft = file.string() + ".new";
  std::error_code ignored;
  // A draft left behind would make O_EXCL refuse the open. If it cannot be removed, that open
  // reports the failure.
  std::filesystem::remove(draft, ignored);
  const int descriptor =
      ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) {
    return cannot_write(file, std::generic_category().message(errno));
  }
  const auto give_up = [&](const std::string& reason) {
    std::filesystem::remove(draft, ignored);
    return cannot_write(file, reason);
  };

  SF_INFO format{};
  format.samplerate = sample_rate;
  format.channels = 1;
  format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  TakeFile take;
  take.path_ = file;
  // From here libsndfile owns the descriptor, also if it fails.
  take.file_.reset(sf_open_fd(descriptor, SFM_WRITE, &format, SF_TRUE));
  if (!take.file_) {
    return give_up(sf_strerror(nullptr));
  }
  sf_command(take.file_.get(), SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  // One silent sample shows that the disk has room, and makes even the shortest take playable.
  if (!take.put(0, std::array<std::int16_t, 1>{})) {
    return give_up(sf_strerror(take.file_.get()));
  }
  std::error_code error;
  // The open descriptor follows the file to its new name, so later writes reach it there.
  std::filesystem::rename(draft, file, error);
  if (error) {
    return give_up(error.message());
  }
  return take;
}

std::optional<runtime::Failure> TakeFile::write(std::int64_t first_frame,
                                                std::span<const std::int16_t> samples) {
  static constexpr std::array<std::int16_t, 4096> silence{};
  bool written = true;
  // At length 1, a write to frame 5000 puts 4096 and then 903 silent samples first.
  while (written && length_ < first_frame) {
    const auto count = std::min<std::size_t>(silence.size(), first_frame - length_);
    written = put(length_, std::span(silence).first(count));
  }
  if (!written || !put(first_frame, samples)) {
    return cannot_write(path_, sf_strerror(file_.get()));
  }
  return std::nullopt;
}

bool TakeFile::put(std::int64_t first_frame, std::span<const std::int16_t> samples) {
  const sf_count_t count = std::ssize(samples);
  // Writing inside the file leaves the length as it is: 100 samples at frame 200 of 5000 keep it
  // at 5000.
  length_ = std::max(length_, first_frame + count);
  return sf_seek(file_.get(), first_frame, SEEK_SET) == first_frame &&
         sf_writef_short(file_.get(), samples.data(), count) == count;
}

}  // namespace platform
