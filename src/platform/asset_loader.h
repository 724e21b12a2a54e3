// Loads a data folder (the share/lumora layout) into a library: every baked sheet under textures/
// (its .atlas and .mask into drawings, its pages as atlas pages), then every manifest under
// assets/ (see ManifestLoader).
//
// Guarantees: files are read in sorted order, so a load is the same on every machine; a missing,
// truncated or inconsistent file is an AssetError naming it by its path in the data folder (and
// the drawing, where there is one); ids are unique across all sheets. Pages are checked whole
// (every chunk and its CRC, see asset_png.h) and against the size their atlas gives, but not
// decoded: decoding is the renderer's, and the build's (asset_check.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "display/library.h"

namespace lumora {

// A part of the folder: what lies within (or outside) one folder of textures/ and assets/, such as
// the start screen's own; no folder is the whole.
struct AssetPart {
  std::string folder;
  bool within = true;
};

// The whole folder (or a part) into `library`; throws AssetError. A failed load may leave the
// drawings of the sheets read before the failure in the library, but no symbol.
void loadAssets(const std::filesystem::path& dataDir, Library& library, const AssetPart& part = {});
// The same into a new library.
[[nodiscard]] Library loadAssets(const std::filesystem::path& dataDir, const AssetPart& part = {});
// Another part into a new library whose pages are numbered after `firstPages` (those of the
// library that will absorb it, see Library::absorb). Its manifests may use only what it holds.
[[nodiscard]] Library loadAssetsAfter(const std::filesystem::path& dataDir,
                                      const std::vector<AtlasPage>& firstPages,
                                      const AssetPart& part);

// The pieces of it, for a library that already holds something.
void loadTextures(Library& library, const std::filesystem::path& dataDir,
                  const AssetPart& part = {});
void loadManifests(Library& library, const std::filesystem::path& dataDir,
                   const AssetPart& part = {});

// One baked sheet, `atlasFile` being OUT.atlas; its mask is OUT.mask beside it.
void loadSheet(Library& library, const std::filesystem::path& atlasFile,
               const std::string& shownName);

}  // namespace lumora
