/*
 * Finds the folder for pictures from the user's user-dirs.dirs file. An entry there wins over the
 * environment variable of the same name, and a folder called Pictures at home is the last resort.
 */
#include "hosts/desktop/pictures_folder.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "hosts/desktop/environment.h"

namespace avatar {
namespace {

// The file is a shell script in form, with lines such as XDG_PICTURES_DIR="$HOME/Bilder".
std::string configuredIn(const std::filesystem::path& file) {
  std::string value = environment("XDG_PICTURES_DIR");
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string name;
    // The last matching line wins, as it would in a shell. A commented line yields a name that
    // starts with # and is passed over.
    if (std::getline(fields >> std::ws, name, '=') && name == "XDG_PICTURES_DIR")
      fields >> std::quoted(value);
  }
  return value;
}

}  // namespace

std::filesystem::path picturesFolder() {
  constexpr std::string_view kHomeVariable = "$HOME";
  const std::string home = environment("HOME");
  const std::string settings = environment("XDG_CONFIG_HOME");
  const std::string folder =
      configuredIn((settings.empty() ? home + "/.config" : settings) + "/user-dirs.dirs");
  if (folder.starts_with('/')) return folder;
  if (home.empty()) return {};
  // No shell expands the value, so it is done here: with /home/me as home, $HOME/Bilder becomes
  // /home/me/Bilder. Other relative values are ignored.
  return folder.starts_with(kHomeVariable) ? home + folder.substr(kHomeVariable.size())
                                           : home + "/Pictures";
}

}  // namespace avatar
