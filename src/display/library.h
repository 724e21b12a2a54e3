// Every drawing and symbol the art holds, the classes that some symbols have, and the table of
// frame actions that touch the game.
//
// Mistakes are loud: asking for an unknown drawing or symbol throws std::logic_error naming it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip.h"
#include "symbol_def.h"

namespace lumora {

using FrameAction = std::function<void(Clip& self)>;
using ClipFactory = std::function<ClipPtr(const Clip::Init&)>;

// A texture page of baked drawings: a PNG at twice the canvas scale.
struct AtlasPage {
  static constexpr int kPixelsPerPoint = 2;

  std::string file;  // absolute path
  int width = 0;
  int height = 0;
};

class Library {
 public:
  void addDrawing(std::shared_ptr<DrawingDef> d);
  void addSymbol(std::shared_ptr<SymbolDef> s);
  int addPage(AtlasPage page);
  // Takes over the drawings, symbols and pages of `other`, whose first pages are this library's
  // own (the same, in the same order: it numbered its pages after them). Throws std::logic_error
  // naming a drawing or symbol that both hold, before anything is taken.
  void absorb(Library&& other);

  [[nodiscard]] bool hasDrawing(const std::string& id) const;
  [[nodiscard]] bool hasSymbol(const std::string& name) const;
  [[nodiscard]] std::shared_ptr<const DrawingDef> drawing(const std::string& id) const;
  [[nodiscard]] SymbolDefPtr symbol(const std::string& name) const;
  [[nodiscard]] const std::vector<AtlasPage>& pages() const { return pages_; }
  [[nodiscard]] std::vector<std::string> symbolNames() const;

  // A class for the instances of one symbol (a level, a screen, a symbol with state).
  void registerClass(const std::string& symbol, ClipFactory factory);
  // Code run when a clip of `symbol` enters `frame`, after the manifest's steering of that frame.
  void registerAction(const std::string& symbol, int frame, FrameAction action);
  [[nodiscard]] const FrameAction* action(const std::string& symbol, int frame) const;
  // Frame actions registered beyond their symbol's length or for a symbol that does not exist.
  [[nodiscard]] std::vector<std::string> misplacedActions() const;

  // Makes a clip of the symbol with its class if it has one. With `runFirstFrame`, its first
  // frame's actions run now (children before the clip); otherwise the caller runs them once it
  // has attached the clip.
  ClipPtr make(const std::string& symbol, Runtime& runtime, bool runFirstFrame = true) const;

 private:
  std::map<std::string, std::shared_ptr<const DrawingDef>> drawings_;
  std::map<std::string, SymbolDefPtr> symbols_;
  std::map<std::string, ClipFactory> classes_;
  std::map<std::string, std::map<int, FrameAction>> actions_;
  std::vector<AtlasPage> pages_;
};

}  // namespace lumora
