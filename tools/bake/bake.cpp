/*
 * Turns one sheet into page images, an atlas text and a mask text. bakeSheet() runs the steps in a
 * fixed order over one list of Baked records: renderAll() fills in everything but the spot,
 * layOut() adds the spot and draws the pages, and the two writers then read the finished records.
 * Files are first written under temporary names and take their final names only when all of them
 * are complete.
 */
#include "bake.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "bake_error.h"
#include "mask.h"
#include "packing.h"
#include "render.h"
#include "sheet.h"

namespace lumora::bake {

namespace fs = std::filesystem;

namespace {

// A ring of bled pixels around each drawing on its page: bilinear sampling at the drawing's edge
// reads only its own colours, never a neighbour's.
constexpr int kPadding = 1;
// Bilinear sampling reaches one pixel out; a second pass covers the diagonal of a corner.
constexpr int kBleedPasses = 2;
// Heads both the atlas and the mask, so a new number changes both files.
constexpr int kFormatVersion = 1;

// `source` points into the Sheet's own list, so the sheet must outlive these records and keep its
// drawings in place.
struct Baked {
  const SheetDrawing* source = nullptr;
  RenderedDrawing rendered;
  Mask mask;
  Image padded;  // pixels with their bled ring; empty for a hit area
  // Page -1 means on no page: hit areas keep it, and the atlas then shows `-1 0 0` for them.
  PackSpot spot{-1, 0, 0};
};

// Built by appending: GCC 12 at -O3 warns falsely about `"-" + std::to_string(...)`.
std::string pageFile(const std::string& out, int page) {
  // Page 0 has no number: `a/b` gives `a/b.png`, then `a/b-1.png`.
  std::string file = out;
  if (page != 0) file.append("-").append(std::to_string(page));
  return file.append(".png");
}

std::vector<Baked> renderAll(const Sheet& sheet) {
  // Each renderer is made when the first drawing of its kind turns up and then reused, so a sheet
  // without hit areas makes only one.
  std::optional<SheetRenderer> plain, opaque;
  std::vector<Baked> baked;
  for (const auto& d : sheet.drawings) {
    auto& renderer = d.hitArea ? opaque : plain;
    if (!renderer) renderer.emplace(sheet, d.hitArea);
    Baked b;
    b.source = &d;
    b.rendered = renderer->render(d);
    // Taken from the pixels without their ring, so that the cells count from the drawing's own
    // corner.
    b.mask = maskOf(b.rendered.pixels, kPixelsPerPoint);
    if (d.hitArea && b.mask.empty()) throw BakeError(sheet.file + ": " + d.id + ": empty hit area");
    if (!d.hitArea) {
      b.padded = b.rendered.pixels.cropped(
          {0, 0, b.rendered.pixels.width(), b.rendered.pixels.height()}, kPadding);
      b.padded.bleedEdges(kBleedPasses);
      // The ring counts too, so the drawing itself must be two pixels under the limit on each
      // side.
      if (b.padded.width() > kMaxDrawingSide || b.padded.height() > kMaxDrawingSide) {
        throw BakeError(sheet.file + ": " + d.id + ": larger than an atlas page may be");
      }
    }
    baked.push_back(std::move(b));
  }
  return baked;
}

std::vector<Image> layOut(std::vector<Baked>& baked) {
  // `sizes` and `drawn` grow together, hit areas left out of both, so that spot i of the packing
  // belongs to drawn[i], whose index may differ from that in `baked`.
  std::vector<PackSize> sizes;
  std::vector<Baked*> drawn;
  for (auto& b : baked) {
    if (b.source->hitArea) continue;
    sizes.push_back({b.padded.width(), b.padded.height()});
    drawn.push_back(&b);
  }
  const PackResult packed = pack(sizes);
  std::vector<Image> pages;
  // An image file needs at least one pixel each way, even for a page of no size.
  for (const auto& s : packed.pageSizes)
    pages.emplace_back(std::max(1, s.width), std::max(1, s.height));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const PackSpot& spot = packed.spots[i];
    pages[static_cast<std::size_t>(spot.page)].blit(drawn[i]->padded, spot.x, spot.y);
    // Records where the drawing begins, not its ring: a padded image put at (10, 20) is listed at
    // (11, 21).
    drawn[i]->spot = {spot.page, spot.x + kPadding, spot.y + kPadding};
  }
  return pages;
}

// `path` is the temporary file, but the page names come from `out`, so the atlas already names the
// pages as they will be called after the renaming. They carry no folder.
void writeAtlas(const std::string& path, const std::string& out, const std::vector<Image>& pages,
                const std::vector<Baked>& baked) {
  std::ofstream f(path);
  f << "lumora-atlas " << kFormatVersion << "\nscale " << kPixelsPerPoint << '\n';
  for (std::size_t p = 0; p < pages.size(); ++p) {
    f << "page " << fs::path(pageFile(out, static_cast<int>(p))).filename().string() << ' '
      << pages[p].width() << ' ' << pages[p].height() << '\n';
  }
  for (const auto& b : baked) {
    const Image& px = b.rendered.pixels;
    f << "drawing " << b.source->id << ' ' << b.spot.page << ' ' << b.spot.x << ' ' << b.spot.y
      << ' ' << px.width() << ' ' << px.height() << ' ' << b.rendered.left << ' ' << b.rendered.top
      << ' ' << (b.source->hitArea ? "hit" : "-") << '\n';
  }
  // A stream stays failed once an open or a write has failed, so this one check after the flush
  // covers the whole file.
  if (!f.flush()) throw BakeError(path + ": cannot write");
}

void writeMasks(const std::string& path, const std::vector<Baked>& baked) {
  std::ofstream f(path);
  f << "lumora-mask " << kFormatVersion << '\n';
  for (const auto& b : baked) {
    f << b.source->id << ' ' << b.mask.cols << ' ' << b.mask.rows;
    for (int run : runsOf(b.mask)) f << ' ' << run;
    f << '\n';
  }
  if (!f.flush()) throw BakeError(path + ": cannot write");
}

// Pages beyond the ones written now, left from an earlier bake of a larger sheet.
void removeStalePages(const std::string& out, int from) {
  // Pages are numbered without gaps, so the first one that can't be removed ends the loop: with
  // two pages now and four before, it removes `-2` and `-3` and stops at `-4`.
  std::error_code ignored;
  for (int p = from; fs::remove(pageFile(out, p), ignored); ++p) {
  }
}

void removeOutputs(const std::string& out) {
  std::error_code ignored;
  fs::remove(out + ".atlas", ignored);
  fs::remove(out + ".mask", ignored);
  for (int p = 0; fs::remove(pageFile(out, p), ignored); ++p) {
  }
}

}  // namespace

