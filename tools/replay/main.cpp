// avatar-replay: runs the app without a window, from commands on standard input. See README.md.

#include <iostream>

#include "hosts/desktop/pictures_folder.h"
#include "replay/replay.h"

int main() {
  avatar::Replay replay(avatar::picturesFolder());
  int lineNumber = 1;
  try {
    for (std::string line; std::getline(std::cin, line); ++lineNumber)
      replay.execute(line, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "avatar-replay: line " << lineNumber << ": " << error.what() << '\n';
    return 1;
  }
}
