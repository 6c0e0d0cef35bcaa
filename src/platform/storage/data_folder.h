#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/result.h"

namespace platform {

/// Finds the user's data folder by the XDG rules, creates it and proves that it can be written.
runtime::Result<std::filesystem::path> prepare_data_folder();

/// A larger INI file reads as empty.
inline constexpr std::uintmax_t max_ini_bytes = 4 << 20;

/// Whether a DataFolder could read the file, and would find the section in it.
bool is_ini_with_section(const std::filesystem::path& file, std::string_view section);

/// The files of one folder on disk. For one thread only.
///
/// An INI file that is unreadable or absurdly large is logged once, reads as empty, and is not
/// written to.
class DataFolder final : public runtime::Files {
 public:
  DataFolder(std::filesystem::path folder, runtime::Log& log);

  std::filesystem::path path_of(std::string_view name) const override;
  bool exists(std::string_view name) const override;
  bool rename(std::string_view from, std::string_view to) override;
  std::shared_ptr<const runtime::IniSection> read_ini(std::string_view name,
                                                      std::string_view section) override;
  bool write_ini(std::string_view name, std::string_view section,
                 std::span<const runtime::IniEntry> entries) override;

 private:
  /// Changes when a file is replaced or written to.
  struct FileIdentity {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;

    bool operator==(const FileIdentity&) const = default;
  };

  struct KeptSection {
    std::string name;
    std::string section;
    std::optional<FileIdentity> identity;  ///< None for a missing file.
    std::shared_ptr<const runtime::IniSection> values;
  };

  std::optional<FileIdentity> identity_of(std::string_view name) const;
  runtime::IniSection parse(std::string_view name, std::string_view section);
  void forget(std::string_view name);
  void report(std::string_view action, std::string_view name, std::string_view reason);

  std::filesystem::path folder_;
  runtime::Log& log_;
  std::list<KeptSection> kept_;  ///< The most recently read first.
};

}  // namespace platform
