#include "platform/network/ogg_check.h"

#include <ogg/ogg.h>

#include <fstream>

#include "platform/owned.h"
#include "platform/sound/decoder.h"

namespace platform {
namespace {

constexpr long bytes_per_read = 1 << 16;

/// Whether the pages count up without a gap to the one that ends the stream. libogg passes over a
/// page whose checksum is wrong, so this takes no decoding.
bool has_all_pages(const std::filesystem::path& file) {
  std::ifstream bytes(file, std::ios::binary);
  ogg_sync_state state{};
  ogg_sync_init(&state);
  const Owned<ogg_sync_state, ogg_sync_clear> sync(&state);
  long next_page = 0;
  while (char* buffer = bytes ? ogg_sync_buffer(sync.get(), bytes_per_read) : nullptr) {
    ogg_sync_wrote(sync.get(), bytes.read(buffer, bytes_per_read).gcount());
    ogg_page page{};
    while (const int found = ogg_sync_pageout(sync.get(), &page)) {
      if (found < 0 || ogg_page_pageno(&page) != next_page++) {
        return false;
      }
      if (ogg_page_eos(&page) != 0) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool is_whole_ogg_audio(const std::filesystem::path& file) {
  if (!has_all_pages(file)) {
    return false;
  }
  auto decoder = Decoder::open(file, 0);
  return decoder && !decoder->read(1).empty();
}

}  // namespace platform
