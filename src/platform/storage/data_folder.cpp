/*
 * Finds and prepares the folder for the program's data, and reads, writes and renames files in it.
 * A write reads the whole INI text, sets the entries and publishes a new file through PartialFile.
 * Reads keep parsed sections in kept_, latest use first, and compare them with the file's identity
 * on disk before handing them out. DataFolder logs its failures and answers with false or an empty
 * section.
 */
#include "platform/storage/data_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/storage/ini_text.h"
#include "platform/storage/partial_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using runtime::Failure;
using runtime::Result;

constexpr std::string_view folder_name = "karaoke";
constexpr std::size_t max_kept_sections = 8;  // The menu reads six files over and over.

/// By the XDG rules, a variable that is empty or holds a relative path counts as unset.
std::optional<fs::path> folder_in_variable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || !fs::path(value).is_absolute()) {
    return std::nullopt;
  }
  return value;
}

std::optional<fs::path> data_home() {
  if (auto chosen = folder_in_variable("XDG_DATA_HOME")) {
    return chosen;
  }
  if (const auto home = folder_in_variable("HOME")) {
    return *home / ".local/share";
  }
  return std::nullopt;
}

std::int64_t in_nanoseconds(const timespec& time) {
  return (std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

/// A missing file reads as empty.
Result<std::string> read_text(const fs::path& file) {
  std::error_code error;
  // A folder, or a path whose status cannot be had, reads as empty too.
  if (!fs::is_regular_file(file, error)) {
    return std::string();
  }
  // The size is taken from the open file, since a download may replace it at any moment.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) {
    return Failure{"it cannot be opened"};
  }
  const std::uintmax_t size = stream.tellg();
  // Also catches a failed tellg, whose -1 becomes the largest unsigned value. The limit is checked
  // before the string is allocated.
  if (size > max_ini_bytes) {
    return Failure{"it is too large"};
  }
  std::string text(size, '\0');
  if (!stream.seekg(0).read(text.data(), std::ssize(text))) {
    return Failure{"it cannot be read"};
  }
  return text;
}

std::optional<Failure> save_text(const fs::path& target, std::string_view text) {
  auto file = PartialFile::create_in(target.parent_path());
  if (!file) {
    return file.failure();
  }
  std::error_code error = file->append(text);
  if (!error) {
    error = file->publish_as(target);
  }
  return error ? std::optional(Failure{error.message()}) : std::nullopt;
}

std::optional<Failure> update_ini(const fs::path& file, std::string_view section,
                                  std::span<const runtime::IniEntry> entries) {
  auto before = read_text(file);
  // Going on with an empty text would replace the file by the new entries alone. A missing file is
  // no failure and starts out empty.
  if (!before) {
    return before.failure();
  }
  const auto after = set_ini_entries(std::move(*before), section, entries);
  if (!after) {
    return after.failure();
  }
  return save_text(file, *after);
}

}  // namespace

Result<fs::path> prepare_data_folder() {
  const auto home = data_home();
  if (!home) {
    return Failure{"no data folder: neither XDG_DATA_HOME nor HOME is an absolute path"};
  }
  const fs::path folder = *home / folder_name;
  std::error_code error;
  // True if a folder was made, so one that was there before keeps its permissions: it gives false
  // without an error.
  if (fs::create_directories(folder, error)) {
    fs::permissions(folder, fs::perms::owner_all, error);
  } else if (error) {
    return Failure{"cannot create the data folder " + folder.string() + ": " + error.message()};
  }
  // Shows now, not at the first save, whether a file can be made here.
  if (const auto probe = PartialFile::create_in(folder); !probe) {
    return Failure{"cannot write to the data folder " + folder.string() + ": " +
                   probe.failure().message};
  }
  return folder;
}

bool is_ini_with_section(const fs::path& file, std::string_view section) {
  auto text = read_text(file);
  return text && has_ini_section(std::move(*text), section);
}

DataFolder::DataFolder(fs::path folder, runtime::Log& log)
    : folder_(std::move(folder)), log_(log) {}

fs::path DataFolder::path_of(std::string_view name) const { return folder_ / name; }

bool DataFolder::exists(std::string_view name) const { return identity_of(name).has_value(); }

bool DataFolder::rename(std::string_view from, std::string_view to) {
  // Done whether or not the rename succeeds; at worst the file is parsed once more.
  forget(to);
  std::error_code error;
  fs::rename(path_of(from), path_of(to), error);
  if (error) {
    report("rename", from, error.message());
  }
  return !error;
}

std::shared_ptr<const runtime::IniSection> DataFolder::read_ini(std::string_view name,
                                                                std::string_view section) {
  // Taken before reading, so that a file replaced in between is read again next time.
  const auto identity = identity_of(name);
  auto kept = std::ranges::find_if(kept_, [&](const KeptSection& candidate) {
    return candidate.name == name && candidate.section == section;
  });
  if (kept == kept_.end()) {
    kept = kept_.insert(kept, {std::string(name), std::string(section), std::nullopt, nullptr});
  }
  // A new entry has no values yet, and the identity alone would not tell: for a missing file both
  // sides are null.
  if (!kept->values || kept->identity != identity) {
    kept->identity = identity;
    kept->values = std::make_shared<const runtime::IniSection>(parse(name, section));
  }
  // Moves the entry to the front, so the last one has gone unused for longest. A call adds at most
  // one entry, so dropping one is enough, and a caller's pointer keeps dropped values alive.
  kept_.splice(kept_.begin(), kept_, kept);
  if (kept_.size() > max_kept_sections) {
    kept_.pop_back();
  }
  return kept_.front().values;
}

bool DataFolder::write_ini(std::string_view name, std::string_view section,
                           std::span<const runtime::IniEntry> entries) {
  if (const auto failure = update_ini(path_of(name), section, entries)) {
    report("write", name, failure->message);
    return false;
  }
  // Drops the file's other sections as well, since the whole file was replaced.
  forget(name);
  return true;
}

std::optional<DataFolder::FileIdentity> DataFolder::identity_of(std::string_view name) const {
  struct stat status{};
  if (::stat(path_of(name).c_str(), &status) != 0) {
    return std::nullopt;
  }
  // The change time also tells apart a file whose modification time was set back to the old value.
  return FileIdentity{status.st_ino, status.st_size, in_nanoseconds(status.st_mtim),
                      in_nanoseconds(status.st_ctim)};
}

runtime::IniSection DataFolder::parse(std::string_view name, std::string_view section) {
  auto text = read_text(path_of(name));
  auto values = text ? parse_ini_section(std::move(*text), section) : text.failure();
  // A failed read and a failed parse both end here. read_ini keeps the empty section like any
  // other, so the failure is not logged again until the file changes or the entry is dropped.
  if (!values) {
    report("read", name, values.failure().message);
    return {};
  }
  return std::move(*values);
}

// Inodes are reused and file times are coarse, so quick changes can bring an identity back.
void DataFolder::forget(std::string_view name) {
  kept_.remove_if([&](const KeptSection& kept) { return kept.name == name; });
}

void DataFolder::report(std::string_view action, std::string_view name, std::string_view reason) {
  log_.write("cannot " + std::string(action) + " " + path_of(name).string() + ": " +
             std::string(reason));
}

}  // namespace platform
