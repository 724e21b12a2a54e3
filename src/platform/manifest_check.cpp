// The checks that need every manifest: names of drawings and symbols, the labels and frames that
// placements send their symbols to, and symbols that would contain themselves.
#include <algorithm>
#include <functional>
#include <set>

#include "display/library.h"
#include "manifest_model.h"

namespace lumora::manifest {

namespace {

using Defs = std::map<std::string, const SymbolDef*>;

// Symbols just read are searched first, since they reach the library only after these checks. The
// pointer is borrowed from whichever holds the symbol; null means that neither does.
const SymbolDef* lookUp(const std::string& name, const Defs& read, const Library& library) {
  if (auto it = read.find(name); it != read.end()) return it->second;
  return library.hasSymbol(name) ? library.symbol(name).get() : nullptr;
}

void checkOne(const Reference& r, const Defs& read, const Library& library) {
  switch (r.kind) {
    case Reference::Kind::Drawing:
      if (!library.hasDrawing(r.target)) fail(r.where, "unknown drawing " + r.target);
      break;
    case Reference::Kind::Symbol:
      if (lookUp(r.target, read, library) == nullptr) fail(r.where, "unknown symbol " + r.target);
      break;
    case Reference::Kind::Show: {
      const SymbolDef* child = lookUp(r.target, read, library);
      // child is used below without another test, which relies on fail throwing.
      if (child == nullptr) fail(r.where, "unknown symbol " + r.target);
      // A number is a frame, held against the child's length: on a symbol of 5 frames, 5 passes
      // and 7 fails. Other text must be one of its labels.
      if (isFrameNumber(r.show)) {
        if (std::stoi(r.show) > child->frameCount) {
          fail(r.where, "symbol " + r.target + " has no frame " + r.show + " (it has " +
                            std::to_string(child->frameCount) + ")");
        }
      } else if (!child->hasLabel(r.show)) {
        fail(r.where, "symbol " + r.target + " has no label \"" + r.show + "\"");
      }
      break;
    }
  }
}

// A symbol placed inside itself, directly or further down, would never finish being made.
void refuseCycles(const std::vector<PendingSymbol>& symbols, const Defs& read) {
  std::map<std::string, const PendingSymbol*> byName;
  for (const auto& s : symbols) byName[s.def->name] = &s;
  std::set<std::string> done;
  std::vector<std::string> path;
  // Goes depth first: path holds the symbols from the starting one down to the current one, and
  // done those already searched to the bottom, so a symbol placed in many others is searched once.
  std::function<void(const PendingSymbol&)> visit = [&](const PendingSymbol& s) {
    if (done.count(s.def->name) != 0) return;
    path.push_back(s.def->name);
    for (const auto& layer : s.def->layers) {
      for (const auto& p : layer.spans) {
        // byName has the same names as read, so this test also keeps the lookups below from
        // inserting a null pointer for a symbol that just the library holds.
        if (p.kind != ContentKind::Symbol || read.count(p.content) == 0) continue;
        if (std::find(path.begin(), path.end(), p.content) != path.end()) {
          std::string chain;
          // The chain starts at the repeated name, not at the top: with room, shelf and box on the
          // path and box placing shelf, it reads shelf > box > shelf.
          for (auto it = std::find(path.begin(), path.end(), p.content); it != path.end(); ++it) {
            chain += *it + " > ";
          }
          fail(byName[p.content]->where, "symbol contains itself: " + chain + p.content);
        }
        visit(*byName[p.content]);
      }
    }
    path.pop_back();
    done.insert(s.def->name);
  };
  for (const auto& s : symbols) visit(s);
}

}  // namespace

void checkReferences(const std::vector<PendingSymbol>& symbols,
                     const std::vector<Reference>& rigReferences, const Library& library) {
  Defs read;
  for (const auto& s : symbols) read[s.def->name] = s.def.get();
  for (const auto& r : rigReferences) checkOne(r, read, library);
  for (const auto& s : symbols) {
    for (const auto& r : s.references) checkOne(r, read, library);
  }
  refuseCycles(symbols, read);
}

}  // namespace lumora::manifest
