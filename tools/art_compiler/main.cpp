// avatar-art-compiler: the build step that turns art/ into a C++ file.

#include <fstream>
#include <iostream>

#include "art_compiler/art_folder.h"
#include "art_compiler/contract.h"
#include "art_compiler/cpp_source.h"

// Problems from compileArt are reported first, and missingFrom checks the tables only when there
// are none. The output is opened after both have passed, so a failed run leaves the old file
// alone. Closing before the test brings out errors in the last buffered write.
int main(int argc, char** argv) {
  using namespace avatar;
  if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
    std::cerr << "usage: avatar-art-compiler ART_FOLDER OUTPUT.cpp\n";
    return 1;
  }
  const CompiledArt art = compileArt(argv[1]);
  const ArtTables tables = art.builder.view();
  const std::vector<std::string> problems =
      art.problems.empty() ? missingFrom(ArtLibrary(tables)) : art.problems;
  for (const std::string& problem : problems) std::cerr << argv[1] << '/' << problem << '\n';
  if (!problems.empty()) return 1;

  std::ofstream out(argv[2]);
  out << cppSource(tables);
  out.close();
  if (!out) std::cerr << "cannot write " << argv[2] << '\n';
  return out ? 0 : 1;
}
