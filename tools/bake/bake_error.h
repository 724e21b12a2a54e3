// The one kind of failure of a bake: a message of the form `file: id: problem`, printed as one
// line.
#pragma once

#include <stdexcept>
#include <string>

namespace lumora::bake {

class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lumora::bake
