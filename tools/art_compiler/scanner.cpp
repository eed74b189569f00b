/*
 * Parses the small languages inside SVG attributes: numbers, colours, transforms and separated
 * lists. Scanner consumes a view of the text from the front, and the number and transform parsers
 * are loops over it. It doesn't copy the text, which must outlive it. Malformed input ends in an
 * ArtError that quotes the offending part.
 */
#include "art_compiler/scanner.h"

#include <cctype>
#include <charconv>

namespace avatar {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

Matrix transformNamed(std::string_view name, const std::vector<float>& n) {
  const std::size_t count = n.size();
  // A lambda, so that n[0] is read only after the count has been checked; the list may be empty.
  const auto slope = [&] { return std::tan(n[0] * std::numbers::pi_v<float> / 180); };
  if (name == "matrix" && count == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "translate" && count == 1) return Matrix::translation(n[0], 0);
  if (name == "translate" && count == 2) return Matrix::translation(n[0], n[1]);
  // With one factor, back() is that same factor, so scale(2) scales both axes by 2.
  if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(n[0], n.back());
  if (name == "rotate" && count == 1) return Matrix::rotation(n[0]);
  if (name == "rotate" && count == 3) return Matrix::rotation(n[0], {n[1], n[2]});
  if (name == "skewX" && count == 1) return {1, 0, slope(), 1, 0, 0};
  if (name == "skewY" && count == 1) return {1, slope(), 0, 1, 0, 0};
  throw ArtError("malformed transform " + inQuotes(name));
}

}  // namespace

// Moves past separators as well as testing, and the other methods rely on it to skip them.
bool Scanner::atEnd() {
  while (!rest_.empty() && (rest_[0] == ',' || kSpaces.find(rest_[0]) != kSpaces.npos))
    rest_.remove_prefix(1);
  return rest_.empty();
}

// Looks at one character only, so a lone "-" passes here and then makes number throw.
bool Scanner::atNumber() {
  return !atEnd() && std::string_view("0123456789+-.").find(rest_[0]) != std::string_view::npos;
}

float Scanner::number() {
  constexpr std::size_t kContext = 20;
  // std::from_chars does not accept a leading plus sign.
  if (atNumber() && rest_[0] == '+') rest_.remove_prefix(1);
  float value = 0;
  // Stops at the first character that cannot continue the number, so "10-5" gives 10 and then -5,
  // and "1.5.5" gives 1.5 and then .5. It also accepts "inf" and "nan", which the finite test
  // turns away.
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
  if (error != std::errc{} || !std::isfinite(value))
    throw ArtError("expected a number at " + inQuotes(rest_.substr(0, kContext)));
  rest_.remove_prefix(end - rest_.data());
  return value;
}

char Scanner::character() {
  if (atEnd()) throw ArtError("an attribute ends too early");
  const char taken = rest_[0];
  rest_.remove_prefix(1);
  return taken;
}

// The result is empty if no letter comes next. Separators are skipped only before the word,
// because atEnd looks at the front of the text, which stays put while length grows.
std::string_view Scanner::word() {
  std::size_t length = 0;
  while (!atEnd() && length < rest_.size() &&
         std::isalpha(static_cast<unsigned char>(rest_[length])))
    ++length;
  const std::string_view taken = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return taken;
}

std::string inQuotes(std::string_view text) { return std::string("'").append(text).append("'"); }

std::vector<float> parseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (Scanner scanner(text); !scanner.atEnd();) numbers.push_back(scanner.number());
  return numbers;
}

float parseNumber(std::string_view text) {
  const std::vector<float> numbers = parseNumbers(text);
  if (numbers.size() != 1) throw ArtError("expected one number, not " + inQuotes(text));
  return numbers[0];
}

Colour parseColour(std::string_view text) {
  if (text == "none") return {};
  std::string digits(text.starts_with('#') ? text.substr(1) : "");
  // Short forms are widened to eight digits: "#f80" becomes "ff8800", then "ff8800ff", which is
  // opaque.
  if (digits.size() == 3)
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  // Checking all the digits first means std::stoi below cannot fail. Text without a leading #
  // arrives here empty and is refused.
  if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
    throw ArtError("unsupported colour " + inQuotes(text));
  const auto channel = [&](std::size_t index) {
    return static_cast<std::uint8_t>(std::stoi(digits.substr(2 * index, 2), nullptr, 16));
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Matrix parseTransform(std::string_view text) {
  Matrix whole;
  for (Scanner scanner(text); !scanner.atEnd();) {
    const std::string_view name = scanner.word();
    const bool opened = scanner.character() == '(';
    std::vector<float> numbers;
    while (scanner.atNumber()) numbers.push_back(scanner.number());
    if (!opened || scanner.character() != ')')
      throw ArtError("malformed transform " + inQuotes(text));
    // Multiplies in the order written, which matters: a translation before a scale differs from
    // one after it.
    whole = whole * transformNamed(name, numbers);
  }
  return whole;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Drops the piece and its separator. The last piece has no separator, and the minimum keeps
    // the removal within the text.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    if (const std::size_t first = piece.find_first_not_of(kSpaces); first != piece.npos)
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kSpaces) + 1 - first));
  }
  return pieces;
}

}  // namespace avatar
