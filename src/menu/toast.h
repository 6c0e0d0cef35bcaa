#pragma once

#include <string_view>

#include "runtime/object.h"

namespace menu {

struct ToastKind {
  std::string_view text;
  const ToastKind* removes = nullptr;
};

/// "Downloading": a tap was refused because a download runs.
inline constexpr ToastKind obj_sedang_download{"Sedang Melakukan Proses Download"};
/// A download has completed.
inline constexpr ToastKind obj_show_message{"File Sudah Di Download", &obj_sedang_download};
/// "Failed": a download has.
inline constexpr ToastKind obj_show_gagal{"Download Gagal", &obj_show_message};
/// "Not connected".
inline constexpr ToastKind obj_tidak_konek{
    "Ukuran File 1 MB ':' Periksa Jaringan Internet Anda !!!"};

/// A message over the menu that fades in, fades out and removes itself.
class Toast final : public runtime::Object {
 public:
  static void show(runtime::World& world, const ToastKind& kind);
  static void show_unless_showing(runtime::World& world, const ToastKind& kind);

  explicit Toast(const ToastKind& kind) : kind_(&kind) {}
  void on_create() override;
  void on_update() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const ToastKind* kind_;
  int a = 0;       ///< The opacity, in whole steps so that they add up exactly.
  bool b = false;  ///< Fading out.
};

}  // namespace menu
