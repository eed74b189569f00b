#include "shell/names.h"

#include <charconv>

namespace avatar {

std::string member(std::string_view family, int number) {
  return std::string(family).append("_").append(std::to_string(number));
}

std::string named(std::string_view stem, int number, std::string_view ending) {
  return std::string(stem).append(std::to_string(number)).append(ending);
}

Membership membershipOf(std::string_view name) {
  const std::size_t underscore = name.rfind('_');
  int number = 0;
  if (underscore != name.npos)
    std::from_chars(name.data() + underscore + 1, name.data() + name.size(), number);
  return {number == 0 ? name : name.substr(0, underscore), number};
}

}  // namespace avatar
