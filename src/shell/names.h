#pragma once

#include <string>
#include <string_view>

namespace avatar {

/// The name of a family's clip: `member("chin", 7)` is "chin_7".
std::string member(std::string_view family, int number);

/// The name of a family's handler: `named("chin", 7, "a")` is "chin7a".
std::string named(std::string_view stem, int number, std::string_view ending = "");

/// A clip's name taken apart. A clip without a number is its own family, with number 0.
struct Membership {
  std::string_view family;
  int number;
};

/// The family and number in a clip's name, which must outlive the result.
Membership membershipOf(std::string_view name);

}  // namespace avatar
