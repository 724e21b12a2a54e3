#include "platform/module_file_check.h"

#include <elf.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace lumora {

namespace {

// The game is built for 64-bit systems, so its module is a 64-bit ELF file.
static_assert(sizeof(void*) == 8, "the module check reads 64-bit ELF files only");

constexpr unsigned char kOwnByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Whether `count` entries of `size` bytes from `offset` on end within `fileSize` bytes. Written
// so that no sum or product can wrap around, whatever the header claims.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize) {
  if (offset > fileSize) return false;
  return size == 0 || count <= (fileSize - offset) / size;
}

bool readAt(std::ifstream& file, std::uint64_t offset, void* into, std::size_t length) {
  file.seekg(static_cast<std::streamoff>(offset));
  file.read(static_cast<char*>(into), static_cast<std::streamsize>(length));
  return static_cast<bool>(file);
}

bool refuse(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// The file's identity and kind: what the rest of the header is read as.
bool checkIdentity(const Elf64_Ehdr& header, std::string& error) {
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return refuse(error, "not an ELF file");
  if (header.e_ident[EI_CLASS] != ELFCLASS64) return refuse(error, "not a 64-bit ELF file");
  if (header.e_ident[EI_DATA] != kOwnByteOrder) {
    return refuse(error, "an ELF file of the other byte order");
  }
  if (header.e_type != ET_DYN) return refuse(error, "not a shared library");
  return true;
}

// Every loadable segment's bytes in the file, as the program headers give them.
bool checkSegments(std::ifstream& file, const Elf64_Ehdr& header, std::uint64_t fileSize,
                   std::string& error) {
  if (header.e_phentsize != sizeof(Elf64_Phdr)) {
    return refuse(error, "program headers of an unknown size");
  }
  if (!within(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), fileSize)) {
    return refuse(error, "cut short: its program headers lie past its end");
  }
  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!readAt(file, header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr))) {
    return refuse(error, "its program headers cannot be read");
  }
  bool loads = false;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_LOAD) continue;
    loads = true;
    if (!within(segment.p_offset, 1, segment.p_filesz, fileSize)) {
      return refuse(error, "cut short: a loadable segment lies past its end");
    }
  }
  return loads || refuse(error, "no loadable segment");
}

bool checkSectionTable(const Elf64_Ehdr& header, std::uint64_t fileSize, std::string& error) {
  if (header.e_shnum != 0 && header.e_shentsize != sizeof(Elf64_Shdr)) {
    return refuse(error, "section headers of an unknown size");
  }
  if (!within(header.e_shoff, header.e_shnum, header.e_shentsize, fileSize)) {
    return refuse(error, "cut short: its section headers lie past its end");
  }
  return true;
}

}  // namespace

bool checkModuleFile(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  const std::uint64_t fileSize = std::filesystem::file_size(path, failure);
  if (failure) return refuse(error, failure.message());
  std::ifstream file(path, std::ios::binary);
  if (!file) return refuse(error, "cannot be opened");
  Elf64_Ehdr header{};
  if (fileSize < sizeof header || !readAt(file, 0, &header, sizeof header)) {
    return refuse(error, "cut short: shorter than an ELF header");
  }
  return checkIdentity(header, error) && checkSegments(file, header, fileSize, error) &&
         checkSectionTable(header, fileSize, error);
}

}  // namespace lumora
