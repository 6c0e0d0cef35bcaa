/*
 * Encodes a sound as Ogg Vorbis and then makes the file reproducible. The encoder writes the file
 * first; write_ogg reads it back, gives each page a fixed serial number and a new checksum, and
 * writes it again. A failure at any stage ends in the same message.
 */
#include "render/ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <span>

#include "platform/owned.h"

namespace render {
namespace {

constexpr double quality = 0.1;
/// The encoder keeps what it is handed on the stack.
constexpr std::size_t samples_at_a_time = 8192;

// The header of an Ogg page.
constexpr std::size_t serial_offset = 14;
constexpr std::size_t checksum_offset = 22;
constexpr std::size_t header_size = 27;
constexpr std::uint32_t checksum_polynomial = 0x04C11DB7;
constexpr std::uint32_t stream_serial = 1;

using Bytes = std::span<unsigned char>;

bool encode(const std::filesystem::path& file, const Sound& sound) {
  SF_INFO format{0, sample_rate, channels, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0};
  // Closed when the function returns, so the file is complete before write_ogg reads it back.
  const platform::Owned<SNDFILE, sf_close> out(sf_open(file.c_str(), SFM_WRITE, &format));
  if (!out) {
    return false;
  }
  double setting = quality;
  sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &setting, sizeof setting);
  // The chunk size is even, so no chunk parts a left sample from its right one.
  for (std::size_t at = 0; at < sound.size(); at += samples_at_a_time) {
    const auto count = static_cast<sf_count_t>(std::min(samples_at_a_time, sound.size() - at));
    if (sf_write_float(out.get(), &sound[at], count) != count) {
      return false;
    }
  }
  return true;
}

// Ogg stores numbers with the lowest byte first: 1 becomes 01 00 00 00.
void put(Bytes page, std::size_t offset, std::uint32_t value) {
  for (unsigned char& byte : page.subspan(offset, sizeof value)) {
    byte = value & 0xFFU;
    value >>= 8U;
  }
}

// A CRC that takes the highest bit first, starts at 0 and is not inverted at the end, as Ogg
// demands. The common CRC-32 of zip files gives other values.
std::uint32_t checksum(Bytes page) {
  std::uint32_t sum = 0;
  for (const std::uint32_t byte : page) {
    sum ^= byte << 24U;
    for (int bit = 0; bit < 8; ++bit) {
      sum = sum << 1U ^ (sum >> 31U != 0 ? checksum_polynomial : 0);
    }
  }
  return sum;
}

/// libsndfile draws the stream's serial number at random. Fails if the last page is cut short.
bool fix_serial(Bytes bytes) {
  // The last header byte is the number of segments. The first test must come first, as it makes
  // sure that this byte exists.
  while (bytes.size() >= header_size && bytes.size() >= header_size + bytes[header_size - 1]) {
    const Bytes segments = bytes.subspan(header_size, bytes[header_size - 1]);
    // A page is its header, its table of segment sizes and the segments: with sizes 255 and 10
    // that is 27 + 2 + 265 = 294 bytes.
    const auto size =
        std::accumulate(segments.begin(), segments.end(), header_size + segments.size());
    if (size > bytes.size()) {
      break;
    }
    const Bytes page = bytes.first(size);
    put(page, serial_offset, stream_serial);
    // The checksum covers its own field, which has to count as zero, and the new serial number
    // must already be in place.
    put(page, checksum_offset, 0);
    put(page, checksum_offset, checksum(page));
    bytes = bytes.subspan(size);
  }
  // Bytes left over mean that the file does not end with a whole page.
  return bytes.empty();
}

}  // namespace

std::optional<runtime::Failure> write_ogg(const std::filesystem::path& file, const Sound& sound) {
  if (encode(file, sound)) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    // An empty file has to be ruled out here, since fix_serial would accept it.
    if (!bytes.empty() && fix_serial(bytes)) {
      std::ofstream out(file, std::ios::binary);
      // Flushed so that a failed write shows in the result instead of passing unseen in the
      // destructor.
      if (out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush()) {
        return std::nullopt;
      }
    }
  }
  return runtime::Failure{"cannot write " + file.string()};
}

}  // namespace render
