// Loading shared libraries: by absolute path only, and with a reason when it fails.
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "display/tween.h"
#include "platform/module_file_check.h"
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

// Headers that claim more than the file holds, with offsets so large that a careless sum would wrap
// around to a small number and pass.
TEST(DeviceModule, HeadersThatReachPastTheEndAreRefusedWithoutWrappingAround) {
  std::ifstream in(kLibDir / kDisplayLibrary, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Elf64_Ehdr header{};
  ASSERT_GT(whole.size(), sizeof header);
  std::memcpy(&header, whole.data(), sizeof header);
  const auto firstLoad = [&] {
    for (std::size_t at = header.e_phoff;; at += sizeof(Elf64_Phdr)) {
      Elf64_Phdr segment{};
      std::memcpy(&segment, whole.data() + at, sizeof segment);
      if (segment.p_type == PT_LOAD) return at;
    }
  }();
  constexpr std::uint64_t kNearTheTop = ~std::uint64_t{0} - 8;
  struct Case {
    const char* name;
    std::size_t at;  // where the 64-bit field lies in the file
    std::uint64_t value;
    const char* reason;
  };
  const Case cases[] = {
      {"the program headers' offset", offsetof(Elf64_Ehdr, e_phoff), kNearTheTop,
       "program headers"},
      {"a loadable segment's offset", firstLoad + offsetof(Elf64_Phdr, p_offset), kNearTheTop,
       "loadable segment"},
      {"the section headers' offset", offsetof(Elf64_Ehdr, e_shoff), kNearTheTop,
       "section headers"},
  };
  const auto file = std::filesystem::temp_directory_path() /
                    ("lumora-headers-" + std::to_string(getpid()) + ".so");
  std::string error;
  ASSERT_TRUE(checkModuleFile(kLibDir / kDisplayLibrary, error)) << error;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = whole;
    std::memcpy(bytes.data() + c.at, &c.value, sizeof c.value);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    error.clear();
    EXPECT_FALSE(checkModuleFile(file, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace lumora
