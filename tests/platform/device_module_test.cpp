// Loading shared libraries: by absolute path only, and with a reason when it fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "display/tween.h"
#include "platform/module_library.h"

namespace lumora {
namespace {

const std::filesystem::path kLibDir = std::filesystem::path(LUMORA_TEST_BIN_DIR) / ".." / "lib";
const char* const kDisplayLibrary = "liblumora_display.so";

TEST(DeviceModule, LoadsALibraryAndFindsItsSymbols) {
  FolderModuleLoader loader(kLibDir);
  std::string error;
  const auto module = loader.load(kDisplayLibrary, error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module->fileName(), kDisplayLibrary);
  // The library this test links: the symbol must be the very function the test calls.
  void* found = module->symbol("_ZN6lumora9easeValueENS_9TweenEaseEd", error);
  double (*const direct)(TweenEase, double) = &easeValue;
  EXPECT_EQ(found, reinterpret_cast<void*>(direct)) << error;

  error.clear();
  EXPECT_EQ(module->symbol("lumora_no_such_symbol", error), nullptr);
  EXPECT_NE(error.find("lumora_no_such_symbol"), std::string::npos) << error;
}

TEST(DeviceModule, AMissingFileGivesNoModuleAndNamesIt) {
  FolderModuleLoader loader(kLibDir);
  std::string error;
  EXPECT_EQ(loader.load("Nothing.so", error), nullptr);
  EXPECT_NE(error.find("Nothing.so"), std::string::npos) << error;
}

TEST(DeviceModule, NamesThatCouldLeaveTheFolderAreRefused) {
  FolderModuleLoader loader(kLibDir);
  const std::string absolute = (kLibDir / kDisplayLibrary).string();
  for (const std::string& name : {std::string("../lib/") + kDisplayLibrary, absolute,
                                  std::string(""), std::string(".."), std::string(".")}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_EQ(loader.load(name, error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

TEST(DeviceModule, ARelativePathIsNeverSearchedFor) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(kLibDir);
  std::string error;
  // The file is right here in the working directory, and still it is not taken.
  const auto module = ModuleLibrary::open(kDisplayLibrary, error);
  std::filesystem::current_path(before);
  EXPECT_EQ(module, nullptr);
  EXPECT_NE(error.find("not absolute"), std::string::npos) << error;
}

}  // namespace
}  // namespace lumora
