/*
 * Runs text commands against the app. execute() splits a line into a command and its arguments,
 * and calls the methods that drive the stage, the photo library and the compositor. A bad command
 * is thrown as an exception with a message, so the caller decides whether to go on.
 */
#include "replay/replay.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "hosts/desktop/png_file.h"
#include "replay/state_json.h"

namespace avatar {
namespace {

std::string nextWord(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::runtime_error("an argument is missing");
  return word;
}

template <typename Number>
Number nextNumber(std::istream& words) {
  const std::string word = nextWord(words);
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: read as an int, 1.5 stops at the point and is refused.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
    throw std::runtime_error("bad number '" + word + "'");
  return number;
}

// What is left of the line, so that a file's name may hold spaces.
std::string restOf(std::istream& words) {
  std::string rest;
  if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("an argument is missing");
  // Drops trailing blanks and the carriage return of a Windows line ending.
  return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

}  // namespace

void Replay::execute(const std::string& line, std::ostream& out) {
  std::istringstream words(line);
  std::string command;
  if (!(words >> command)) return;
  // The argument is read before this body runs, so a word still in the stream is one too many.
  const auto last = [&](auto argument) {
    if (std::string extra; words >> extra) throw std::runtime_error("unexpected '" + extra + "'");
    return argument;
  };
  if (command == "tap") {
    tap(last(nextWord(words)));
  } else if (command == "touch") {
    // Braces fix the order of evaluation, so x is read before y.
    touch(last(Point{nextNumber<float>(words), nextNumber<float>(words)}));
  } else if (command == "step") {
    step(last(nextNumber<int>(words)));
  } else if (command == "pause" || command == "resume") {
    platform_.lifecycle.setForeground(last(command == "resume"));
  } else if (command == "shot") {
    // The name takes the rest of the line, which leaves nothing for last() to check.
    writePng(frame(), restOf(words));
  } else if (command == "state") {
    out << last(stateJson(app_)) << std::endl;
  } else {
    throw std::runtime_error("unknown command '" + command + "'");
  }
}

void Replay::tap(std::string_view name) {
  for (const TapArea& area : app_.stage().scenery().tapAreas())
    if (area.clip->name() == name) return touch(area.box.centre());
  throw std::runtime_error("'" + std::string(name) + "' is not on screen to be tapped");
}

void Replay::step(int steps) {
  if (steps < 0) throw std::runtime_error("bad number '" + std::to_string(steps) + "'");
  // Saves must end before the loop for its frames to hear of them; zero steps leave them alone.
  if (steps > 0) photos_.finish();
  for (; steps > 0; --steps) app_.stage().step();
}

const CairoCanvas& Replay::frame() {
  compositor_.update(canvas_, app_.stage().scenery().sprites());
  return canvas_;
}

void Replay::touch(Point where) {
  // Photo events are delivered before the press, so the app handles them ahead of the touch.
  photos_.deliverEvents();
  app_.stage().press(where);
  app_.stage().release(where);
}

}  // namespace avatar
