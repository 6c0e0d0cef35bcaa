/*
 * Writes a file under a unique temporary name in a folder and renames it over its target once it
 * is complete. A caller creates the object, appends bytes and then publishes; if it is destroyed
 * before that, it unlinks the file. Clearing leftovers relies on the same name prefix and lock as
 * creation.
 */
#include "platform/storage/partial_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view name_prefix = ".partial-";

std::error_code last_error() { return {errno, std::generic_category()}; }

/// The lock marks a partial file as in use: the system drops it however its process ends.
bool try_lock(const FileDescriptor& file) { return ::flock(file.get(), LOCK_EX | LOCK_NB) == 0; }

}  // namespace

runtime::Result<PartialFile> PartialFile::create_in(const fs::path& folder) {
  std::string path = (folder / name_prefix).string() + "XXXXXX";
  FileDescriptor file(::mkostemp(path.data(), O_CLOEXEC));
  if (!file) {
    return runtime::Failure{last_error().message()};
  }
  // The lock belongs to the open descriptor, so it moves along with it and lasts until that is
  // closed.
  try_lock(file);
  return PartialFile(std::move(file), path);
}

void PartialFile::clear_leftovers(const fs::path& folder) {
  std::error_code ignored;
  for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
    if (entry->path().filename().string().starts_with(name_prefix)) {
      // A separate `open` competes for the lock even within one process, so a live PartialFile
      // here is spared too.
      const FileDescriptor file(::open(entry->path().c_str(), O_RDWR | O_CLOEXEC));
      if (file && try_lock(file)) {
        fs::remove(entry->path(), ignored);
      }
    }
  }
}

PartialFile::PartialFile(FileDescriptor file, fs::path path)
    : file_(std::move(file)), path_(std::move(path)) {}

// The emptied path keeps the other object's destructor from unlinking the file.
PartialFile::PartialFile(PartialFile&& other) noexcept
    : file_(std::move(other.file_)), path_(std::exchange(other.path_, {})) {}

PartialFile::~PartialFile() {
  if (!path_.empty()) {
    ::unlink(path_.c_str());
  }
}

std::error_code PartialFile::append(std::string_view bytes) {
  while (!bytes.empty()) {
    // `write` may take fewer bytes than it is given; the loop goes on with the rest.
    const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
    if (written < 0) {
      return last_error();
    }
    bytes.remove_prefix(written);
  }
  return {};
}

std::error_code PartialFile::publish_as(const fs::path& target) {
  // Renaming before the sync could leave the target incomplete after a crash. On failure `path_`
  // stays set, so the destructor still removes the file.
  if (::fsync(file_.get()) != 0 || ::rename(path_.c_str(), target.c_str()) != 0) {
    return last_error();
  }
  path_.clear();
  return {};
}

}  // namespace platform
