// The stage drawn by the SDL canvas onto the app loop's window, through a kept picture in which
// only what changed is drawn again (see KeptPicture). Its header needs no SDL, so that the app
// frame can set up drawing without seeing the libraries under it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/stage_painter.h"

namespace lumora {

class AppLoop;
class Library;
class SdlCanvas;
class KeptPicture;

class SdlPainter final : public StagePainter {
 public:
  // The library's atlas pages load on first use; fonts are looked for in `fontDir`.
  SdlPainter(AppLoop& loop, const Library& library, std::string fontDir);
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;
  SdlPainter(SdlPainter&&) = delete;
  SdlPainter& operator=(SdlPainter&&) = delete;
  ~SdlPainter() override;

  bool paint(const Stage& stage, const Matrix& view, std::uint32_t background, bool whole) override;
  // Opens every font now, so that a missing one shows before play (throws naming it); pages
  // load when first drawn.
  void preload();
  [[nodiscard]] SdlCanvas& canvas() { return *canvas_; }
  [[nodiscard]] KeptPicture& kept() { return *kept_; }

 private:
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<KeptPicture> kept_;
};

}  // namespace lumora
