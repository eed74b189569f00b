#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/canvas.h"

namespace avatar {

/// Why a file of the artwork cannot be used.
struct ArtError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads the numbers and words of an attribute, passing over spaces and commas.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool atEnd();

  /// Whether a number comes next.
  bool atNumber();

  /// Takes the next number, or throws.
  float number();

  /// Takes the next character, or throws.
  char character();

  /// Takes the letters that come next.
  std::string_view word();

 private:
  std::string_view rest_;
};

/// The text in single quotes, for a message.
std::string inQuotes(std::string_view text);

/// All the numbers of a list. This and the other parsers throw `ArtError`.
std::vector<float> parseNumbers(std::string_view text);

/// A single number.
float parseNumber(std::string_view text);

/// "none", "#rgb", "#rrggbb" or "#rrggbbaa".
Colour parseColour(std::string_view text);

/// The value of a `transform` attribute.
Matrix parseTransform(std::string_view text);

/// The pieces between the separators, without the spaces round them and without empty ones.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace avatar
