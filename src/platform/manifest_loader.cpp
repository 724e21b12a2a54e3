/*
 * Turns manifest text into library symbols in two stages. Reading parses each file into
 * collected_: symbols are read at once, though the names they use stay unresolved, and rigs and
 * poses are set aside. finish, called when every file is in, compiles the poses against their
 * rigs, refuses names defined twice, makes symbols for hit areas used as symbols, checks the
 * references and then adds everything to the library. The order matters: each step needs the list
 * that the one before completed, and adding comes after all the checks.
 */
#include "manifest_loader.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "asset_error.h"
#include "display/library.h"
#include "manifest_model.h"

namespace lumora {

using manifest::Where;

namespace {

// Calls fn for each entry of one section, with the entry's name and place in w for messages; a
// section that is absent or left blank has no entries.
void readEntries(
    const YAML::Node& root, const char* key, const Where& where,
    const std::function<void(const std::string&, const YAML::Node&, const Where&)>& fn) {
  const YAML::Node section = root[key];
  if (!section.IsDefined() || section.IsNull()) return;
  manifest::expectMap(section, where.at(section), key);
  for (const auto& entry : section) {
    Where w = where.at(entry.first);
    const std::string name = manifest::text(entry.first, w, "a name");
    w.name = name;
    fn(name, entry.second, w);
  }
}

void readRoot(const YAML::Node& root, const Where& where, manifest::Collected& c) {
  if (root.IsNull()) return;  // an empty manifest
  manifest::expectMap(root, where, "a manifest");
  manifest::allowKeys(root, where, {"symbols", "rigs", "poses"});
  readEntries(root, "symbols", where,
              [&](const std::string& name, const YAML::Node& node, const Where& w) {
                c.symbols.push_back(manifest::readSymbol(name, node, w));
              });
  readEntries(
      root, "rigs", where, [&](const std::string& name, const YAML::Node& node, const Where& w) {
        // rigs gathers every file read since the last finish, so this also catches a name repeated
        // in another file.
        if (auto it = c.rigs.find(name); it != c.rigs.end()) {
          manifest::fail(w, "rig defined twice (first at " + it->second.where.place() + ")");
        }
        c.rigs.emplace(name, manifest::readRig(name, node, w));
      });
  readEntries(
      root, "poses", where, [&](const std::string& name, const YAML::Node& node, const Where& w) {
        manifest::expectMap(node, w, "a pose");
        manifest::allowKeys(node, w,
                            {"rig", "frames", "labels", "stop", "play", "goto", "gotoStop", "show",
                             "move", "reveal", "hide", "partsTakeNoPresses", "takesNoPresses"});
        if (!manifest::has(node, "rig")) manifest::fail(w, "a pose needs a rig");
        // The node is kept rather than compiled, because its rig may come from a file read later.
        // A YAML::Node shares ownership of its tree, so it stays valid after the root is gone.
        c.poses.push_back({name, manifest::text(node["rig"], w, "rig"), w, node});
      });
}

// A hit area named where a symbol is wanted stands for a symbol of one frame that holds it and
// whose parts take no presses: placed under an instance name, it takes presses under that name.
std::shared_ptr<SymbolDef> hitAreaSymbol(const std::string& id, const Where& where) {
  auto def = std::make_shared<SymbolDef>();
  def->name = id;
  def->source = where.file;
  def->partsTakeNoPresses = true;
  Placement p;
  p.kind = ContentKind::Drawing;
  p.content = id;
  p.keys.push_back({});
  def->layers.push_back({id, {std::move(p)}});
  return def;
}

void addHitAreaSymbols(std::vector<manifest::PendingSymbol>& symbols,
                       const std::vector<manifest::Reference>& rigReferences,
                       const Library& library) {
  std::set<std::string> known;
  for (const auto& s : symbols) known.insert(s.def->name);
  // New symbols wait here because growing symbols inside the loops below would invalidate the
  // elements being walked.
  std::vector<manifest::PendingSymbol> made;
  auto consider = [&](const manifest::Reference& r) {
    if (r.kind == manifest::Reference::Kind::Drawing || known.count(r.target) != 0 ||
        library.hasSymbol(r.target) || !library.hasDrawing(r.target) ||
        !library.drawing(r.target)->hitArea) {
      return;
    }
    // A second reference to the same hit area then finds the name known and makes nothing.
    known.insert(r.target);
    made.push_back({hitAreaSymbol(r.target, r.where), r.where, {}});
  };
  for (const auto& r : rigReferences) consider(r);
  for (const auto& s : symbols) {
    for (const auto& r : s.references) consider(r);
  }
  for (auto& m : made) symbols.push_back(std::move(m));
}

}  // namespace

ManifestLoader::ManifestLoader(Library& library)
    : library_(library), collected_(std::make_unique<manifest::Collected>()) {}

// Defined here, where Collected is a complete type, because unique_ptr needs that to delete it.
ManifestLoader::~ManifestLoader() = default;

void ManifestLoader::readFile(const std::string& path, const std::string& shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(shownName + ": cannot read the manifest");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw AssetError(shownName + ": cannot read the manifest");
  readText(text.str(), shownName);
}

void ManifestLoader::readText(const std::string& yaml, const std::string& shownName) {
  const Where where{shownName, {}, 0};
  try {
    readRoot(YAML::Load(yaml), where, *collected_);
  } catch (const YAML::Exception& e) {
    // A syntax error, or a value of a shape that no check before it expected.
    Where at = where;
    if (e.mark.line >= 0) at.line = e.mark.line + 1;
    manifest::fail(at, e.msg);
  }
}

void ManifestLoader::finish() {
  auto& c = *collected_;
  for (const auto& pose : c.poses) {
    auto rig = c.rigs.find(pose.rig);
    if (rig == c.rigs.end()) {
      manifest::fail(pose.where.at(pose.node["rig"]), "unknown rig " + pose.rig);
    }
    // A pose becomes an ordinary pending symbol, so the checks below cover it too.
    c.symbols.push_back(manifest::compilePose(pose, rig->second));
  }
  // Holds pointers into c.symbols, so nothing may be added to that vector until the loop below is
  // over.
  std::map<std::string, const Where*> seen;
  for (const auto& s : c.symbols) {
    const std::string& name = s.def->name;
    if (auto it = seen.find(name); it != seen.end()) {
      manifest::fail(s.where, "symbol defined twice (first at " + it->second->place() + ")");
    }
    if (library_.hasSymbol(name)) manifest::fail(s.where, "symbol already in the library");
    seen.emplace(name, &s.where);
  }
  std::vector<manifest::Reference> rigReferences;
  for (const auto& [name, rig] : c.rigs) {
    for (const auto& p : rig.parts) {
      if (!p.placed) continue;
      using Kind = manifest::Reference::Kind;
      rigReferences.push_back(
          {p.kind == ContentKind::Drawing ? Kind::Drawing : Kind::Symbol, p.where, p.content, {}});
    }
  }
  // Must run before checkReferences, which would otherwise refuse a hit area named as a symbol as
  // unknown.
  addHitAreaSymbols(c.symbols, rigReferences, library_);
  manifest::checkReferences(c.symbols, rigReferences, library_);
  for (auto& s : c.symbols) library_.addSymbol(s.def);
  // Starting from an empty collection, the loader can read further manifests without adding these
  // symbols again.
  collected_ = std::make_unique<manifest::Collected>();
}

}  // namespace lumora
