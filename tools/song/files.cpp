/*
 * Reads and writes whole files in binary mode, so that line ends pass unchanged.
 */
#include "song/files.h"

#include <fstream>
#include <sstream>

namespace song {

runtime::Result<std::string> read_file(const std::filesystem::path& file) {
  std::ostringstream bytes;
  // An empty file fails too, because inserting no characters sets the failbit.
  if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf())) {
    return runtime::Failure{"cannot read " + file.string()};
  }
  return std::move(bytes).str();
}

std::optional<runtime::Failure> write_file(const std::filesystem::path& file,
                                           std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  // The flush brings out write errors before the stream is tested.
  if (!(stream << bytes << std::flush)) {
    return runtime::Failure{"cannot write " + file.string()};
  }
  return std::nullopt;
}

}  // namespace song
