/*
 * Turns the text files of a data folder into library entries. A sheet is read and checked whole,
 * the atlas lines first and then the mask file, into a SheetContents that touches no library. Once
 * its ids have been compared with the library's, addSheet renumbers its pages and hands everything
 * over. Textures go before manifests, whose loader works on the same library.
 */
#include "asset_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "asset_error.h"
#include "asset_png.h"
#include "manifest_loader.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

constexpr int kAtlasVersion = 1;
constexpr int kMaskVersion = 1;
constexpr int kPixelsPerPoint = AtlasPage::kPixelsPerPoint;
// No drawing is larger than this many pixels a side (twice the baker's largest page; hit areas
// lie on no page), so that a damaged size cannot ask for a mask of gigabytes.
constexpr int kMaxSide = 8192;

// The file's path as the data folder names it, for messages.
std::string shown(const fs::path& file, const fs::path& dataDir) {
  return file.lexically_relative(dataDir).generic_string();
}

// Whether `file`, under `folder`, belongs to the part.
bool inPart(const fs::path& file, const fs::path& folder, const AssetPart& part) {
  if (part.folder.empty()) return true;
  const fs::path relative = file.lexically_relative(folder);
  // With the folder `start`, `start/a.atlas` has `start` as its first component and lies within,
  // while `game/a.atlas` and a file directly in the folder lie outside. Comparing with part.within
  // then picks either side.
  const bool within = !relative.empty() && *relative.begin() == part.folder;
  return within == part.within;
}

std::vector<fs::path> filesWithExtension(const fs::path& folder, const std::string& extension,
                                         const AssetPart& part) {
  std::vector<fs::path> files;
  // A missing folder gives no files rather than an error, so a data folder may lack textures/ or
  // assets/.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension &&
        inPart(entry.path(), folder, part))
      files.push_back(entry.path());
  }
  // Directory iteration promises no order. The page numbers, and which of two clashing sheets is
  // reported, follow from this sort.
  std::sort(files.begin(), files.end());
  return files;
}

// The lines of a text file, each split into words.
std::vector<std::vector<std::string>> readWords(const fs::path& file, const std::string& name) {
  std::ifstream in(file);
  if (!in) throw AssetError(name + ": cannot read");
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Blank lines are kept as empty entries, so that index plus one remains the line number given
    // in messages.
    lines.push_back(std::move(w));
  }
  return lines;
}

// Holds the position for messages and turns words into numbers. The reading loops advance `line`
// themselves, so a failure names the line in hand.
struct LineReader {
  std::string file;
  std::size_t line = 0;  // from 1

