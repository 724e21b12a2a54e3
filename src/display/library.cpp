/*
 * Keeps definitions in maps by name and builds clips from them. Classes and frame actions are
 * registered by symbol name without checking that the symbol exists, so misplacedActions can
 * compare the tables afterwards. make joins the two sides: the symbol's definition goes into the
 * Init, and a registered factory decides the clip's class.
 */
#include "library.h"

#include <iterator>
#include <stdexcept>

namespace lumora {

void Library::addDrawing(std::shared_ptr<DrawingDef> d) {
  // Copied first, because the move empties `d` while the name is still needed as the key and in
  // the message.
  const std::string id = d->id;
  if (!drawings_.emplace(id, std::move(d)).second)
    throw std::logic_error("drawing " + id + " twice");
}

void Library::addSymbol(std::shared_ptr<SymbolDef> s) {
  const std::string name = s->name;
  if (!symbols_.emplace(name, std::move(s)).second)
    throw std::logic_error("symbol " + name + " twice");
}

int Library::addPage(AtlasPage page) {
  pages_.push_back(std::move(page));
  return static_cast<int>(pages_.size()) - 1;
}

void Library::absorb(Library&& other) {
  if (other.pages_.size() < pages_.size())
    throw std::logic_error("a library absorbed does not number its pages after this one's");
  // Both checks finish before the merges, so a clash throws with both libraries unchanged; merge
  // alone would silently leave a duplicate behind in `other`.
  for (const auto& [id, d] : other.drawings_) {
    if (hasDrawing(id)) throw std::logic_error("drawing " + id + " twice");
  }
  for (const auto& [name, s] : other.symbols_) {
    if (hasSymbol(name)) throw std::logic_error("symbol " + name + " twice");
  }
  drawings_.merge(other.drawings_);
  symbols_.merge(other.symbols_);
  // Takes just the pages past this library's own count: with 3 here and 5 in `other`, those at 3
  // and 4 are appended and keep their indexes.
  pages_.insert(
      pages_.end(),
      std::make_move_iterator(other.pages_.begin() + static_cast<std::ptrdiff_t>(pages_.size())),
      std::make_move_iterator(other.pages_.end()));
  // Also drops any classes and actions registered in `other`; they are not carried over.
  other = Library{};
}

bool Library::hasDrawing(const std::string& id) const { return drawings_.count(id) != 0; }
bool Library::hasSymbol(const std::string& name) const { return symbols_.count(name) != 0; }

std::shared_ptr<const DrawingDef> Library::drawing(const std::string& id) const {
  auto it = drawings_.find(id);
  if (it == drawings_.end()) throw std::logic_error("no drawing named " + id);
  return it->second;
}

SymbolDefPtr Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) throw std::logic_error("no symbol named " + name);
  return it->second;
}

std::vector<std::string> Library::symbolNames() const {
  std::vector<std::string> names;
  names.reserve(symbols_.size());
  for (const auto& [name, def] : symbols_) names.push_back(name);
  return names;
}

void Library::registerClass(const std::string& symbol, ClipFactory factory) {
  classes_[symbol] = std::move(factory);
}

void Library::registerAction(const std::string& symbol, int frame, FrameAction action) {
  actions_[symbol][frame] = std::move(action);
}

const FrameAction* Library::action(const std::string& symbol, int frame) const {
  auto s = actions_.find(symbol);
  if (s == actions_.end()) return nullptr;
  auto f = s->second.find(frame);
  // Points into the map, so it stays good while other actions are registered; registering the same
  // frame again replaces the function behind it.
  return f == s->second.end() ? nullptr : &f->second;
}

std::vector<std::string> Library::misplacedActions() const {
  std::vector<std::string> problems;
  for (const auto& [name, frames] : actions_) {
    auto def = symbols_.find(name);
    if (def == symbols_.end()) {
      problems.push_back("frame actions for " + name + ", which is no symbol");
      continue;
    }
    for (const auto& [frame, fn] : frames) {
      // Frames count from 1: in a symbol of 10 frames, 1 and 10 pass, while 0 and 11 are reported.
      if (frame < 1 || frame > def->second->frameCount) {
        problems.push_back("frame action at " + name + " frame " + std::to_string(frame) +
                           ", beyond its " + std::to_string(def->second->frameCount) + " frames");
      }
    }
  }
  for (const auto& [name, factory] : classes_) {
    if (symbols_.count(name) == 0) problems.push_back("class for " + name + ", which is no symbol");
  }
  return problems;
}

ClipPtr Library::make(const std::string& symbolName, Runtime& runtime, bool runFirstFrame) const {
  // Throws for an unknown symbol before a factory runs.
  const Clip::Init init{symbol(symbolName), &runtime};
  auto cls = classes_.find(symbolName);
  ClipPtr clip = cls != classes_.end() ? cls->second(init) : std::make_shared<Clip>(init);
  clip->built_ = true;
  if (runFirstFrame) clip->runFirstFrame();
  return clip;
}

}  // namespace lumora
