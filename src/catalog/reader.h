#pragma once

#include "catalog/catalog_files.h"
#include "core/shared_state.h"
#include "runtime/files.h"
#include "runtime/object.h"

namespace catalog {

/// Reads the catalog files into the shared state twice a second.
class obj_read final : public runtime::Object {
 public:
  obj_read(core::SharedState& state, runtime::Files& files) : state_(state), files_(files) {}
  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  void read(const RecordFile& file, core::PerSlot<std::string>& field);

  core::SharedState& state_;
  runtime::Files& files_;
};

/// Shows the catalog's info text at the centre of its room.
class obj_info_online final : public runtime::Object {
 public:
  explicit obj_info_online(const core::SharedState& state) : state_(state) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::SharedState& state_;
};

}  // namespace catalog