  [[noreturn]] void fail(const std::string& problem) const {
    throw AssetError(file + ":" + std::to_string(line) + ": " + problem);
  }
  int integer(const std::string& word) const {
    std::size_t used = 0;
    int v = 0;
    try {
      v = std::stoi(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stoi stops at the first character it cannot use: `12px` gives used 2 against a size of 4 and
    // fails. An exception, as for a number too large, leaves used at 0, which matches no word
    // because readWords yields no empty ones.
    if (used != word.size()) fail("\"" + word + "\" is not a whole number");
    return v;
  }
  double real(const std::string& word) const {
    std::size_t used = 0;
    double v = 0;
    try {
      v = std::stod(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stod also accepts `inf` and `nan`, which isfinite turns away.
    if (used != word.size() || !std::isfinite(v)) fail("\"" + word + "\" is not a number");
    return v;
  }
};

// Fills the masks in through the shared pointers, so the caller's ordered list of the same
// drawings sees them as well. The bounds must be set beforehand, as the mask sizes are checked
// against them.
void readMasks(const fs::path& file, const std::string& name,
               std::map<std::string, std::shared_ptr<DrawingDef>>& drawings) {
  const auto lines = readWords(file, name);
  LineReader r{name, 1};
  if (lines.empty() ||
      lines[0] != std::vector<std::string>{"lumora-mask", std::to_string(kMaskVersion)}) {
    r.fail("not a mask file of version " + std::to_string(kMaskVersion));
  }
  std::size_t found = 0;
  for (r.line = 2; r.line <= lines.size(); ++r.line) {
    const auto& w = lines[r.line - 1];
    if (w.empty()) continue;
    if (w.size() < 4) r.fail("a mask line is ID COLUMNS ROWS RUNS...");
    auto it = drawings.find(w[0]);
    if (it == drawings.end()) r.fail(w[0] + ": a mask for no drawing of the atlas");
    DrawingDef& d = *it->second;
    // An empty mask stands for one not read yet. That holds because readSheet refuses drawings
    // without pixels, so a finished mask has at least one cell.
    if (!d.mask.empty()) r.fail(w[0] + ": two masks");
    d.maskWidth = r.integer(w[1]);
    d.maskHeight = r.integer(w[2]);
    // The mask has one cell per unit of the bounds, a part counting as a whole: a width of 10.5
    // needs 11 columns. Checking this before the reserve below keeps a damaged mask size from
    // asking for memory.
    if (d.maskWidth != static_cast<int>(std::ceil(d.bounds.width)) ||
        d.maskHeight != static_cast<int>(std::ceil(d.bounds.height))) {
      r.fail(w[0] + ": the mask's size does not fit the drawing's bounds");
    }
    const auto cells =
        static_cast<std::size_t>(d.maskWidth) * static_cast<std::size_t>(d.maskHeight);
    d.mask.reserve(cells);
    bool value = false;  // the runs alternate, outside first
    // For 4 columns and 2 rows, the runs `3 2 3` give three cells outside, two inside and three
    // outside, 8 in all. A mask that begins inside starts with a run of 0.
    for (std::size_t i = 3; i < w.size(); ++i, value = !value) {
      const int run = r.integer(w[i]);
      if (run < 0 || d.mask.size() + static_cast<std::size_t>(run) > cells) {
        r.fail(w[0] + ": the mask's runs do not fit its size");
      }
      d.mask.insert(d.mask.end(), static_cast<std::size_t>(run), value);
    }
    if (d.mask.size() != cells) r.fail(w[0] + ": the mask's runs do not fill its size");
    ++found;
  }
  // Each accepted line filled a different drawing, so equal counts mean that no mask is missing.
  // The search below only serves to name the first drawing without one, in id order.
  if (found != drawings.size()) {
    for (const auto& [id, d] : drawings) {
      if (d->mask.empty())
        throw AssetError(std::string(name).append(": ").append(id).append(": no mask"));
    }
  }
}

// A sheet as its files give it, before it joins a library.
struct SheetContents {
  std::vector<AtlasPage> pages;
  std::vector<std::shared_ptr<DrawingDef>> drawings;  // pages numbered within the sheet
};

// Reads one atlas with its mask and returns both or throws. Page lines must stand before the
// drawings that use them, since a drawing's page number is checked against the pages read so far.
SheetContents readSheet(const fs::path& atlasFile, const std::string& shownName) {
  const auto lines = readWords(atlasFile, shownName);
  LineReader r{shownName, 1};
  if (lines.size() < 2 ||
      lines[0] != std::vector<std::string>{"lumora-atlas", std::to_string(kAtlasVersion)} ||
      lines[1] != std::vector<std::string>{"scale", std::to_string(kPixelsPerPoint)}) {
    r.fail("not an atlas of version " + std::to_string(kAtlasVersion) + " at scale " +
           std::to_string(kPixelsPerPoint));
  }
  std::vector<AtlasPage> pages;
  std::vector<std::shared_ptr<DrawingDef>> order;
  std::map<std::string, std::shared_ptr<DrawingDef>> drawings;
  for (r.line = 3; r.line <= lines.size(); ++r.line) {
    const auto& w = lines[r.line - 1];
    if (w.empty()) continue;
    if (w[0] == "page" && w.size() == 4) {
      // A word with a folder in it differs from its own filename(), so `sub/a.png` and `../a.png`
      // are refused.
      if (fs::path(w[1]).filename() != w[1]) r.fail(w[1] + ": a page lies beside its atlas");
      std::error_code ignored;
      const fs::path file = fs::absolute(atlasFile.parent_path() / w[1], ignored);
      AtlasPage page{file.string(), r.integer(w[2]), r.integer(w[3])};
      std::string problem;
      const auto size = checkPngStructure(page.file, problem);
      if (!size) r.fail(w[1] + ": " + problem);
      if (size->width != page.width || size->height != page.height) {
        r.fail(w[1] + ": the PNG is " + std::to_string(size->width) + "x" +
               std::to_string(size->height) + ", the atlas says " + w[2] + "x" + w[3]);
      }
      pages.push_back(std::move(page));
    } else if (w[0] == "drawing" && w.size() == 10) {
      auto d = std::make_shared<DrawingDef>();
      d->id = w[1];
      d->page = r.integer(w[2]);
      d->texX = r.integer(w[3]);
      d->texY = r.integer(w[4]);
      d->texW = r.integer(w[5]);
      d->texH = r.integer(w[6]);
      // Left and top are taken as written, while the size is converted from pixels: were the scale
      // 2, a texW of 21 would give a width of 10.5 and so a mask of 11 columns.
      d->bounds = {r.real(w[7]), r.real(w[8]), static_cast<double>(d->texW) / kPixelsPerPoint,
                   static_cast<double>(d->texH) / kPixelsPerPoint};
      if (w[9] != "-" && w[9] != "hit") r.fail(d->id + ": unknown flags \"" + w[9] + "\"");
      d->hitArea = w[9] == "hit";
      const bool onPage = d->page >= 0 && d->page < static_cast<int>(pages.size());
      // A hit area must give page -1, and any other drawing a page already read.
      if (d->hitArea ? d->page != -1 : !onPage) r.fail(d->id + ": no such page");
      if (d->texW <= 0 || d->texH <= 0) r.fail(d->id + ": no pixels");
      if (d->texW > kMaxSide || d->texH > kMaxSide) r.fail(d->id + ": larger than any page");
      if (onPage) {
        const AtlasPage& p = pages[static_cast<std::size_t>(d->page)];
        if (d->texX < 0 || d->texY < 0 || d->texX + d->texW > p.width ||
            d->texY + d->texH > p.height) {
          r.fail(d->id + ": outside its page");
        }
      }
      if (!drawings.emplace(d->id, d).second) r.fail(d->id + ": twice");
      // The map above finds duplicates and serves the masks. This list keeps the order of the
      // file, in which the library receives the drawings.
      order.push_back(std::move(d));
    } else {
      r.fail(
          "a line is `page FILE WIDTH HEIGHT` or `drawing ID PAGE X Y WIDTH HEIGHT LEFT TOP "
          "FLAGS`");
    }
  }
  fs::path maskFile = atlasFile;
  maskFile.replace_extension(".mask");
  std::string maskName = shownName;
  // Only the ending is swapped: `textures/a.atlas` loses its last 6 characters and becomes
  // `textures/a.mask`. The shown name must therefore end in the same extension as the file.
  maskName.replace(maskName.size() - atlasFile.extension().string().size(), std::string::npos,
                   ".mask");
  readMasks(maskFile, maskName, drawings);
  return {std::move(pages), std::move(order)};
}

// Pages go in first, because the drawings need the numbers the library gives them: if the sheet's
// two pages become 5 and 6, a drawing on its page 1 moves to 6. Hit areas keep their -1.
void addSheet(Library& library, SheetContents sheet) {
  std::vector<int> pageIndex;
  for (auto& p : sheet.pages) pageIndex.push_back(library.addPage(std::move(p)));
  for (auto& d : sheet.drawings) {
    if (d->page >= 0) d->page = pageIndex[static_cast<std::size_t>(d->page)];
    library.addDrawing(std::move(d));
  }
}

}  // namespace

void loadSheet(Library& library, const fs::path& atlasFile, const std::string& shownName) {
  SheetContents sheet = readSheet(atlasFile, shownName);
  // All ids are compared before anything is added, so a clash leaves no part of this sheet in the
  // library.
  for (const auto& d : sheet.drawings) {
    if (library.hasDrawing(d->id)) {
      throw AssetError(shownName + ": " + d->id + ": a drawing of that id is already loaded");
    }
  }
  addSheet(library, std::move(sheet));
}

void loadTextures(Library& library, const fs::path& dataDir, const AssetPart& part) {
  std::map<std::string, std::string> sheetOf;  // drawing id to the sheet that has it
  for (const auto& file : filesWithExtension(dataDir / "textures", ".atlas", part)) {
    const std::string name = shown(file, dataDir);
    SheetContents sheet = readSheet(file, name);
    for (const auto& d : sheet.drawings) {
      if (library.hasDrawing(d->id)) {
        // An id that the library has but sheetOf lacks was there before this call, so no sheet can
        // be named for it.
        const auto other = sheetOf.find(d->id);
        throw AssetError(name + ": " + d->id + ": also a drawing of " +
                         (other == sheetOf.end() ? std::string("the library") : other->second));
      }
      sheetOf[d->id] = name;
    }
    addSheet(library, std::move(sheet));
  }
}

void loadManifests(Library& library, const fs::path& dataDir, const AssetPart& part) {
  ManifestLoader loader(library);
  for (const auto& file : filesWithExtension(dataDir / "assets", ".yaml", part)) {
    loader.readFile(file.string(), shown(file, dataDir));
  }
  loader.finish();
}

void loadAssets(const fs::path& dataDir, Library& library, const AssetPart& part) {
  if (!fs::is_directory(dataDir)) throw AssetError(dataDir.string() + ": no data folder");
  loadTextures(library, dataDir, part);
  loadManifests(library, dataDir, part);
}

Library loadAssets(const fs::path& dataDir, const AssetPart& part) {
  Library library;
  loadAssets(dataDir, library, part);
  return library;
}

Library loadAssetsAfter(const fs::path& dataDir, const std::vector<AtlasPage>& firstPages,
                        const AssetPart& part) {
  Library library;
  // Only the pages are entered, not the drawings on them, so the check for duplicate ids covers
  // this part alone.
  for (const AtlasPage& page : firstPages) library.addPage(page);
  loadAssets(dataDir, library, part);
  return library;
}

}  // namespace lumora
