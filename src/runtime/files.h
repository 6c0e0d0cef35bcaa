#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/interface.h"

namespace runtime {

/// The values of one section of an INI file, by key.
using IniSection = std::unordered_map<std::string, std::string>;

struct IniEntry {
  std::string key;
  std::string value;
};

/// The files of the working directory, by their bare names.
class Files : public Interface {
 public:
  virtual std::filesystem::path path_of(std::string_view name) const = 0;
  virtual bool exists(std::string_view name) const = 0;

  /// Replaces `to` in one step.
  virtual bool rename(std::string_view from, std::string_view to) = 0;

  /// Never null: a missing file or section has no values. Creates no file, and is cheap enough for
  /// every frame while the file stays unchanged.
  virtual std::shared_ptr<const IniSection> read_ini(std::string_view name,
                                                     std::string_view section) = 0;

  /// Sets the entries, in their order, keeps all else that the file holds, and saves in one step.
  virtual bool write_ini(std::string_view name, std::string_view section,
                         std::span<const IniEntry> entries) = 0;
};

}  // namespace runtime
