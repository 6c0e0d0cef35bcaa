#pragma once

#include "runtime/files.h"
#include "runtime/object.h"

namespace catalog {

/// "Make INI": if there is no title file, writes one in which every slot is not yet released.
class obj_buat_ini final : public runtime::Object {
 public:
  explicit obj_buat_ini(runtime::Files& files) : files_(files) {}
  void on_create() override;

 private:
  runtime::Files& files_;
};

/// "Write songs": writes three placeholder files and resets every slot's audio link. No shipped
/// room places it.
class write_lagu final : public runtime::Object {
 public:
  explicit write_lagu(runtime::Files& files) : files_(files) {}
  void on_create() override;

 private:
  runtime::Files& files_;
};

}  // namespace catalog
