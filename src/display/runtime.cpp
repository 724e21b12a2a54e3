#include "runtime.h"

#include "library.h"

namespace lumora {

Runtime::Runtime(const Library& library, Device& device)
    : library_(library), device_(device), stage_(std::make_shared<Stage>(*this)) {}

Runtime::~Runtime() {
  // Let go of everything still shown before the library and device go away.
  stage_->removeAllChildren();
}

ClipPtr Runtime::make(const std::string& symbol) { return library_.make(symbol, *this, true); }

}  // namespace lumora
