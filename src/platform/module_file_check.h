// A look at a module file before the system loader is given it.
//
// The system loader maps a library's segments where its headers say they lie in the file. A file
// cut short (a copy or a download broken off) still opens, but a segment that lies past its end
// faults with a bus error the first time the loader or the game touches it, and the process dies
// without a word. This check reads the headers alone and refuses such a file, so that it fails as
// any other load does.
//
// Guarantees: never throws. A file that passes is a 64-bit ELF shared library in the machine's
// byte order whose ELF header, program headers, loadable segments and section-header table all
// lie within its size. It proves no more than that: the system loader still checks the rest.
#pragma once

#include <filesystem>
#include <string>

namespace lumora {

// True if the file at `path` passes; otherwise false, with the reason in `error`.
bool checkModuleFile(const std::filesystem::path& path, std::string& error);

}  // namespace lumora
