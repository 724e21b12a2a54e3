/*
 * Turns each drawing of a sheet into straight-alpha pixels cut to their ink. The constructor loads
 * the sheet's text into a librsvg handle and fixes the viewport; render then measures one drawing
 * by its use id, draws it into a box somewhat larger than the estimate, and trims. It repeats with
 * a larger box when ink reaches an edge. Failures that librsvg reports become a BakeError starting
 * with the sheet's file name.
 */
#include "render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "bake_error.h"

namespace lumora::bake {

namespace {

// CSS that outranks every opacity written in the sheet, attribute or style.
constexpr const char* kOpaqueStyle =
    "* { opacity: 1 !important; fill-opacity: 1 !important; stroke-opacity: 1 !important; }";

// Extra pixels around librsvg's ink estimate before trimming; grown when the ink reaches them.
constexpr int kFirstSlack = 2;
constexpr int kSlackGrowth = 8;
constexpr int kSlackTries = 3;

// Copies the message before freeing the error, and leaves the caller's pointer null. A failure
// that set no error still gives a text.
std::string takeMessage(GError** error) {
  std::string why = (*error != nullptr) ? (*error)->message : "unknown error";
  g_clear_error(error);
  return why;
}

RsvgRectangle toRect(const double (&v)[4]) { return RsvgRectangle{v[0], v[1], v[2], v[3]}; }

// Premultiplied ARGB32 from cairo to straight alpha.
Image fromSurface(cairo_surface_t* surface) {
  // Cairo may hold pending drawing, so it is flushed before the bytes are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = 0;
      std::memcpy(
          &p, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
          sizeof p);
      // A pixel is one native-endian 32-bit word, so alpha is its top eight bits on either byte
      // order. Skipping zero alpha also avoids a division by zero below.
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;
      // Undoes the premultiplying with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      // The cap keeps a channel from spilling into its neighbour.
      auto straight = [a](std::uint32_t c) { return std::min(255U, (c * 255 + a / 2) / a); };
      img.set(x, y,
              (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) |
                  straight(p & 0xFF));
    }
  }
  return img;
}

}  // namespace

SheetRenderer::SheetRenderer(const Sheet& sheet, bool opaque) : file_(sheet.file) {
  GError* error = nullptr;
  GFile* base = g_file_new_for_path(sheet.file.c_str());
  GInputStream* stream = g_memory_input_stream_new_from_data(
      sheet.renderText.data(), static_cast<gssize>(sheet.renderText.size()), nullptr);
  // The stream reads renderText in place, without a copy; loading is finished when this call
  // returns. The base file is what relative references resolve against.
  handle_ = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(stream);
  g_object_unref(base);
  if (handle_ == nullptr)
    throw BakeError(file_ + ": cannot read the sheet: " + takeMessage(&error));
  if (opaque && rsvg_handle_set_stylesheet(handle_, reinterpret_cast<const guint8*>(kOpaqueStyle),
                                           std::strlen(kOpaqueStyle), &error) == 0) {
    // The destructor does not run when a constructor throws, so the handle is released here.
    g_object_unref(handle_);
    throw BakeError(file_ + ": cannot style the sheet: " + takeMessage(&error));
  }
  gboolean hasWidth = 0, hasHeight = 0, hasViewBox = 0;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle_, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                       &viewBox);
  double w = 0, h = 0;
  // With the viewBox itself as viewport, measured ink is in the sheet's own units. Without one,
  // the pixel size serves and the origin stays at 0, 0.
  if (hasViewBox != 0) {
    viewport_[0] = viewBox.x;
    viewport_[1] = viewBox.y;
    viewport_[2] = viewBox.width;
    viewport_[3] = viewBox.height;
  } else if (rsvg_handle_get_intrinsic_size_in_pixels(handle_, &w, &h) != 0 && w > 0 && h > 0) {
    viewport_[2] = w;
    viewport_[3] = h;
  } else {
    g_object_unref(handle_);
    throw BakeError(file_ + ": the sheet has neither a viewBox nor a width and height");
  }
}

SheetRenderer::~SheetRenderer() { g_object_unref(handle_); }

Image SheetRenderer::renderBox(const SheetDrawing& drawing, const PixelBox& box) const {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
  cairo_t* cr = cairo_create(surface);
  // Translating before scaling makes the offset count in pixels: with box.left 18, a point at 10.5
  // lands at 21 - 18 = 3.
  cairo_translate(cr, -box.left, -box.top);
  cairo_scale(cr, kPixelsPerPoint, kPixelsPerPoint);
  GError* error = nullptr;
  const RsvgRectangle viewport = toRect(viewport_);
  const bool ok = rsvg_handle_render_layer(handle_, cr, drawing.useId.c_str(), &viewport, &error);
  cairo_destroy(cr);
  Image img = fromSurface(surface);
  cairo_surface_destroy(surface);
  // Thrown only after the cairo objects are released.
  if (!ok) throw BakeError(file_ + ": " + drawing.id + ": cannot render: " + takeMessage(&error));
  return img;
}

RenderedDrawing SheetRenderer::render(const SheetDrawing& drawing) const {
  RsvgRectangle ink{}, logical{};
  GError* error = nullptr;
  const RsvgRectangle viewport = toRect(viewport_);
  if (rsvg_handle_get_geometry_for_layer(handle_, drawing.useId.c_str(), &viewport, &ink, &logical,
                                         &error) == 0) {
    throw BakeError(file_ + ": " + drawing.id + ": cannot measure: " + takeMessage(&error));
  }
  if (ink.width <= 0 || ink.height <= 0)
    throw BakeError(file_ + ": " + drawing.id + ": empty drawing");
  int slack = kFirstSlack;
  // The slack runs 2, 16, 128 pixels. Ink estimated from 10.3 points starts the first box at
  // floor(20.6) - 2 = 18.
  for (int attempt = 0; attempt < kSlackTries; ++attempt, slack *= kSlackGrowth) {
    const PixelBox box{static_cast<int>(std::floor(ink.x * kPixelsPerPoint)) - slack,
                       static_cast<int>(std::floor(ink.y * kPixelsPerPoint)) - slack,
                       static_cast<int>(std::ceil((ink.x + ink.width) * kPixelsPerPoint)) + slack,
                       static_cast<int>(std::ceil((ink.y + ink.height) * kPixelsPerPoint)) + slack};
    const Image img = renderBox(drawing, box);
    const PixelBox inked = img.inkBox();
    if (inked.empty()) throw BakeError(file_ + ": " + drawing.id + ": empty drawing");
    const bool touchesEdge = inked.left == 0 || inked.top == 0 || inked.right == img.width() ||
                             inked.bottom == img.height();
    // Ink on an edge may go on beyond it, so a larger box is tried; the last try is returned
    // either way.
    if (touchesEdge && attempt + 1 < kSlackTries) continue;
    return RenderedDrawing{static_cast<double>(box.left + inked.left) / kPixelsPerPoint,
                           static_cast<double>(box.top + inked.top) / kPixelsPerPoint,
                           img.cropped(inked, 0)};
  }
  throw BakeError(file_ + ": " + drawing.id + ": cannot render");  // not reached
}

}  // namespace lumora::bake
