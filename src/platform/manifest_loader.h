// Reads manifests (docs/art-pipeline.md) into symbols of a library.
//
// Guarantees: nothing reaches the library until `finish` has checked every manifest read, so a
// failed load adds no symbol. Every mistake is an AssetError, `FILE:LINE: NAME: problem`: unknown
// keys, drawings, symbols, rigs, parts and labels, frames beyond a symbol's length, names defined
// twice (also across files), symbols that contain themselves. Symbols may use symbols of any
// manifest read before `finish`, and those already in the library.
#pragma once

#include <memory>
#include <string>

namespace lumora {

class Library;

namespace manifest {
struct Collected;
}

class ManifestLoader {
 public:
  // The library must already hold the drawings that manifests name.
  explicit ManifestLoader(Library& library);
  ManifestLoader(const ManifestLoader&) = delete;
  ManifestLoader& operator=(const ManifestLoader&) = delete;
  ~ManifestLoader();

  // Reads one manifest; `shownName` names it in messages (such as its path in the data folder).
  void readFile(const std::string& path, const std::string& shownName);
  void readText(const std::string& yaml, const std::string& shownName);
  // Resolves every name, turns poses into symbols and adds all symbols to the library.
  void finish();

 private:
  Library& library_;
  std::unique_ptr<manifest::Collected> collected_;
};

}  // namespace lumora