BakeStats bakeSheet(const std::string& sheetFile, const std::string& out) {
  std::vector<std::pair<std::string, std::string>> written;  // temporary, final
  try {
    const Sheet sheet = readSheet(sheetFile);
    std::vector<Baked> baked = renderAll(sheet);
    const std::vector<Image> pages = layOut(baked);
    const fs::path folder = fs::path(out).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const std::string file = pageFile(out, static_cast<int>(p));
      // Noted before the write, so that a half-written file is also cleaned up when the write
      // throws.
      written.emplace_back(file + ".part", file);
      pages[p].writePng(written.back().first);
    }
    written.emplace_back(out + ".atlas.part", out + ".atlas");
    writeAtlas(written.back().first, out, pages, baked);
    written.emplace_back(out + ".mask.part", out + ".mask");
    writeMasks(written.back().first, baked);
    // Nothing replaces an older output until every new file is complete. The temporary files lie
    // in the same folder as the final ones, so a rename needs no copy.
    for (const auto& [part, final] : written) fs::rename(part, final);
    removeStalePages(out, static_cast<int>(pages.size()));
    BakeStats stats;
    stats.pages = static_cast<int>(pages.size());
    for (const auto& b : baked) ++(b.source->hitArea ? stats.hitAreas : stats.drawings);
    return stats;
  } catch (...) {
    // The removals report through an error code instead of throwing, so the first failure is the
    // one that reaches the caller. Files already renamed are no longer found under their temporary
    // names; removeOutputs() takes them by their final ones.
    std::error_code ignored;
    for (const auto& [part, final] : written) fs::remove(part, ignored);
    removeOutputs(out);
    throw;
  }
}

}  // namespace lumora::bake
