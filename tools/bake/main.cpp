// lumora-bake SHEET OUT: bakes one SVG sheet into OUT.png, OUT.atlas and OUT.mask.
// A failure prints one line, `file: id: problem`, and exits with 1.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "bake.h"
#include "bake_error.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lumora-bake SHEET OUT\n");
    return 2;
  }
  try {
    lumora::bake::bakeSheet(argv[1], argv[2]);
    return 0;
  } catch (const lumora::bake::BakeError& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
  }
  return 1;
}
